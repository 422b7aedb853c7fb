// The trunk with a collar and a belt, which every outfit starts from.
import Companion.Sculpt

Shape {
    id: torso

    property string top: "cloth"
    property string belt: "leather"

    Shape {
        joint: "chest"; paint: torso.top
        Lathe {
            only: "male"
            profile: [[1, 0.142, 0.108], [1.1, 0.146, 0.11], [1.22, 0.182, 0.134, 0.008], [1.32, 0.196, 0.13, 0.004],
                      [1.39, 0.15, 0.092], [1.425, 0.05]]
        }
        Lathe {
            only: "female"
            profile: [[1, 0.128, 0.1], [1.09, 0.108, 0.086], [1.18, 0.126, 0.1, 0.006], [1.26, 0.154, 0.128, 0.02],
                      [1.33, 0.162, 0.106, 0.006], [1.39, 0.126, 0.078], [1.42, 0.05]]
        }
        Lathe {
            from: 28; to: 332; lining: "under"; edge: "trim"; edgeWidth: 0.006
            profile: [[1.39, 0.09, 0.085], [1.43, 0.078], [1.47, 0.092]]
        }
    }
    Shape {
        joint: "hips"
        Lathe {
            paint: torso.belt; edge: "trim"; edgeWidth: 0.005
            profile: [[1.07, 0.12, 0.095], [1.055, 0.152, 0.118], [0.99, 0.164, 0.127]]
        }
        Jewel { at: [0, 1.018, 0.13]; size: [1.25, 1, 1] }
    }
}
