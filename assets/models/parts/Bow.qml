import Companion.Sculpt

Shape {
    joint: "weapon"; turn: [0, 30, 0]

    Shape {
        copies: 2; stepTurn: [180, 0, 0]
        Tube {
            paint: "leather"; tip: "trim"
            path: [[0, 0, 0, 0.018], [-0.025, 0.14, 0, 0.027], [0.02, 0.35, 0, 0.021], [0.115, 0.52, 0, 0.014],
                   [0.085, 0.63, 0, 0.005]]
        }
        Feather { paint: "trim"; at: [-0.02, 0.1, 0]; turn: [0, 0, 20]; size: [0.28, 0.2, 0.9] }
        Ball { paint: "gem"; at: [-0.016, 0.1, 0]; size: 0.032 }
    }
    Tube { paint: "light"; inked: false; path: [[0.12, -0.53, 0, 0.003], [0.12, 0.53, 0, 0.003]] }
}
