import "../theme"

Popup {}
