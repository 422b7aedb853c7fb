import Companion
import "../theme"
import "events"

// Hangs from its top edge.
Widget {
    Sprite {
        id: background

        name: "Sprite_Bg"
        pivot: Widget.Top
        width: 600; height: 540

        // Long rules push the layouts of fixed height further down.
        Sprite {
            readonly property real needed: (recurring.active ? 372 : boxes.active ? 252 + options.rows * options.cellHeight : 0) - content.posY

            sprite: "well"
            pivot: Widget.Top
            width: background.width; height: Math.max(background.height, needed)

            Sprite { sprite: "divider"; active: rows.active; posY: 32 - parent.height; width: 420; height: 12 }
        }
    }
    Widget {
        name: "Trans_Top"

        Body { name: "Label_StartTm"; posX: -32; posY: -26; width: 496; fontSize: 21; color: Theme.sky; align: Widget.Left }
        Body { name: "Label_EndTm"; posX: -32; posY: -54; width: 496; fontSize: 21; color: Theme.sky; align: Widget.Left }
        Sprite { name: "Sprite_RuleBg"; sprite: "field"; pivot: Widget.Top; posY: -76; width: 576; height: 72 }
        Paragraph { name: "Label_Rule"; posX: -272; posY: -86; width: 544; fontSize: 22; color: Theme.cream }
        Button { name: "Button_Close"; sprite: "button_close"; posX: 262; posY: -39; width: 52; height: 52 }
    }
    Widget {
        id: content

        name: "Trans_Content"
        posY: -154

        Table {
            id: rows

            name: "Trans_Normal"
            active: false
            padding: 4

            Template {
                name: "Item_Render"

                Widget {
                    Sprite { name: "Sprite_Bg"; sprite: "card"; pivot: Widget.Top; width: 576; height: condition.height + 152 }
                    Paragraph { id: condition; name: "Label_Cond"; posX: -270; posY: -14; width: 540; fontSize: 23 }
                    Widget {
                        name: "Trans_Content"
                        posY: -74 - condition.height

                        IconStrip {
                            posX: -280; height: 148

                            Grid { name: "Grid_Left"; posX: 50 }
                            Sprite { name: "Sprite_Arrow"; sprite: "arrow"; pivot: Widget.Right; posY: 14; width: 36; height: 36 }
                            Grid { name: "Grid_Right" }
                        }
                        Body { name: "Label_Progress"; posX: 200; posY: -39; width: 148; fontSize: 22; bold: true }
                        GoldButton { name: "Button_GetReward"; posX: 200; posY: 10; width: 152; height: 64; Caption { name: "Label_GetReward"; fontSize: 24 } }
                    }
                }
            }
        }

        Widget {
            id: recurring

            name: "Trans_Repeat"
            active: false

            Title { name: "Label_Basic"; posY: -30; width: 560; fontSize: 27 }
            Sprite {
                name: "Sprite_RepeatCountBg"
                sprite: "card"
                posY: -134; width: 576; height: 148

                Body { name: "Label_MyRechage"; posX: -134; posY: 44; width: 260; align: Widget.Left }
                Body { name: "Label_RewardCount"; posX: 134; posY: 44; width: 260; align: Widget.Right }
                ProgressBar { name: "Slider_ProgressRepeat"; width: 532; height: 32 }
                Body { name: "Label_ProgressRepeat"; width: 500; fontSize: 21; bold: true; color: "white"; effectColor: "black" }
                Body { name: "Label_CurRewardCount"; posY: -44; width: 528; bold: true; color: Theme.good }
            }
            Sprite {
                name: "Sprite_Rewards"
                sprite: "card"
                posY: -286; width: 576; height: 136

                IconStrip { posX: -280; posY: -2; Grid { name: "Grid_RepeatReward" } }
                GoldButton { name: "Button_GetRepeatReward"; posX: 200; width: 152; height: 64; Caption { name: "Label_GetRepeatReward"; fontSize: 24 } }
            }
        }

        Widget {
            id: boxes

            name: "Trans_Progress"
            active: false

            Title { name: "Label_RechargeProgress"; posY: -26; width: 560; fontSize: 28 }
            // The last box stands on the end of the bar, and must not reach over the panel's edge.
            Widget {
                posX: -18; posY: -92
                scaleX: 0.88; scaleY: 0.88

                ProgressBar { name: "Slider_Progress"; posX: 5; posY: -64; width: 570 }
                Grid {
                    name: "Grid_TreasureBox"

                    Template {
                        name: "Item_TBox"

                        Widget {
                            id: box

                            readonly property real cell: parent?.cellWidth ?? 100
                            readonly property real size: Math.min(96, cell)

                            Sprite { name: "Sprite_Line"; sprite: "divider"; posX: box.cell / 2; posY: -12; width: box.cell - box.size; height: 12 }
                            Sprite { name: "Sprite_Light"; sprite: "glow"; active: false; color: "#ffe070"; width: 1.3 * box.size; height: 1.6 * box.size }
                            Button { name: "Button_TBox"; sprite: "TBoxClose"; width: box.size; height: box.size }
                            Sprite { sprite: "chevron"; posY: -48; width: 20; height: 20 }
                            Body { name: "Label_ChargeCount"; posY: -98; width: box.size; fontSize: 26; bold: true; color: Theme.cream }
                        }
                    }
                }
            }
            Sprite { sprite: "divider"; posY: -202; width: 560; height: 12 }
            Title { name: "Label_RuleProgress"; posY: -222; width: 560; fontSize: 26 }
            Grid {
                id: options

                name: "Grid_ProgressReward"
                posY: -306
                columns: 1; cellHeight: 130

                Template {
                    name: "Item_ProgressReward"

                    Sprite {
                        sprite: "card"
                        width: 576; height: 124

                        IconStrip { posX: -280; posY: -2; Grid { name: "Grid_PRewardList" } }
                        GoldButton { name: "Button_GetProgressReward"; posX: 200; width: 152; height: 64; Caption { name: "Label_GetProgressReward"; fontSize: 24 } }
                    }
                }
            }
        }
    }
    Template { name: "Item_WealthRender"; CountedIcon {} }
}
