// The game's name over its crest, with the companion's title below.
import Companion

Widget {
    id: logo

    property string wordName: "Sprite_word"

    Sprite { name: "Sprite_Logo_di"; sprite: "logo_crest"; posY: 60; width: 420; height: 340 }
    Sprite { name: "Sprite_Logo"; sprite: "logo"; width: 580; height: 140 }
    Sprite { name: logo.wordName; sprite: "assit"; posY: -104; width: 440; height: 64 }
}
