// Frost: shards of ice.
import Companion.Sculpt
import "../parts"

Wings {
    gem: "#6cc8ff"
    trim: "#dcecff"

    component Shard: Plate {
        thickness: 0.035; symmetric: true; centre: [0, 0.66, 0]
        outline: [[0, 0, 1], [0.1, 0.68, 1], [0, 1, 1]]
    }

    Shape {
        joint: "wing"; paint: "light"; tip: "gem"
        Shard {
            at: [0.22, 0.2, 0]; turn: [0, 0, -42]; size: 0.8; copies: 6; stepTurn: [0, 0, -22]
            stepAt: [-0.012, -0.03, 0]; stepSize: -0.035
        }
        Shard {
            at: [0.2, 0.18, 0]; turn: [0, 0, -30]; size: [0.55, 0.46, 1.3]; copies: 7; stepTurn: [0, 0, -22]
            stepAt: [-0.012, -0.025, 0]; stepSize: [0, -0.02, 0]
        }
        Tube {
            paint: "trim"
            path: [[0, 0, 0, 0.035], [0.14, 0.08, 0, 0.04], [0.24, 0.24, 0, 0.04], [0.27, 0.44, 0, 0.003]]
        }
    }
}
