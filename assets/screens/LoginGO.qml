import Companion
import "../theme"
import "character"

Screen {
    readonly property bool hasNobody: backTips.text !== ""

    id: screen

    Texture { name: "Texture_loginGobg"; sprite: screen.hasNobody ? "bg_login" : "bg_home"; width: 640; height: 1136 }
    Sprite { name: "Sprite_Logo"; sprite: "logo"; posY: 514; width: 348; height: 84 }
    Sprite { name: "Sprite_logoword"; sprite: "assit"; posY: 460; width: 264; height: 38 }
    Pedestal { active: slots.rows > 0; posY: -34 }
    SceneView {}
    Button { name: "Button_back"; sprite: "button_back"; posX: -264; posY: 512; width: 76; height: 76 }

    Grid {
        id: slots

        name: "Grid_ServerList"
        posY: -156
        columns: 2; centred: true; cellWidth: 304; cellHeight: 116

        Template {
            name: "Item_ServerList"

            Widget {
                width: 292; height: 104

                Sprite { name: "Sprite_Normal"; sprite: locker.active ? "well" : "card"; width: 292; height: 104 }
                Sprite { name: "Sprite_Selected"; sprite: "card_selected"; active: false; width: 298; height: 110 }
                Title { name: "Label_ServerName"; posY: 21; width: 262; fontSize: 27 }
                Body { name: "Label_UserName"; posY: -20; width: 266; fontSize: 23 }
                Sprite { id: locker; name: "Sprite_Locker"; sprite: "lock"; width: 52; height: 52; opacity: 0.7 }
            }
        }
    }

    Sprite {
        sprite: "frame"
        active: screen.hasNobody
        posY: 200; width: 560; height: 280
        Body { id: backTips; name: "Label_backTips"; width: 480; height: 220; fontSize: 25 }
    }

    GoldButton {
        name: "Button_Start"
        posY: -410; width: 340; height: 92
        Sprite { name: "Sprite_txt"; sprite: "startword"; posY: 2; width: 260; height: 64 }
    }
    Sprite {
        name: "Sprite_loadingbar"
        posY: -460; width: 540; height: 30
        ProgressBar { name: "Sprite_ProgressBar_Energy"; width: 540; height: 30 }
        Body { name: "Label_EnergyName"; active: false }
    }
    Body { name: "Label_tips"; posY: -500; width: 580; color: Theme.cream; effectColor: Theme.ink }
}
