// An attribute's name and its value.
import Companion
import "../../theme"

Widget {
    id: cell

    property string titleName
    property string valueName

    Body { name: cell.titleName; posX: -52; width: 116; fontSize: 22; color: Theme.sky; align: Widget.Left }
    Body { name: cell.valueName; posX: 60; width: 100; fontSize: 23; bold: true; align: Widget.Right }
}
