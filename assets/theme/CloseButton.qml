// Sits on the top right corner of the frame that holds it.
import Companion

Button {
    name: "Button_Close"
    sprite: "button_close"
    posX: (parent?.width ?? 0) / 2 - 26
    posY: (parent?.height ?? 0) / 2 - 22
    width: 64
    height: 64
}
