// The background of a message. Its box lies tight around the text, so the art reaches a little beyond it.
import Companion

Sprite {
    id: bubble

    property bool own: false
    property real reachRight: 4

    pivot: Widget.TopLeft

    Sprite {
        sprite: bubble.own ? "chat_bubble_own" : "chat_bubble"
        pivot: Widget.TopLeft
        posX: -4; width: bubble.width + 4 + bubble.reachRight; height: bubble.height
    }
}
