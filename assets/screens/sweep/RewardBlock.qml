// The rewards of one step of a sweep, hanging from its top edge.
import Companion
import "../../theme"

Widget {
    Sprite { name: "Sprite_Bg"; sprite: "card"; pivot: Widget.Top; width: 536; height: 158 }
    Title { name: "Label_Cond"; posY: -28; width: 496; fontSize: 26 }
    Sprite { sprite: "divider"; posY: -53; width: 480; height: 10 }
    Grid {
        name: "Grid_Left"
        posX: -204; posY: -105
        columns: 5; cellWidth: 102; cellHeight: 85

        Template {
            name: "Item_SweepWealthRender"

            Widget {
                width: 80; height: 80

                WealthIcon { name: "Sprite_Icon" }
                WealthCount { name: "Label_Count" }
            }
        }
    }
}
