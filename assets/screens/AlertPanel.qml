import Companion
import "../theme"

Popup {
    depth: Theme.alertDepth

    Frame {
        width: 540; height: 380

        Body { name: "Label_Content"; posY: 28; width: 460; height: 200; fontSize: 26 }
        GoldButton { name: "Button_OK"; posY: -124; Caption { name: "Label_btn" } }
        CloseButton {}
    }
}
