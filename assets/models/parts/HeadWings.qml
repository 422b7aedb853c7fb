import Companion.Sculpt

Shape {
    joint: "head"; paired: true; paint: "ivory"; at: [0.205, 0.06, 0.02]; turn: [0, 28, 0]

    Feather {
        turn: [0, 0, -12]; size: [0.36, 0.28, 0.7]; copies: 4; stepTurn: [0, 0, -20]; stepSize: [0, -0.04, 0]
        stepAt: [0, 0, -0.004]
    }
    Ball { paint: "trim"; size: 0.032 }
}
