import Companion.Sculpt

ShortHair {
    Ball { paint: "trim"; at: [0, 0.19, -0.15]; size: 0.052 }
    Shape {
        at: [0, 0.19, -0.15]; turn: [0, -58, 0]; copies: 3; stepTurn: [0, 26, 0]; stepSize: [0, -0.1, -0.04]
        Tube {
            path: [[0, 0, 0, 0.03], [0, 0.09, -0.09, 0.056], [0, 0.02, -0.2, 0.07], [0, -0.22, -0.22, 0.06],
                   [0, -0.45, -0.2, 0.04], [0, -0.62, -0.28, 0.003]]
        }
    }
}
