import Companion
import "../theme"
import "sweep"

SweepFrame {
    picture: darkTab.value ? "sweep_dark_abyss" : "sweep_abyss"
    listTop: tabs.active ? 180 : 242

    Widget {
        id: tabs

        name: "Trans_AbyssTabs"
        posY: 212

        Toggle {
            id: plainTab

            name: "Sprite_Tab1"
            sprite: "tab_off"; group: "abyss"
            posX: -134; width: 260; height: 64

            Sprite { name: "Sprite_TabBg1"; sprite: plainTab.value ? "tab_on" : ""; width: 260; height: 64 }
            Caption { name: "Label_TabName1"; posY: -2 }
        }
        Toggle {
            id: darkTab

            name: "Sprite_Tab2"
            sprite: "tab_off"; group: "abyss"
            posX: 134; width: 260; height: 64

            Sprite { name: "Sprite_TabBg2"; sprite: darkTab.value ? "tab_on" : ""; width: 260; height: 64 }
            Caption { name: "Label_TabName2"; posY: -2 }
        }
    }
    Sprite { sprite: "mode_41500"; active: help.active; posY: 70; width: 170; height: 170 }
    Body { id: help; name: "Label_Help"; posY: -175; width: 496; height: 300; fontSize: 25; align: Widget.Top; color: Theme.cream }
}
