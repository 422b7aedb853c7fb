// The pole of a long weapon, whose head goes at y = 0.66.
import Companion.Sculpt

Shape {
    joint: "weapon"; turn: [0, 30, 0]

    Tube { paint: "leather"; path: [[0, -0.86, 0, 0.014], [0, 0.62, 0, 0.017]] }
    Ball { paint: "trim"; at: [0, -0.87, 0]; size: [0.025, 0.045, 0.025]; copies: 2; stepAt: [0, 1.42, 0] }
}
