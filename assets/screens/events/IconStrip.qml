// Room for a row of wealth icons, which scrolls sideways when there are too many.
import Companion

ScrollView {
    horizontal: true
    pivot: Widget.Left
    width: 400
    height: 112
}
