// A heading in the display face.
import Companion

Body {
    color: Theme.gold
    effectColor: Theme.ink
    family: Theme.displayFont
    fontSize: 32
    bold: true
}
