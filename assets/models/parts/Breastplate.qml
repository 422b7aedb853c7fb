// Gold scrollwork and a jewel over the heart.
import Companion.Sculpt

Shape {
    joint: "chest"; paint: "trim"

    Jewel { at: [0, 1.275, 0.148]; turn: [-4, 0, 0]; size: 1.15 }
    Shape {
        paired: true; only: "male"
        Tube { path: [[0.02, 1.27, 0.142, 0.012], [0.09, 1.31, 0.122, 0.011], [0.15, 1.365, 0.06, 0.007]] }
        Tube {
            path: [[0, 1.2, 0.139, 0.008], [0.08, 1.16, 0.111, 0.008], [0.15, 1.19, 0.07, 0.008],
                   [0.177, 1.21, 0, 0.008]]
        }
    }
    Shape {
        paired: true; only: "female"
        Tube { path: [[0.02, 1.275, 0.146, 0.01], [0.075, 1.315, 0.11, 0.009], [0.13, 1.36, 0.05, 0.006]] }
        Tube {
            path: [[0, 1.215, 0.128, 0.007], [0.06, 1.18, 0.096, 0.007], [0.11, 1.19, 0.06, 0.007],
                   [0.134, 1.2, 0, 0.007]]
        }
    }
}
