// The root of a screen: the whole canvas, letting through the taps that nothing on it takes.
import Companion

Widget {
    width: 640
    height: 1136
    depth: Theme.pageDepth
}
