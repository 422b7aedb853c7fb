import Companion
import "../theme"

Popup {
    Frame {
        name: "Sprite_Bgkuang"
        width: 580; height: 760

        Sprite {
            sprite: "well"
            posY: 30; width: 520; height: 570
            Body { name: "Label_Content"; width: 470; height: 530; fontSize: 23; align: Widget.Left }
        }
        GoldButton { name: "Button_ok"; posY: -312; Caption { name: "Label_btn" } }
    }
}
