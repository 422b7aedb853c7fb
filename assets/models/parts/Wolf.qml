import Companion.Sculpt

Pawed {
    bulk: 0.96

    Shape {
        joint: "head"; paint: "coat"
        Ball { size: [0.2, 0.18, 0.2] }
        Tube { path: [[0, -0.01, 0.1, 0.11], [0, -0.04, 0.24, 0.074], [0, -0.045, 0.34, 0.056]] }
        Tube {
            paint: "belly"; flat: 0.65
            path: [[0, -0.1, 0.06, 0.13], [0, -0.105, 0.21, 0.08], [0, -0.1, 0.32, 0.05]]
        }
        Ball { paint: "ink"; at: [0, -0.02, 0.385]; size: [0.036, 0.028, 0.028] }
        Shape {
            paired: true
            BeastEye { fierce: true; at: [0.1, 0.058, 0.158]; turn: [-16, 36, 6] }
            Tube { paint: "ivory"; path: [[0.052, -0.085, 0.3, 0.012], [0.056, -0.135, 0.3, 0.002]] }
            Shape {
                at: [0.11, 0.12, -0.02]; turn: [0, 18, -14]
                Tube { paint: "hair"; flat: 0.5; path: [[0, 0, 0, 0.075], [0, 0.1, 0, 0.06], [0, 0.23, 0, 0.004]] }
                Feather {
                    paint: "belly"; inked: false; at: [0, 0.01, 0.04]; turn: [-10, 0, 0]; size: [0.32, 0.17, 0.5]
                }
            }
            Tube {
                paint: "belly"; at: [0.1, -0.06, 0.05]; flat: 0.6; copies: 3; stepTurn: [0, 0, -26]
                path: [[0, 0, 0, 0.07], [0.1, 0.01, -0.04, 0.055], [0.2, 0, -0.12, 0.003]]
            }
        }
    }
    Shape {
        joint: "body"
        Ruff { paint: "belly"; at: [0, 1.1, 0.56]; size: [1.15, 0.9, 1] }
        Shape {
            paint: "hair"; at: [0, 1.28, 0.62]; copies: 3; stepAt: [0, -0.09, -0.1]
            Shape {
                turn: [0, 0, -70]; copies: 5; stepTurn: [0, 0, 35]
                Tube { flat: 0.6; path: [[0, 0.1, 0, 0.07], [0, 0.18, -0.1, 0.07], [0, 0.21, -0.27, 0.004]] }
            }
        }
    }
    Tube {
        joint: "tail"; paint: "hair"; tip: "belly"
        path: [[0, 0, 0, 0.05], [0, 0.04, -0.18, 0.1], [0, 0.2, -0.35, 0.13], [0, 0.42, -0.38, 0.085],
               [0, 0.58, -0.3, 0.004]]
    }
}
