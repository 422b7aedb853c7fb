// Blanket, seat, girth, stirrups and breast strap, around the middle of a beast's trunk.
import Companion.Sculpt

Shape {
    Shape {
        turn: [-90, 0, 0]
        Lathe {
            paint: "cloth"; from: -108; to: 108; lining: "under"; edge: "trim"; edgeWidth: 0.014
            profile: [[-0.19, 0.312, 0.318], [0.04, 0.3], [0.28, 0.308, 0.318]]
        }
        Tube {
            paint: "trim"; paired: true
            path: [[0, -0.19, 0.32, 0.012], [0.22, -0.19, 0.228, 0.012], [0.314, -0.19, 0, 0.012],
                   [0.298, -0.19, -0.1, 0.012]]
        }
        Lathe { paint: "leather"; profile: [[0, 0.308, 0.31], [0.07, 0.308, 0.31]] }
        Lathe {
            paint: "leather"; from: -62; to: 62; edge: "trim"
            profile: [[-0.1, 0.33], [0.04, 0.325], [0.17, 0.33]]
        }
    }
    Tube {
        paint: "leather"; flat: 0.42
        path: [[0, 0.42, -0.24, 0.1], [0, 0.335, -0.14, 0.14], [0, 0.32, 0.03, 0.12], [0, 0.4, 0.15, 0.055]]
    }
    Ball { paint: "trim"; at: [0, 0.44, 0.16]; size: 0.036 }
    Shape {
        paired: true
        Jewel { at: [0.316, 0.03, -0.035]; turn: [0, 90, 0]; size: 1.4 }
        Tube {
            paint: "trim"; wide: [1, 0, 0]
            path: [[0.32, -0.08, -0.035, 0.012], [0.32, -0.2, 0.02, 0.012], [0.32, -0.23, -0.035, 0.014],
                   [0.32, -0.2, -0.09, 0.012], [0.32, -0.08, -0.035, 0.012]]
        }
        Tube {
            paint: "cloth"; flat: 0.35; wide: [0, 1, 0]
            path: [[0.25, 0.18, 0.18, 0.036], [0.295, 0.09, 0.42, 0.038], [0.2, 0.01, 0.6, 0.042],
                   [0, -0.03, 0.675, 0.046]]
        }
    }
    Jewel { at: [0, -0.05, 0.695]; size: 2 }
}
