// The controller puts the root at y -300, so the tab bar begins 152 below it.
import Companion
import "../theme"
import "chat"

Widget {
    depth: Theme.chatDepth

    Widget {
        name: "Trans_HideHistory"
        posY: -120

        Sprite { name: "Sprite_MiniBg2"; sprite: "chat_strip"; blocksTaps: true; width: 640; height: 64 }
        Button {
            name: "Button_ShowHistory"; sprite: "chat_open"
            posX: -295; width: 46; height: 46

            Sprite { name: "Sprite_arr"; sprite: "chat_arrow"; posY: 3; width: 20; height: 20 }
        }
        ChatName { name: "Label_Name"; posX: -268; posY: 16 }

        Widget {
            name: "Trans_H_Normal"

            ChatBubble { id: line; name: "Sprite_MiniBg_Normal"; active: false; posY: 20; height: 40 }
            Widget {
                name: "Trans_PanelContent1"
                pivot: Widget.TopLeft; clip: true
                width: Math.max(0, line.width - 8); height: 32

                Body { name: "Label_TextMini"; active: false; fontSize: 22 }
            }
        }
        Widget {
            name: "Trans_H_Big"
            active: false

            ChatBubble { name: "Sprite_MiniBg_Big"; reachRight: 9 }
            Body { name: "Label_TextMiniBig"; active: false; fontSize: 22 }
        }
        Sprite { name: "Sprite_MiniTLeft"; sprite: "chat_tail"; active: false; posX: line.posX - 6; posY: 2; width: 8; height: 14 }
        Sprite { name: "Sprite_EmojiIcon"; atlas: "faces"; active: false; width: 28; height: 28 }
    }

    Widget {
        name: "Trans_ShowHistory"
        active: false
        posY: 68

        Sprite { id: panel; name: "Sprite_Bg"; sprite: "chat_panel"; blocksTaps: true; width: 640; height: 260 }
        Widget {
            id: textArea; name: "Trans_TextArea"

            // Grown to full height, the history reaches the notice band (40 high at y 400 of the
            // canvas), so its bubbles start below the band and the band lies over the frame alone.
            readonly property real bandClearance: panel.height > 260 ? 56 : 0

            ScrollList {
                name: "ScrollView_TextArea"
                pivot: Widget.Top; margin: 4
                posY: 122 - textArea.bandClearance; width: 636; height: panel.height - 44 - textArea.bandClearance

                Body { name: "Label_TextArea"; active: false; posX: -310 }
            }
        }

        Sprite { sprite: "chat_bar"; blocksTaps: true; posY: -157; width: 640; height: 126 }
        Grid {
            name: "Grid_Tab"
            posX: -272; posY: -124; cellWidth: 85

            Template {
                name: "Item_Tab"

                Toggle {
                    group: "channel"
                    sprite: value ? "chat_tab_on" : "chat_tab_off"
                    width: 82; height: 46

                    Caption { name: "Label_TabName"; width: 72; fontSize: 21 }
                }
            }
        }
        Widget {
            name: "Trans_ChangeBtns"
            posY: -124

            Button {
                name: "Button_Scale"; sprite: "chat_round"
                posX: 229; width: 52; height: 52

                Sprite { sprite: "chat_arrow"; posY: 1; width: 26; height: 26 }
            }
            Button { name: "Button_Close"; sprite: "button_close"; posX: 293; width: 52; height: 52 }
        }

        Button { name: "Button_Face"; atlas: "faces"; sprite: "01"; posX: -288; posY: -188; width: 48; height: 48 }
        TextField {
            name: "Input_Chat"
            posX: -57; posY: -188; width: 396; height: 54

            Body { name: "Label_InputLabel"; active: false }
        }
        GoldButton {
            name: "Button_Send"
            posX: 204; posY: -188; width: 116; height: 56

            Caption { name: "Label_Send"; fontSize: 23 }
        }

        Widget {
            name: "Trans_SelFace"
            active: false
            posY: -94

            Widget { name: "Trans_FaceClickBack"; pivot: Widget.Bottom; width: 640; height: 894 }
            Sprite { name: "Sprite_FaceBg"; sprite: "card"; pivot: Widget.Bottom; posY: 4; width: 624; height: 408 }
            Grid {
                name: "Grid_Face"
                posY: 368; centred: true; columns: 7; cellWidth: 86; cellHeight: 64

                Template {
                    name: "Item_Face"

                    Button { atlas: "faces"; width: 54; height: 54 }
                }
            }
        }
    }

    Button {
        name: "Button_Funs"; sprite: "mode_13002"
        posX: 293; posY: -120; width: 46; height: 46

        Caption { name: "Label_FunName"; posY: -20; width: 52; height: 22; fontSize: 16; color: Theme.cream; effectColor: "black" }
    }
}
