import Companion.Sculpt

Shape {
    joint: "weapon"; turn: [0, 30, 0]

    Tube { paint: "under"; path: [[0, -0.07, 0, 0.015], [0, 0.06, 0, 0.015]] }
    Ball { paint: "gem"; at: [0, -0.085, 0]; size: 0.022 }
    Tube { paint: "trim"; path: [[-0.06, 0.09, 0, 0.006], [0, 0.065, 0, 0.02], [0.06, 0.045, 0, 0.006]] }
    Tube {
        paint: "steel"; tip: "gem"; flat: 0.25
        path: [[0, 0.08, 0, 0.028], [0.012, 0.2, 0, 0.04], [0, 0.33, 0, 0.034], [-0.06, 0.46, 0, 0.002]]
    }
}
