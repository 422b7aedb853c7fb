// A wealth icon over its amount, which hangs a second line below the box for a long "owned/price".
import Companion
import "../../theme"

Widget {
    width: 100
    height: 108

    WealthIcon { name: "Sprite_Icon"; posY: 14; width: 78 }
    Body {
        name: "Label_Count"
        posY: -49; width: parent.width - 2; height: 46
        align: Widget.Top; breakAfter: "/"
        fontSize: 20; bold: true; effectColor: Theme.ink
    }
}
