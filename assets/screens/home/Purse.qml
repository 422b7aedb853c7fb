// One currency of the header.
import Companion
import "../../theme"

Sprite {
    id: purse

    property string symbolName
    property string amountName

    sprite: "pill"
    width: 172
    height: 38

    Sprite { name: purse.symbolName; posX: -68; width: 42; height: 42 }
    Body { name: purse.amountName; posX: 14; width: 118; fontSize: 22; bold: true; align: Widget.Right }
}
