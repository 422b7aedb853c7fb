// One place for equipment or a treasure: a socket with the outline of what belongs there, the icon, its level.
import Companion
import "../../theme"

Sprite {
    id: place

    property string iconName
    property string frameName
    property string levelName
    property string outline

    sprite: "gear_socket"
    width: 100; height: 100

    WealthIcon { sprite: place.outline; active: icon.sprite === ""; color: "#4a5f94"; opacity: 0.45; width: 84 }
    WealthIcon {
        id: icon

        name: place.iconName
        width: 92

        QualityFrame { name: place.frameName; active: icon.sprite !== "" }
    }
    Sprite { sprite: "pill"; active: level.text !== ""; posX: 20; posY: -40; width: 58; height: 28 }
    Body { id: level; name: place.levelName; posX: 20; posY: -40; width: 44; fontSize: 19; bold: true; color: Theme.cream }
}
