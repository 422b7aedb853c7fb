// A wealth icon over its amount, which may be as long as "owned/price".
import Companion
import "../../theme"

Widget {
    width: 100
    height: 108

    WealthIcon { name: "Sprite_Icon"; posY: 14; width: 78 }
    Body { name: "Label_Count"; posY: -39; width: parent.width - 2; fontSize: 20; bold: true; effectColor: Theme.ink }
}
