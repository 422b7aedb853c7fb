import Companion
import "../theme"

Popup {
    Frame {
        name: "Sprite_Bgkuang"
        posY: -12; width: 608; height: 1040

        Sprite { name: "Sprite_Top"; sprite: "hill_1"; posY: 368; width: 560; height: 190 }
        // Wide enough for the largest amount that the server can send.
        Sprite { sprite: "pill"; posX: -155; posY: 430; width: 230; height: 40 }
        WealthIcon { name: "Sprite_RIcon1"; posX: -246; posY: 430; width: 46 }
        Body { name: "Label_RCount1"; posX: -132; posY: 430; width: 172; bold: true }
        Sprite { sprite: "pill"; active: secondIcon.active; posX: 155; posY: 430; width: 230; height: 40 }
        WealthIcon { id: secondIcon; name: "Sprite_RIcon2"; posX: 64; posY: 430; width: 46 }
        Body { name: "Label_RCount2"; posX: 178; posY: 430; width: 172; bold: true }

        Sprite {
            name: "Sprite_TitleBg"
            sprite: "well"
            posY: 226; width: 410; height: 80

            Title { name: "Label_MinedTitle"; posY: time.text === "" ? 0 : 17; width: 380; fontSize: 30 }
            Body { id: time; name: "Label_MinedTime"; posY: -19; width: 380; fontSize: 22 }
        }
        Button { name: "Button_Left"; sprite: "button_left"; posX: -246; posY: 226; width: 68; height: 68 }
        Button { name: "Button_Right"; sprite: "button_right"; posX: 246; posY: 226; width: 68; height: 68 }

        Widget {
            name: "Trans_Content"

            Grid {
                name: "Grid_Mined"
                posY: 124
                columns: 1; cellHeight: 112

                Template {
                    name: "Item_MinedRender"

                    Widget {
                        width: 560; height: 106

                        Sprite { name: "Sprite_Bg"; sprite: "card"; width: 560; height: 106 }
                        Sprite { id: held; name: "Sprite_Held"; sprite: "card_selected"; active: false; width: 564; height: 110 }
                        Sprite { name: "Sprite_Mine"; posX: -216; width: 112; height: 96 }
                        Title { name: "Label_MinedTitle"; posX: -86; width: 134; height: 80; fontSize: 25; align: Widget.Left }
                        Widget {
                            name: "Trans_Rewards"
                            posX: -8; posY: -11

                            WealthIcon { name: "Sprite_RewardIcon1"; posX: 14; posY: 33; width: 38 }
                            Body { name: "Label_Reward1"; text: "–"; posX: 84; posY: 33; width: 90; fontSize: 21; align: Widget.Left }
                            WealthIcon { name: "Sprite_RewardIcon2"; posX: 14; posY: -11; width: 38 }
                            Body { name: "Label_Reward2"; text: "–"; posX: 84; posY: -11; width: 90; fontSize: 21; align: Widget.Left }
                        }
                        GoldButton {
                            id: action

                            name: "Button_StartMined"
                            sprite: held.active ? "button_blue" : "button_gold"
                            posX: 201; width: 138; height: 66
                        }
                        // Beside the button, since it also says why there is none.
                        Caption {
                            name: "Label_StartMined"
                            posX: 201; width: 116; height: 36; fontSize: 24
                            color: action.active && action.usable ? "white" : Theme.dimText
                        }
                    }
                }
            }
        }
        CloseButton {}
    }
}
