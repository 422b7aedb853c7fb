import Companion
import "../theme"

Popup {
    Frame {
        id: frame

        name: "Sprite_Bgkuang"
        width: 600; height: retrieval.active && !none.active ? 920 : 700

        Widget {
            posY: 196
            active: days.active

            Sprite { name: "Sprite_guang"; sprite: "glow"; color: "#ffc860"; width: 520; height: 230 }
            Sprite { name: "Sprite_Top"; sprite: "sign_dawn"; width: 540; height: 190 }
        }
        Toggle {
            name: "Toggle_Sign"
            posX: -110; posY: frame.height / 2 - 90; width: 210; height: 64
            group: "mode"

            Sprite { name: "Sprite_Normal"; sprite: "tab_off"; width: 210; height: 64; Caption { name: "Label_Sign" } }
            Sprite { name: "Sprite_Select"; sprite: "tab_on"; active: parent.value; width: 210; height: 64; Caption { name: "Label_Sign_Select" } }
        }
        Toggle {
            name: "Toggle_Retrieve"
            posX: 110; posY: frame.height / 2 - 90; width: 210; height: 64
            group: "mode"

            Sprite { sprite: "tab_off"; width: 210; height: 64; Caption { name: "Label_Retrieve" } }
            Sprite { sprite: "tab_on"; active: parent.value; width: 210; height: 64; Caption { name: "Label_Retrieve_Select" } }
        }

        ScrollView {
            id: days

            name: "ScrollView_Sign"
            posY: -114; width: 552; height: 404

            Grid {
                name: "Grid_Sgin"
                centred: true; cellWidth: 274

                Template {
                    name: "Item_Sign"

                    Sprite {
                        sprite: claim.active ? "card_selected" : "card"
                        width: 260; height: 396

                        Title { name: "Label_on"; posY: 160; width: 220 }
                        Sprite { sprite: "divider"; posY: 132; width: 220; height: 12 }
                        Sprite { name: "Sprite_On"; sprite: "glow"; color: claim.active ? "#ffd76a" : "#5f8fd8"; posY: 18; width: 250; height: 250 }
                        WealthIcon { name: "Sprite_icon"; posY: 18; width: 124 }
                        Sprite {
                            name: "Sprite_vip"
                            sprite: "ribbon"
                            posY: 104; width: 150; height: 36

                            Caption { name: "Label_vip"; height: 30; fontSize: 21 }
                        }
                        Body { name: "Label_snum"; posY: -70; width: 220; fontSize: 30; bold: true; color: Theme.cream; effectColor: Theme.ink }
                        Body { name: "Label_name"; posY: -100; width: 220; fontSize: 20 }
                        Sprite { sprite: "hourglass"; active: !claim.active && signed.text === ""; posY: -142; width: 60; height: 60 }
                        Sprite { sprite: "check"; active: signed.text !== ""; posX: 50; posY: -22; width: 64; height: 64 }
                        Title { id: signed; name: "Label_Signed"; posY: -142; width: 220; color: Theme.good }
                        GoldButton { id: claim; name: "Button_Show"; posY: -142; width: 200; Caption { name: "Label_btn" } }
                    }
                }
            }
        }

        Widget {
            id: retrieval

            name: "Widget_Retrieve"

            ScrollList {
                name: "ScrollView_Retrieve"
                active: false
                posY: 34; width: 560; height: 740

                Grid {
                    name: "Grid_Retrieve"
                    columns: 1; cellHeight: 166

                    Template {
                        name: "Item_Retrieve"

                        Sprite {
                            sprite: "card"
                            width: 544; height: 158

                            Sprite { name: "Sprite_icon"; atlas: "features"; posX: -202; width: 120; height: 120 }
                            Title { name: "Label_Name"; posX: -22; posY: 48; width: 224; fontSize: 28; align: Widget.Left }
                            Body { name: "Label_ItemName"; posX: 66; posY: -22; width: 48; fontSize: 18 }
                            Widget {
                                name: "Widget_reward1"
                                posX: -92; posY: -22

                                WealthIcon { name: "Sprite_reward1"; width: 84; WealthCount { name: "Label_num1" } }
                            }
                            Widget {
                                name: "Widget_reward2"
                                posY: -22

                                WealthIcon { name: "Sprite_reward2"; width: 84; WealthCount { name: "Label_num2" } }
                            }
                            BlueButton {
                                name: "Button_ItemGold"
                                posX: 178; posY: 34; width: 164; height: 64

                                Sprite { sprite: "coin_gold"; posX: -52; width: 34; height: 34 }
                                Caption { name: "Label_CostGold"; posX: 18; width: 100; fontSize: 24 }
                            }
                            GoldButton {
                                name: "Button_ItemDiamond"
                                posX: 178; posY: -34; width: 164; height: 64

                                Sprite { sprite: "coin_diamond"; posX: -52; width: 34; height: 34 }
                                Caption { name: "Label_CostDiamond"; posX: 18; width: 100; fontSize: 24 }
                            }
                        }
                    }
                }
            }
            BlueButton { name: "Button_Gold"; active: false; posX: -138; posY: -392; width: 260; Caption { name: "Label_BtnGold" } }
            GoldButton { name: "Button_Diamond"; active: false; posX: 138; posY: -392; width: 260; Caption { name: "Label_BtnDiamond" } }

            Sprite {
                id: none

                name: "Sprite_None"
                sprite: "well"
                active: false
                posY: -16; width: 536; height: 596

                Sprite { sprite: "glow"; color: "#7fb0ff"; posY: 110; width: 400; height: 360 }
                Sprite { sprite: "mode_13002"; posY: 110; width: 250; height: 250 }
                Body { name: "Label_tip"; posY: -84; width: 460; height: 110; fontSize: 27 }
                GoldButton { name: "Button_OK"; posY: -216; Caption { name: "Label_OK" } }
            }
        }
        CloseButton {}
    }
}
