// Ordinary text: centred, and shrunk where it would not fit its box.
import Companion

Label {
    color: Theme.text
    family: Theme.bodyFont
    fontSize: 24
}
