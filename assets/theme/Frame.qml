// A popup's window, with its title on a banner across the top edge.
import Companion

Sprite {
    id: frame

    property string titleName: "Label_PanelTitle"
    property string title

    sprite: "frame"
    blocksTaps: true

    Sprite {
        sprite: "banner"
        posY: frame.height / 2 - 10
        width: 420
        height: 76

        Title { name: frame.titleName; text: frame.title; posY: 2; width: 292; height: 44 }
    }
}
