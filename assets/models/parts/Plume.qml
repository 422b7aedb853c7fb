import Companion.Sculpt

Shape {
    joint: "head"; paint: "accent"; at: [0, 0.25, 0]; turn: [0, -40, 0]; copies: 3; stepTurn: [0, 26, 0]

    Tube {
        path: [[0, 0, 0.02, 0.018], [0, 0.085, -0.04, 0.042], [0, 0.06, -0.19, 0.05], [0, -0.1, -0.28, 0.036],
               [0, -0.28, -0.31, 0.003]]
    }
}
