import Companion
import "../theme"
import "events"

Popup {
    Frame {
        id: frame

        // Half a row shows that there are more.
        readonly property real listHeight: 24 + 128 * Math.max(1, Math.min(Math.max(costs.rows, rewards.rows), 3.5))

        width: 580; height: listHeight + 290

        Sprite {
            sprite: "well"
            posY: 166 - frame.height / 2; width: 200; height: 60

            Body { name: "Label_Count"; width: 176; fontSize: 30; bold: true }
        }
        Button { name: "Button_Left"; sprite: "button_minus"; posX: -146; posY: 166 - frame.height / 2; width: 68; height: 68 }
        Button { name: "Button_Right"; sprite: "button_plus"; posX: 146; posY: 166 - frame.height / 2; width: 68; height: 68 }
        Sprite {
            sprite: "well"
            posX: -148; posY: 78; width: 240; height: frame.listHeight

            ScrollList {
                width: 236; height: frame.listHeight - 4
                margin: 10

                Grid { id: costs; name: "Grid_ItemLeft"; columns: 2; centred: true; cellWidth: 116; cellHeight: 128 }
            }
        }
        Sprite { sprite: "arrow"; posY: 78; width: 44; height: 44 }
        Sprite {
            sprite: "well"
            posX: 148; posY: 78; width: 240; height: frame.listHeight

            ScrollList {
                width: 236; height: frame.listHeight - 4
                margin: 10

                Grid { id: rewards; name: "Grid_ItemRight"; columns: 2; centred: true; cellWidth: 116; cellHeight: 128 }
            }
        }
        Template { name: "Item_WealthRender"; CountedIcon { width: 114 } }
        GoldButton { name: "Button_OK"; posY: 72 - frame.height / 2; Caption { name: "Label_btn" } }
        CloseButton {}
    }
}
