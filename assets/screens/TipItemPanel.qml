import Companion
import "../theme"

Popup {
    depth: Theme.tipDepth

    Sprite {
        id: frame

        sprite: "frame"
        width: 520; height: sections.extent + 62

        Table {
            id: sections

            posX: -224; posY: frame.height / 2 - 28
            padding: 6

            Widget {
                WealthIcon { name: "Sprite_ItemIcon"; posX: 52; width: 104 }
                Title { name: "Label_Name"; posX: 286; posY: 34; width: 324; fontSize: 30; color: Theme.text; align: Widget.Left }
                Body { name: "Label_Type"; posX: 286; posY: -4; width: 324; fontSize: 22; color: Theme.dimText; align: Widget.Left }
                Body { name: "Label_UseLevel"; posX: 286; posY: -34; width: 324; fontSize: 22; align: Widget.Left }
            }
            Sprite { sprite: "divider"; posX: 224; width: 448; height: 12 }
            Paragraph { name: "Label_Content"; width: 448; fontSize: 23 }
            Sprite { sprite: "divider"; posX: 224; width: 448; height: 12 }
            Paragraph { name: "Label_GetTitle"; width: 448; fontSize: 23; bold: true; color: Theme.sky }
            Paragraph { name: "Label_GetContent"; width: 448; fontSize: 23 }
            Sprite { sprite: "divider"; posX: 224; width: 448; height: 12 }
            Widget {
                name: "Trans_SalesNo"
                Paragraph { name: "Label_SalesNo"; width: 448; fontSize: 23; color: Theme.dimText }
            }
            Widget {
                name: "Trans_SalesInfo"

                Body { id: salesTitle; name: "Label_SalesTitle"; pivot: Widget.Left; maxWidth: 220; fontSize: 23; bold: true; color: Theme.sky }
                WealthIcon { name: "Sprite_SalesIcon"; posX: salesTitle.width + 36; width: 42 }
                Body { name: "Label_SalesCount"; pivot: Widget.Left; posX: salesTitle.width + 66; maxWidth: 160; color: Theme.cream }
            }
        }
    }
}
