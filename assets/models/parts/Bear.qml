import Companion.Sculpt

Pawed {
    bulk: 1.38
    paws: "hair"
    headAt: Qt.vector3d(0, 1.2, 0.82)
    headSize: 1.22
    eyes: "#7a4420"

    Shape {
        joint: "head"; paint: "coat"
        Ball { size: [0.24, 0.215, 0.22] }
        Tube { paint: "belly"; flat: 0.85; path: [[0, -0.05, 0.13, 0.115], [0, -0.06, 0.25, 0.088]] }
        Ball { paint: "ink"; at: [0, -0.025, 0.315]; size: [0.048, 0.034, 0.028] }
        Shape {
            paired: true
            Tube {
                paint: "ink"; inked: false
                path: [[0, -0.05, 0.326, 0.005], [0.012, -0.09, 0.318, 0.005], [0.065, -0.095, 0.28, 0.004]]
            }
            BeastEye { at: [0.105, 0.06, 0.187]; turn: [-16, 27, 0]; size: 0.75 }
            Ball { at: [0.165, 0.185, -0.02]; size: [0.075, 0.075, 0.04] }
            Ball { paint: "belly"; inked: false; at: [0.167, 0.188, 0.006]; size: [0.042, 0.042, 0.02] }
            Tube {
                at: [0.14, -0.05, 0.03]; flat: 0.6; copies: 3; stepTurn: [0, 0, -25]
                path: [[0, 0, 0, 0.08], [0.08, -0.01, -0.03, 0.06], [0.15, -0.04, -0.08, 0.003]]
            }
        }
        Jewel { at: [0, 0.16, 0.15]; turn: [-45, 0, 0]; size: 1.2 }
    }
    Ball { joint: "body"; paint: "coat"; at: [0, 1.08, 0.42]; size: [0.32, 0.28, 0.27] }
    Ball { joint: "tail"; paint: "coat"; at: [0, -0.05, -0.08]; size: 0.1 }
}
