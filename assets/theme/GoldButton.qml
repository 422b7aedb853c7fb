// The button that a screen hopes the player will press.
import Companion

Button {
    sprite: "button_gold"
    width: 220
    height: 72
}
