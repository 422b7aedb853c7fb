import Companion
import "../theme"
import "character"

Popup {
    Showcase {
        placeholder: "silhouette_hero"; placeholderSize: Qt.size(216, 396)

        ScrollView {
            name: "ScrollView_Fashion"
            horizontal: true; margin: 6
            posY: -246; width: 552; height: 136

            Grid {
                name: "Grid_Fashion"; cellWidth: 120
                Template { name: "Item_FashionItem"; ShowcaseTile {} }
            }
        }
        BlueButton { name: "Button_Cloth"; posX: -136; posY: -388; width: 248; height: 80; Caption { name: "Label_btncloth" } }
        BlueButton { name: "Button_Wing"; posX: 136; posY: -388; width: 248; height: 80; Caption { name: "Label_btnwing" } }
    }
}
