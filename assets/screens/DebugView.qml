import Companion
import "../theme"

Popup {
    depth: Theme.hostDepth

    Frame {
        title: "Log"
        width: 616; height: 1040

        ScrollList {
            name: "ScrollView_Log"
            posY: -16; width: 560; height: 950

            Table {
                posX: -280; padding: 2
                Template {
                    name: "Item_Line"
                    Paragraph { width: 550; fontSize: 17 }
                }
            }
        }
        CloseButton {}
    }
}
