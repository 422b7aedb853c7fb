// Any other button.
GoldButton {
    sprite: "button_blue"
}
