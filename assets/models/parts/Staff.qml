import Companion.Sculpt

Shaft {
    Ball { paint: "gem"; tip: "light"; at: [0, 0.76, 0]; size: 0.068 }
    Tube {
        paired: true; paint: "trim"
        path: [[0, 0.58, 0, 0.022], [0.09, 0.66, 0, 0.022], [0.12, 0.77, 0, 0.018], [0.05, 0.91, 0, 0.003]]
    }
    Feather { paired: true; paint: "trim"; at: [0.02, 0.6, 0]; turn: [0, 0, -68]; size: [0.25, 0.17, 0.6] }
}
