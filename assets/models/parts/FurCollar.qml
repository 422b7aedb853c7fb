import Companion.Sculpt

Shape {
    joint: "chest"; paint: "ivory"; at: [0, 1.42, 0]; size: [1.3, 1, 0.9]

    Shape {
        turn: [0, 26, 0]; copies: 12; stepTurn: [0, 28, 0]
        Tube { flat: 0.8; path: [[0, 0.02, 0.07, 0.03], [0, 0.005, 0.135, 0.046], [0, -0.07, 0.2, 0.004]] }
    }
}
