import Companion
import "../theme"

Page {
    Frame {
        title: "Local login"
        width: 540; height: 380

        TextField { name: "Input_name"; posY: 80; width: 450 }
        TextField { name: "Input_pw"; width: 450; masked: true }
        GoldButton { name: "Button_Login"; posY: -110; Caption { text: "Login" } }
    }
}
