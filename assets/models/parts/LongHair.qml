import Companion.Sculpt

ShortHair {
    Shape {
        turn: [0, 108, 0]; copies: 7; stepTurn: [0, 24, 0]; shade: 0.8; tip: "hair"
        Tube {
            flat: 0.5
            path: [[0, 0.08, 0.15, 0.04], [0, -0.1, 0.185, 0.058], [0, -0.3, 0.215, 0.064], [0, -0.48, 0.255, 0.046],
                   [0, -0.62, 0.24, 0.004]]
        }
    }
}
