import Companion
import "../theme"
import "character"

Popup {
    Frame {
        name: "Sprite_Bgkuang"
        width: 560; height: 860
        // There is nothing to operate on it, so a tap anywhere closes it.
        blocksTaps: false

        Sprite {
            name: "Sprite_Top"; sprite: "well"
            posY: 304; width: 500; height: 144

            Sprite { name: "Sprite_iconbg"; sprite: "gear_socket"; posX: -178; width: 120; height: 120 }
            WealthIcon {
                id: icon

                name: "Sprite_item"
                posX: -178; width: 110

                QualityFrame { name: "Sprite_Quality"; active: icon.sprite !== "" }
            }
            Title { name: "Label_Name"; posX: 66; posY: 38; width: 336; fontSize: 30; align: Widget.Left }
            Body { name: "Label_type"; posX: 66; posY: -2; width: 336; fontSize: 22; color: Theme.dimText; align: Widget.Left }
            Body { name: "Label_Fight"; posX: 66; posY: -38; width: 336; bold: true; color: Theme.cream; align: Widget.Left }
            Body { name: "Label_Jinglian"; active: false }
        }

        Sprite { sprite: "well"; posY: -90; width: 500; height: 620 }
        ScrollList {
            name: "ScrollView_infos"
            pivot: Widget.Top
            posY: 214; width: 496; height: 608

            DetailSection {
                name: "Sprite_basic"; titleName: "Label_basic"; rows: basic.rows
                Grid {
                    id: basic; name: "Grid_basic"; posY: -54; columns: 1; cellHeight: 38
                    Template { name: "Item_WeaponProp"; DetailRow {} }
                }
            }
            DetailSection {
                name: "Sprite_jinglian"; titleName: "Label_jinglian"; rows: refining.rows
                Grid {
                    id: refining; name: "Grid_jinglian"; posY: -54; columns: 1; cellHeight: 38
                    Template { name: "Item_Jinglian"; DetailRow {} }
                }
            }
            DetailSection {
                name: "Sprite_Shengxing"; titleName: "Label_Shengxing"; rows: stars.rows
                Grid {
                    id: stars; name: "Grid_Shengxing"; posY: -54; columns: 1; cellHeight: 38
                    Template { name: "Item_Shengxing"; DetailRow {} }
                }
            }
        }
        CloseButton {}
    }
}
