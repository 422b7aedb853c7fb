// Phoenix: feathers of flame.
import Companion.Sculpt
import "../parts"

Wings {
    cloth: "#e8381e"
    accent: "#ffb02e"
    gem: "#ffe45c"

    Shape {
        joint: "wing"
        FeatheredWing {}
        Tube {
            paint: "accent"; tip: "gem"; inked: false; at: [0.3, 0.26, 0]; turn: [0, 0, -78]; flat: 0.2
            wide: [0, 1, 0]; copies: 6; stepTurn: [0, 0, 22]; stepAt: [0.01, 0.03, 0]; stepSize: -0.05
            path: [[0.2, 0, 0, 0.04], [0.45, -0.03, 0, 0.06], [0.62, 0.03, 0, 0.04], [0.72, 0.03, 0, 0.022],
                   [0.8, 0.12, 0, 0.002]]
        }
    }
}
