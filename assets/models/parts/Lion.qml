import Companion.Sculpt

Cat {
    paws: "coat"

    Shape {
        joint: "head"; paint: "hair"
        Ball { at: [0, -0.03, -0.14]; size: [0.3, 0.32, 0.24]; shade: 0.8 }
        Shape {
            at: [0, -0.02, 0.02]; copies: 3; stepAt: [0, -0.025, -0.1]; stepTurn: [0, 0, 13]; stepSize: 0.09
            Shape {
                copies: 13; stepTurn: [0, 0, 27.7]; shade: 0.78; tip: "hair"
                Tube { flat: 0.65; path: [[0, 0.16, 0, 0.06], [0, 0.26, -0.04, 0.075], [0.02, 0.35, -0.16, 0.004]] }
            }
        }
        Shape {
            at: [0, 0, -0.22]; size: [0.75, 0.8, 1.2]; copies: 2; stepAt: [0, -0.02, -0.07]; stepTurn: [0, 0, 20]
            stepSize: [-0.35, -0.38, 0]
            Shape {
                copies: 9; stepTurn: [0, 0, 40]; shade: 0.78; tip: "hair"
                Tube { flat: 0.65; path: [[0, 0.26, 0.02, 0.09], [0, 0.33, -0.07, 0.1], [0.02, 0.32, -0.22, 0.004]] }
            }
        }
    }
    Tube {
        joint: "tail"; paint: "hair"
        path: [[0, 0.46, -0.44, 0.04], [0, 0.56, -0.5, 0.085], [0, 0.74, -0.54, 0.004]]
    }
}
