// The amount in the bottom right corner of the icon that holds it.
import Companion

Body {
    posY: height / 2 - (parent?.height ?? 0) / 2 + 2
    width: (parent?.width ?? 0) - 12
    align: Widget.Right
    color: "white"
    effectColor: "black"
    fontSize: 19
    bold: true
}
