import Companion
import "../theme"
import "home"

Popup {
    Frame {
        posY: -36; width: 520; height: 410
        // Its bare parts count as background, which closes it.
        blocksTaps: false

        Switch { labelName: "Label_Music"; toggleName: "Toggle_Music"; posY: 88 }
        Switch { labelName: "Label_Sound"; toggleName: "Toggle_Sound"; posY: -16 }
        GoldButton { name: "Button_OK"; posY: -134; Caption { name: "Label_btn" } }
        CloseButton {}
    }
}
