import Companion
import "../theme"

Popup {
    depth: Theme.rewardDepth

    Sprite { sprite: "glow"; color: "#c0ffd76a"; posY: frame.height / 2; width: 640; height: 360 }
    Frame {
        id: frame

        titleName: "Label_title"
        width: 520; height: list.height + 184

        ScrollList {
            id: list

            name: "ScrollView_bonus"
            // Half a row shows that there are more.
            posY: 30; width: 464; height: Math.max(1, Math.min(rows.rows, 5.5)) * rows.cellHeight
            margin: 4

            Grid {
                id: rows

                name: "Grid_bonus"
                columns: 1; cellHeight: 104

                Template {
                    name: "Item_bonus"

                    Sprite {
                        sprite: "well"
                        width: 448; height: 96

                        WealthIcon { name: "Sprite_icon"; posX: -174 }
                        Body { name: "Label_name"; posX: -18; width: 210; height: 80; fontSize: 25; align: Widget.Left }
                        Body { name: "Label_num"; posX: 150; width: 116; fontSize: 27; bold: true; color: Theme.gold; align: Widget.Right }
                    }
                }
            }
        }
        GoldButton { name: "Button_OK"; posY: 66 - frame.height / 2; Caption { name: "Label_btn" } }
    }
}
