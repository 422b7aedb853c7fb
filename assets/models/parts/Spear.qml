import Companion.Sculpt

Shaft {
    Plate {
        paint: "steel"; thickness: 0.018; symmetric: true
        outline: [[0, 0.6, 1], [0.06, 0.7, 1], [0.03, 0.84], [0, 0.98, 1]]
    }
    Tube { paired: true; paint: "trim"; path: [[0, 0.6, 0, 0.02], [0.075, 0.61, 0, 0.016], [0.11, 0.71, 0, 0.002]] }
    Tube {
        paint: "accent"; copies: 3; stepTurn: [0, 120, 0]
        path: [[0, 0.55, 0.01, 0.014], [0, 0.49, 0.04, 0.026], [0, 0.37, 0.05, 0.003]]
    }
}
