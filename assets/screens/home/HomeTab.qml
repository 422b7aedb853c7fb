// One tab of the bar. Its label comes first among the children, where the tab group looks for it.
import Companion
import "../../theme"

Toggle {
    id: tab

    property string labelName
    property string symbol

    group: "tabs"
    sprite: value ? "tab_lit" : ""
    width: 124
    height: 108

    Body { name: tab.labelName; posY: -34; width: 112; fontSize: 22; bold: true }
    Sprite { sprite: tab.symbol; posY: tab.value ? 20 : 15; width: tab.value ? 76 : 64; height: width }
}
