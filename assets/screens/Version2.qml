import Companion
import "../theme"

Screen {
    depth: Theme.popupDepth

    Sprite { name: "Sprite_Biannian"; sprite: "bg_login"; width: 640; height: 1136 }
}
