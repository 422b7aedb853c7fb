// One line of the settings: what it is for, and its switch.
import Companion
import "../../theme"

Sprite {
    id: line

    property string labelName
    property string toggleName

    sprite: "well"
    blocksTaps: true
    width: 450
    height: 88

    Body { name: line.labelName; posX: -62; width: 270; fontSize: 28; align: Widget.Left }
    Toggle { name: line.toggleName; value: true; sprite: value ? "switch_on" : "switch_off"; posX: 152; width: 108; height: 60 }
}
