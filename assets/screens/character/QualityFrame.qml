// A rim over the icon that holds it, to be tinted with the item's quality.
import Companion

Sprite {
    sprite: "quality_frame"
    width: parent?.width ?? 0
    height: width
}
