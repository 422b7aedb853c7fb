import Companion
import "../theme"

Page {
    Grid {
        name: "Grid_FuncBtns"
        posY: 256
        columns: 2; centred: true; cellWidth: 298; cellHeight: 252

        Template {
            name: "Item_BtnFunc"

            Button {
                id: card

                sprite: "card_mode"
                width: 280; height: 236

                Sprite { sprite: "glow"; active: card.usable; color: "#7fb0ff"; posY: 26; width: 200; height: 180 }
                Sprite { name: "Sprite_Emblem"; color: card.usable ? "white" : "#50586a"; posY: 28; width: 156; height: 156 }
                Title { name: "Label_Func"; posY: -83; width: 244; fontSize: 30 }
                Sprite { sprite: "lock"; active: !card.usable; posY: 48; width: 64; height: 64 }
                Sprite { sprite: "pill"; active: !card.usable; posY: -14; width: 228; height: 40 }
                Body { name: "Label_IsOpen"; posY: -14; width: 204; fontSize: 22; color: Theme.cream }
            }
        }
    }
}
