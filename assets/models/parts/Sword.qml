import Companion.Sculpt

Shape {
    property string blade: "steel"

    joint: "weapon"; turn: [0, 30, 0]

    Tube { paint: "leather"; path: [[0, -0.09, 0, 0.016], [0, 0.07, 0, 0.016]] }
    Ball { paint: "trim"; at: [0, -0.105, 0]; size: 0.028 }
    Plate {
        paint: blade; thickness: 0.016; symmetric: true
        outline: [[0, 0.08, 1], [0.05, 0.08, 1], [0.038, 0.2, 1], [0.052, 0.66, 1], [0, 0.8, 1]]
    }
    Tube {
        paint: "gem"; inked: false; wide: [0, 0, 1]; flat: 0.5
        path: [[0, 0.12, 0, 0.02], [0, 0.4, 0, 0.02], [0, 0.6, 0, 0.01]]
    }
    Tube {
        paired: true; paint: "trim"
        path: [[0, 0.08, 0, 0.026], [0.07, 0.075, 0, 0.02], [0.12, 0.1, 0, 0.015], [0.135, 0.15, 0, 0.003]]
    }
    Jewel { copies: 2; stepTurn: [0, 180, 0]; at: [0, 0.09, 0.018]; stepAt: [0, 0, -0.036] }
}
