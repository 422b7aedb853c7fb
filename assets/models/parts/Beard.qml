import Companion.Sculpt

Shape {
    property real length: 1

    joint: "head"
    paint: "hair"

    Shape {
        at: [0, -0.165, 0.01]; size: [1, length, 1]
        Shape {
            turn: [0, -60, 0]; copies: 5; stepTurn: [0, 30, 0]
            Tube { flat: 0.6; path: [[0, 0, 0.115, 0.036], [0, -0.05, 0.125, 0.044], [0, -0.15, 0.1, 0.004]] }
        }
        Tube { flat: 0.6; path: [[0, -0.02, 0.13, 0.04], [0, -0.1, 0.16, 0.046], [0, -0.22, 0.18, 0.004]] }
    }
    Tube {
        paired: true
        path: [[0.008, -0.117, 0.162, 0.01], [0.045, -0.126, 0.156, 0.016], [0.085, -0.16, 0.135, 0.003]]
    }
}
