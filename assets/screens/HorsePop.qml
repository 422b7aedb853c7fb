import Companion
import "../theme"
import "character"

Popup {
    Showcase {
        placeholder: "silhouette_mount"; placeholderSize: Qt.size(400, 360)

        Sprite {
            name: "Sprite_di"; sprite: "card"
            posY: -388; width: 560; height: 116

            Sprite { name: "Sprite_skill"; sprite: "gear_socket"; posX: -216; width: 96; height: 96 }
            Sprite { id: aura; name: "Sprite_icon"; atlas: "skills"; posX: -216; width: 88; height: 88 }
            // Auras begin at the first mastery rank.
            Sprite { sprite: "lock"; active: aura.sprite === ""; posX: -216; width: 52; height: 52; opacity: 0.7 }
            Sprite { sprite: "divider"; active: aura.sprite === ""; posX: 54; width: 380; height: 12 }
            Title { name: "Label_skillName"; posX: 54; width: 404; fontSize: 28; align: Widget.Left }
        }
        ScrollView {
            name: "ScrollView_Horse"
            horizontal: true; margin: 6
            posY: -246; width: 552; height: 136

            Grid {
                name: "Grid_Horse"; cellWidth: 120
                Template { name: "Item_HorseItem"; ShowcaseTile { iconAtlas: "horseicon" } }
            }
        }
        GoldButton { name: "Button_Ride"; posX: 150; posY: -388; Caption { name: "Label_btn" } }
    }
}
