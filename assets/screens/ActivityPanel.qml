import Companion
import "../theme"

Page {
    Texture { sprite: "events_fair"; posY: 468; width: 640; height: 200 }
    Sprite {
        sprite: "banner"
        posY: 502; width: 340; height: 70

        Title { name: "Label_Title"; posY: 2; width: 260; height: 46; fontSize: 36 }
    }
    Sprite { name: "Sprite_Bg"; sprite: "well"; posY: -42; width: 620; height: 820 }

    ScrollList {
        name: "ScrollView_Events"
        posY: -42; width: 628; height: 820
        margin: 12

        Table {
            name: "Trans_Table"
            padding: 4

            Template {
                name: "Item_Render"

                Widget {
                    Sprite {
                        name: "Sprite_RenderBg"
                        sprite: "card"
                        width: 600; height: 84
                        depth: 1
                        tween: Tween { id: opening; target: content; moves: Tween.ScaleY; from: 0.01; to: 1; seconds: 0.2 }

                        Sprite { name: "Sprite_SelectBg"; sprite: "card_selected"; active: false; width: 600; height: 84 }
                        Sprite { sprite: "gift"; posX: -252; posY: 2; width: 60; height: 60 }
                        Title { name: "Label_Title"; posX: 14; width: 440; height: 68; fontSize: 30; align: Widget.Left }
                        Sprite { sprite: "chevron"; posX: 262; width: 32; height: 32; rotation: 180 * opening.progress }
                        Sprite { name: "Sprite_RedPoint"; sprite: "red_point"; posX: -226; posY: 22; width: 26; height: 26 }
                    }
                    // The list puts the detail panel 360 to the right of it.
                    Widget { id: content; name: "Trans_Tween"; active: false; posX: -360; posY: -42 }
                    // Holds the room of a panel that has gone, while the next one opens.
                    Widget { name: "Trans_Room"; active: false; pivot: Widget.Top; posY: -42; width: 600 }
                }
            }
        }
    }
    Widget { name: "Trans_SubPanel" }
}
