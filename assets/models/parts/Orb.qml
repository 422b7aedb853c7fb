// A light that hovers over the left hand.
import Companion.Sculpt

Shape {
    joint: "offhand"; at: [0, 0.16, 0]

    Ball { paint: "gem"; tip: "light"; inked: false; size: 0.062 }
    Lathe {
        paint: "trim"; lining: "trim"; turn: [25, 0, 25]; copies: 2; stepTurn: [0, 0, -60]
        profile: [[-0.006, 0.098], [0.006, 0.098]]
    }
}
