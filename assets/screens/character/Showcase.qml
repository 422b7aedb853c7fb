// The window of the costume and mount popups: a model on its stage, with its name and state below.
import Companion
import "../../theme"

Frame {
    id: showcase

    property string placeholder
    property size placeholderSize

    name: "Sprite_Bgkuang"
    posY: -10; width: 608; height: 960

    Texture { name: "Texture_bg"; sprite: "bg_showcase"; posY: 170; width: 560; height: 520 }
    Sprite {
        name: "Sprite_defaultBody"; sprite: showcase.placeholder
        pivot: Widget.Bottom
        posY: -60; width: showcase.placeholderSize.width; height: showcase.placeholderSize.height
    }
    Texture { name: "Texture_Model"; posY: 170; width: 560; height: 520 }

    Sprite {
        name: "Sprite_Top"; sprite: "well"
        posY: -132; width: 560; height: 64

        Title { name: "Label_Name"; posX: -86; width: 348; fontSize: 30; align: Widget.Left }
        Body { name: "Label_state"; posX: 180; width: 164; fontSize: 23; bold: true; effectColor: Theme.ink; align: Widget.Right }
    }
    Sprite { sprite: "well"; posY: -246; width: 560; height: 140 }
    CloseButton {}
}
