// A sender's name, as wide as it needs up to a third of the row.
import Companion
import "../../theme"

Body {
    pivot: Widget.TopLeft
    maxWidth: 200
    fontSize: 22
    bold: true
}
