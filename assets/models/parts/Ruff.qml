// Long fur hanging from a throat.
import Companion.Sculpt

Shape {
    turn: [0, -64, 0]

    Shape {
        copies: 5; stepTurn: [0, 32, 0]
        Tube { flat: 0.6; path: [[0, 0.08, 0.1, 0.06], [0, -0.06, 0.19, 0.082], [0, -0.28, 0.21, 0.004]] }
    }
}
