import Companion
import "../theme"

Screen {
    Texture { name: "Texture_loginstartbg"; sprite: "bg_login"; width: 640; height: 1136 }
    Logo { posY: 250 }

    Sprite { sprite: "pill"; active: account.active; posY: -296; width: account.width + 56; height: 48 }
    Body { id: account; name: "Label_ChangeAccout"; posY: -296; maxWidth: 520; fontSize: 26; bold: true }
    GoldButton {
        name: "Button_Start"
        posY: -390; width: 340; height: 92
        Caption { name: "Label_button"; family: Theme.displayFont; fontSize: 40 }
    }
    Button { name: "Button_Exit"; sprite: "button_account"; posX: 264; posY: 512; width: 76; height: 76 }

    // Reserved for a login by name.
    Body { name: "Label_Name"; active: false }
    GoldButton { name: "Button_Login"; active: false }
}
