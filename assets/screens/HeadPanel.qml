import Companion
import "../theme"
import "home"

Screen {
    depth: Theme.headerDepth

    Sprite {
        sprite: "bar_top"
        blocksTaps: true
        posY: 504; width: 640; height: 128

        Sprite { name: "Sprite_HeadIcon"; posX: -256; posY: 6; width: 104; height: 104 }
        Sprite { sprite: "gear"; posX: -216; posY: 42; width: 30; height: 30 }
        Sprite {
            sprite: "pill"
            posX: -256; posY: -42; width: 92; height: 30

            Grid {
                posX: ones.sprite === "" ? 21 : 14
                cellWidth: 14

                Sprite { name: "Sprite_Vnumber"; width: 16; height: 24 }
                Sprite { id: ones; name: "Sprite_Vnumber1"; width: 16; height: 24 }
            }
            Sprite { sprite: "vip"; posX: ones.sprite === "" ? -9 : -16; width: 42; height: 24 }
        }

        Body { name: "Label_Name"; posX: 8; posY: 40; width: 388; fontSize: 26; bold: true; align: Widget.Left }
        Body { name: "Label_battle"; posX: 8; posY: 9; width: 388; fontSize: 22; color: Theme.cream; align: Widget.Left }
        Purse { symbolName: "Sprite_DiamondIcon"; amountName: "Label_Diamond"; posX: -98; posY: -31 }
        Purse { symbolName: "Sprite_GoldIcon"; amountName: "Label_Gold"; posX: 90; posY: -31 }

        Button {
            name: "Button_Biannian"
            posX: 260; posY: 4; width: 104; height: 108

            Sprite { sprite: "chronicle"; posY: 14; width: 72; height: 72 }
            Body { name: "Label_BianNianShi"; posY: -36; width: 104; fontSize: 20; color: Theme.cream }
        }

        // The companion sells nothing and keeps no count of stamina or experience.
        Widget {
            active: false

            Button { name: "Button_AddDiamond" }
            Button { name: "Button_AddGold" }
            Sprite { name: "Sprite_energyBar"; Body { name: "Label_EnergyName" } }
            Sprite { name: "Sprite_expBar"; Body { name: "Label_EnergyExp" } }
        }
    }
}
