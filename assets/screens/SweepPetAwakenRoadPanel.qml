import Companion
import "../theme"
import "sweep"

SweepFrame {
    picture: "sweep_pet"

    Sprite {
        sprite: "pill"
        posX: 176; posY: 286; width: 184; height: 42

        WealthIcon { name: "Sprite_RewardIcon"; posX: -72; width: 50 }
        Body { name: "Label_RewardCount"; posX: 18; width: 120; bold: true }
    }
}
