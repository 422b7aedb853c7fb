import Companion
import "../theme"

Popup {
    depth: Theme.hostDepth

    Frame {
        posY: 60; width: 560; height: 480

        Body { name: "Label_Account"; posY: 152; width: 460; align: Widget.Left; color: Theme.sky }
        TextField { name: "Input_Account"; posY: 100; width: 470 }
        Body { name: "Label_Token"; posY: 34; width: 460; align: Widget.Left; color: Theme.sky }
        TextField { name: "Input_Token"; posY: -18; width: 470; masked: true }
        Body { name: "Label_Problem"; posY: -84; width: 470; fontSize: 22; color: Theme.bad }
        BlueButton { name: "Button_Cancel"; posX: -124; posY: -164; Caption { name: "Label_Cancel" } }
        GoldButton { name: "Button_SignIn"; posX: 124; posY: -164; Caption { name: "Label_SignIn" } }
    }
}
