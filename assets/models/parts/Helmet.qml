// An open helmet with cheek guards; wings, horns or a plume are added to it.
import Companion.Sculpt

Shape {
    joint: "head"
    paint: "armour"

    Lathe { edge: "trim"; edgeWidth: 0.013; profile: [[0.26, 0.001], [0.232, 0.1], [0.16, 0.18], [0.075, 0.212]] }
    Lathe {
        from: 62; to: 298; lining: "under"; edge: "trim"
        profile: [[0.08, 0.208], [-0.03, 0.208], [-0.11, 0.198], [-0.16, 0.215]]
    }
    Tube {
        paint: "trim"
        path: [[0, 0.09, 0.212, 0.014], [0, 0.19, 0.162, 0.016], [0, 0.262, 0, 0.018], [0, 0.19, -0.162, 0.016],
               [0, 0.09, -0.212, 0.012]]
    }
    Jewel { at: [0, 0.105, 0.218]; turn: [-14, 0, 0]; size: 1.15 }
}
