// The text on the button that holds it.
import Companion

Body {
    width: (parent?.width ?? 0) - 28
    height: (parent?.height ?? 0) - 10
    posY: 1
    color: "white"
    effectColor: "#b0140c04"
    fontSize: 26
    bold: true
}
