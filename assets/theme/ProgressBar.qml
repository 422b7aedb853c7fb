// A track that fills from the left.
import Companion

Slider {
    id: bar

    property string fillSprite: "bar_gold"

    sprite: "bar_track"
    height: 26

    Sprite {
        sprite: bar.fillSprite
        active: bar.value > 0
        pivot: Widget.Left
        posX: 3 - bar.width / 2
        width: Math.max(height, (bar.width - 6) * bar.value)
        height: bar.height - 6
    }
}
