// A head of hair with a fringe; the other styles add to it.
import Companion.Sculpt

Shape {
    id: style

    // Off under a helmet or a hood, which hides all but the fringe.
    property bool crown: true

    joint: "head"
    paint: "hair"

    Shape {
        shown: style.crown
        Lathe { profile: [[0.228, 0.001], [0.205, 0.095], [0.145, 0.162], [0.085, 0.178]] }
        Lathe {
            from: 80; to: 280; shade: 0.7; lining: "hair"
            profile: [[0.14, 0.16], [0.02, 0.188], [-0.08, 0.172], [-0.15, 0.12, 0.13]]
        }
        Shape {
            turn: [0, 105, 0]; copies: 7; stepTurn: [0, 25, 0]
            Tube {
                flat: 0.45
                path: [[0, 0.215, 0.03, 0.02], [0, 0.165, 0.14, 0.05], [0, 0.03, 0.19, 0.058], [0, -0.09, 0.176, 0.042],
                       [0, -0.175, 0.17, 0.004]]
            }
        }
    }
    Shape {
        size: style.crown ? 1 : [0.97, 0.9, 0.97]
        Tube {
            flat: 0.42
            path: [[0.03, 0.215, 0.05, 0.02], [0.02, 0.175, 0.145, 0.046], [0, 0.095, 0.192, 0.042],
                   [-0.012, 0.005, 0.19, 0.003]]
        }
        Shape {
            paired: true
            Tube {
                turn: [0, 24, 0]; flat: 0.42
                path: [[-0.01, 0.215, 0.04, 0.02], [-0.01, 0.178, 0.14, 0.046], [0.002, 0.112, 0.186, 0.043],
                       [0.026, 0.042, 0.19, 0.003]]
            }
            Tube {
                turn: [0, 50, 0]; flat: 0.42
                path: [[0, 0.215, 0.04, 0.02], [-0.005, 0.175, 0.14, 0.048], [0.002, 0.09, 0.19, 0.046],
                       [0.022, -0.005, 0.196, 0.003]]
            }
            Tube {
                only: "male"; turn: [0, 75, 0]; flat: 0.42
                path: [[0, 0.21, 0.04, 0.02], [0, 0.165, 0.145, 0.05], [0, 0.05, 0.19, 0.044],
                       [-0.02, -0.1, 0.174, 0.003]]
            }
            Tube {
                only: "female"; turn: [0, 72, 0]; flat: 0.5
                path: [[0, 0.21, 0.04, 0.02], [0, 0.165, 0.148, 0.05], [0, 0.03, 0.196, 0.046],
                       [-0.02, -0.12, 0.182, 0.032], [-0.05, -0.26, 0.15, 0.003]]
            }
        }
    }
}
