import Companion.Sculpt

Pawed {
    paws: "coat"
    headAt: Qt.vector3d(0, 1.52, 0.78)
    headSize: 1.08
    stature: 1.36

    Shape {
        joint: "head"; paint: "coat"
        Tube { flat: 0.82; path: [[0, 0, 0, 0.19], [0, -0.015, 0.17, 0.14], [0, -0.03, 0.34, 0.1]] }
        Tube {
            paint: "belly"; flat: 0.45
            path: [[0, -0.11, 0.02, 0.14], [0, -0.155, 0.18, 0.105], [0, -0.175, 0.31, 0.072]]
        }
        Tube { paint: "ivory"; path: [[0, 0.03, 0.34, 0.03], [0, 0.14, 0.33, 0.002]] }
        Shape {
            paired: true
            BeastEye { fierce: true; at: [0.128, 0.068, 0.125]; turn: [-30, 52, 8]; size: 1.1 }
            Ball { paint: "ink"; inked: false; at: [0.045, 0.005, 0.402]; size: 0.014 }
            Tube {
                paint: "ivory"; at: [0.065, -0.08, 0.35]; copies: 3; stepAt: [0.014, -0.004, -0.07]
                path: [[0, 0, 0, 0.016], [0, -0.06, 0, 0.002]]
            }
            Tube {
                paint: "ivory"
                path: [[0.09, 0.1, -0.02, 0.05], [0.15, 0.19, -0.15, 0.04], [0.17, 0.24, -0.3, 0.024],
                       [0.14, 0.36, -0.38, 0.002]]
            }
            Tube {
                paint: "hair"; at: [0.13, -0.02, -0.02]; flat: 0.5; copies: 3; stepTurn: [0, 0, -28]
                path: [[0, 0, 0, 0.05], [0.08, 0.02, -0.07, 0.04], [0.16, 0.05, -0.18, 0.002]]
            }
        }
    }
    Shape {
        joint: "body"
        Ball {
            paint: "belly"; at: [0, 1.02, 0.66]; turn: [20, 0, 0]; size: [0.16, 0.075, 0.105]; copies: 4
            stepAt: [0, 0.095, 0.04]; stepSize: [-0.012, 0, 0]
        }
        Tube {
            paint: "hair"; at: [0, 1.56, 0.55]; flat: 0.4; wide: [0, 1, 0]; copies: 3; stepAt: [0, -0.13, -0.085]
            path: [[0, 0, 0.03, 0.06], [0, 0.1, -0.13, 0.002]]
        }
        WebbedWing { paired: true; web: "hair"; bones: "coat"; at: [0.2, 1.08, 0.26]; turn: [0, 16, 10]; size: 1.15 }
    }
    Shape {
        joint: "tail"
        Tube {
            paint: "coat"
            path: [[0, -0.1, 0.08, 0.18], [0, -0.22, -0.24, 0.125], [0, -0.14, -0.52, 0.075], [0, 0.16, -0.62, 0.03]]
        }
        Plate {
            paint: "hair"; at: [0, 0.12, -0.62]; turn: [0, 60, 0]; thickness: 0.025; symmetric: true
            outline: [[0, 0.02, 1], [0.12, 0, 1], [0, 0.28, 1]]
        }
        Tube {
            paint: "hair"; at: [0, 0.02, -0.05]; flat: 0.4; wide: [0, 0, 1]; copies: 3; stepAt: [0, -0.07, -0.14]
            path: [[0, 0, 0, 0.06], [0, 0.15, -0.05, 0.002]]
        }
    }
}
