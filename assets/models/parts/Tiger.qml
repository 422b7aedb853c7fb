import Companion.Sculpt

Cat {
    Shape {
        joint: "head"
        Shape {
            paired: true
            Tube {
                paint: "belly"; at: [0.13, -0.06, 0.07]; flat: 0.6; copies: 3; stepTurn: [0, 0, -24]
                path: [[0, 0, 0, 0.07], [0.08, 0, -0.02, 0.055], [0.16, -0.02, -0.06, 0.003]]
            }
            Shape {
                size: [0.23, 0.2, 0.21]; paint: "hair"; inked: false
                Tube {
                    turn: [-28, 0, 0]; copies: 3; stepTurn: [-17, 0, 0]; wide: [0, 1, 0]; flat: 0.3
                    path: [[0, 0, 1, 0.06], [0.17, 0.04, 0.98, 0.05], [0.34, 0.1, 0.93, 0.005]]
                }
                Tube {
                    turn: [0, 0, 6]; copies: 2; stepTurn: [0, 0, 20]; wide: [0, 1, 0]; flat: 0.3
                    path: [[0.74, 0, 0.67, 0.005], [0.92, 0, 0.39, 0.075], [1, 0, -0.05, 0.02]]
                }
            }
        }
    }
    Shape {
        joint: "body"; paired: true
        Ruff { paint: "belly"; at: [0, 1.06, 0.56]; size: [0.95, 0.7, 0.95] }
        Stripe {
            at: [0, 0.86, -0.36]; turn: [0, 0, 28]; size: 0.308; copies: 2; stepAt: [0, 0, -0.12]; stepSize: -0.008
        }
        Stripe {
            at: [0, 1, 0.47]; turn: [-48, 0, 15]; size: 0.256; copies: 3; stepAt: [0, 0.08, 0.065]; stepSize: -0.02
        }
    }
    Stripe {
        joint: "foreleg"; at: [0.008, -0.08, 0]; turn: [90, -20, 0]; size: [0.16, 0.16, 0.22]; copies: 3
        stepAt: [0, -0.11, 0]; stepSize: [-0.024, -0.024, 0]
    }
    Shape {
        joint: "haunches"; paired: true
        Stripe {
            at: [0.175, 0.84, -0.42]; turn: [90, 0, 0]; size: [0.196, 0.25, 0.28]; copies: 3
            stepAt: [0.016, -0.12, 0.02]; stepSize: [-0.023, -0.03, 0]
        }
    }
    Shape {
        joint: "tail"; paint: "hair"; inked: false
        Ball { at: [0, 0.5, -0.46]; size: 0.054 }
        Ball { at: [0, 0.34, -0.38]; size: [0.05, 0.03, 0.05] }
        Ball { at: [0, 0.08, -0.38]; turn: [-25, 0, 0]; size: [0.05, 0.03, 0.05] }
        Ball { at: [0, -0.05, -0.2]; size: [0.052, 0.052, 0.03] }
    }
}
