// A lit dais. Its position is where the figure's feet stand.
import Companion

Widget {
    Sprite { sprite: "glow"; color: "#8fbcff"; opacity: 0.75; posY: 210; width: 480; height: 560 }
    Sprite { sprite: "pedestal"; posY: -6; width: 360; height: 100 }
    Sprite { sprite: "glow"; color: "#bfe0ff"; posY: 4; width: 300; height: 64 }
}
