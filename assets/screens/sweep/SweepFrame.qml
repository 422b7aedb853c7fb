// The window of every sweep: the mode's picture, the list of reward blocks, the count and the button.
import Companion
import "../../theme"

Popup {
    id: screen

    property string picture
    // A mode lowers it to make room below the picture.
    property real listTop: 242
    readonly property real listBottom: -346

    Widget {
        name: "Trans_SubPanel"

        Frame {
            name: "Sprite_Bgkuang"
            width: 608; height: 1000

            Sprite { name: "Sprite_Top"; sprite: screen.picture; posY: 348; width: 560; height: 190 }
            Sprite {
                id: well

                name: "Sprite_SV"
                sprite: "well"
                pivot: Widget.Top
                posY: screen.listTop; width: 560; height: screen.listTop - screen.listBottom

                ScrollList {
                    pivot: Widget.Top
                    posY: -4; width: 552; height: well.height - 8
                    margin: 6

                    Widget { name: "Trans_Content"; Template { name: "Item_Render"; RewardBlock {} } }
                }
            }
            Widget {
                name: "Trans_Normal"

                Body { name: "Label_Content"; posY: -373; width: 520; fontSize: 26; color: Theme.cream }
                GoldButton { name: "Button_OK"; posY: -437; width: 280; height: 78; Caption { name: "Label_btn"; fontSize: 28 } }
            }
            CloseButton {}
        }
    }
}
