// A titled block of rows that hangs from its top edge.
import Companion
import "../../theme"

Sprite {
    id: section

    property string titleName
    property int rows

    pivot: Widget.Top
    width: 488; height: 35 + rows * 38

    Sprite { sprite: "section_band"; posY: -17.5; width: section.width; height: 35 }
    Title { name: section.titleName; posX: 12; posY: -17; width: 440; fontSize: 25; align: Widget.Left }
}
