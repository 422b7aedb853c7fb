import Companion
import "sweep"

SweepFrame {
    picture: "sweep_arena"

    // This sweep lists no rewards, so the prize stands in their place.
    Sprite { sprite: "glow"; color: "#90ffd76a"; posY: -30; width: 520; height: 520 }
    Sprite { sprite: "arena_cup"; posY: -50; width: 400; height: 400 }
}
