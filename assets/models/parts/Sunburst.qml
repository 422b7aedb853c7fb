// A ring of rays behind the head.
import Companion.Sculpt

Shape {
    joint: "head"; paint: "trim"; at: [0, 0.05, -0.25]

    Lathe { turn: [90, 0, 0]; lining: "trim"; edge: "trim"; edgeWidth: 0.012; profile: [[0.004, 0.25], [0, 0.275]] }
    Shape {
        turn: [0, 0, -100]; copies: 9; stepTurn: [0, 0, 25]
        Plate { paint: "gem"; tip: "trim"; symmetric: true; outline: [[0, 0.27, 1], [0.026, 0.305, 1], [0, 0.4, 1]] }
    }
}
