// An attribute's name and its value.
import Companion
import "../../theme"

Widget {
    id: cell

    property string titleName
    property string valueName

    Body { name: cell.titleName; posX: -52; width: 116; fontSize: 22; color: Theme.sky; align: Widget.Left }
    // Room for two lines, so that a value too long for one at the smallest size wraps instead of being cut.
    Body { name: cell.valueName; posX: 54; width: 112; height: 36; fontSize: 23; bold: true; align: Widget.Right }
}
