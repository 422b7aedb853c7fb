import Companion
import "../theme"

Popup {
    Frame {
        width: 560; height: 520

        GoldButton {
            name: "Button_MRV"
            posY: 130; width: 420; height: 84
            Sprite { sprite: "platform_mirovane"; posX: -156; width: 52; height: 52 }
            Caption { text: "Mirovane Login"; posX: 26; width: 290; fontSize: 30 }
        }
        BlueButton {
            name: "Button_FB"
            posY: 28; width: 420; height: 84
            Sprite { sprite: "platform_facebook"; posX: -156; width: 52; height: 52 }
            Caption { text: "Facebook Login"; posX: 26; width: 290; fontSize: 30 }
        }
        Sprite {
            sprite: "well"
            posY: -134; width: 490; height: 180
            Body { name: "Label_tips"; width: 450; height: 156; fontSize: 21; color: Theme.dimText }
        }
    }
}
