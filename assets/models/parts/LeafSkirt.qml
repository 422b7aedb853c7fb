import Companion.Sculpt

Shape {
    joint: "hips"; at: [0, 1, 0]; size: [1, 1, 0.8]

    Shape {
        turn: [0, 20, 0]; copies: 9; stepTurn: [0, 40, 0]
        Feather { paint: "accent"; tip: "cloth"; at: [0, 0, 0.165]; turn: [152, 0, 0]; size: [0.62, 0.27, 0.8] }
    }
}
