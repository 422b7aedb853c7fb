import Companion.Sculpt

Hoofed {
    Shape {
        joint: "body"; paint: "hair"; paired: true
        Tube {
            at: [0, 1.9, 0.62]; flat: 0.6; wide: [0, 0, 1]; copies: 6; stepAt: [0, -0.09, -0.066]; stepSize: 0.02
            path: [[0, 0, 0, 0.05], [0.07, 0.01, -0.08, 0.075], [0.13, -0.1, -0.13, 0.06], [0.15, -0.25, -0.2, 0.004]]
        }
    }
    Shape {
        joint: "head"
        Tube {
            paint: "hair"; turn: [0, -24, 0]; flat: 0.55; copies: 3; stepTurn: [0, 24, 0]
            path: [[0, 0.15, -0.04, 0.04], [0, 0.165, 0.07, 0.052], [0, 0.07, 0.19, 0.004]]
        }
        Lathe {
            paint: "cloth"; at: [0, -0.14, 0.24]; turn: [124, 0, 0]; edge: "trim"; edgeWidth: 0.006
            profile: [[-0.02, 0.108, 0.122], [0.02, 0.098, 0.11]]
        }
        Shape {
            paired: true
            Tube {
                paint: "cloth"
                path: [[0.1, -0.15, 0.22, 0.013], [0.135, -0.075, 0.08, 0.013], [0.135, 0.04, -0.04, 0.013],
                       [0.05, 0.14, -0.07, 0.013]]
            }
            Ball { paint: "trim"; at: [0.1, -0.15, 0.225]; size: 0.025 }
        }
    }
    Shape {
        joint: "tail"; paint: "hair"; turn: [0, -16, 0]; copies: 3; stepTurn: [0, 16, 0]; stepSize: [0, -0.08, 0.05]
        Tube {
            path: [[0, 0, 0, 0.04], [0, 0.08, -0.16, 0.07], [0, -0.1, -0.3, 0.1], [0, -0.48, -0.29, 0.085],
                   [0, -0.82, -0.42, 0.004]]
        }
    }
}
