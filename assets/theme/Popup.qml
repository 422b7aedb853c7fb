// The root of a popup, which dims and blocks what lies beneath. A tap beside its frame is a tap on it.
import Companion

Screen {
    depth: Theme.popupDepth
    blocksTaps: true

    Sprite { sprite: "dim"; width: 640; height: 1136 }
}
