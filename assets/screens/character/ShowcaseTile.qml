// One costume or mount to choose.
import Companion
import "../../theme"

Widget {
    id: tile

    property string iconAtlas: "items"

    width: 116; height: 116

    WealthIcon { name: "Sprite_icon"; atlas: tile.iconAtlas; width: 104 }
    Sprite { name: "Sprite_IconSelect"; sprite: "card_selected"; width: 118; height: 118 }
}
