// A fan of feathers behind the head.
import Companion.Sculpt

Shape {
    joint: "head"; at: [0, 0.12, -0.06]

    Feather {
        paint: "accent"; tip: "gem"; turn: [-12, 0, -60]; size: [0.42, 0.31, 0.9]; copies: 7; stepTurn: [0, 0, 20]
    }
}
