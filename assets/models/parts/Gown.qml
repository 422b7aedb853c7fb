// A tiered ball gown with puffed sleeves and a bow.
import Companion.Sculpt

Torso {
    belt: "accent"

    Breastplate {}
    Shape {
        joint: "hips"
        Lathe {
            paint: "ivory"; lining: "under"; folds: 14; foldDepth: 0.04; scallop: 0.025
            profile: [[0.8, 0.2, 0.17], [0.45, 0.32, 0.28], [0.12, 0.39, 0.34]]
        }
        Lathe {
            paint: "cloth"; lining: "under"; edge: "trim"; folds: 9; foldDepth: 0.04; scallop: 0.08
            profile: [[1, 0.146, 0.112], [0.86, 0.23, 0.195], [0.6, 0.32, 0.28], [0.38, 0.37, 0.325]]
        }
        Lathe {
            paint: "accent"; from: 22; to: 338; lining: "under"; edge: "trim"; folds: 5; foldDepth: 0.04; scallop: 0.1
            profile: [[1, 0.156, 0.122], [0.9, 0.24, 0.205], [0.75, 0.315, 0.275]]
        }
        Plate {
            paired: true; paint: "ivory"; at: [0, 1.03, -0.135]; turn: [20, 15, 0]; thickness: 0.025
            outline: [[0, 0, 1], [0.15, -0.06], [0.17, 0.07]]
        }
    }
    Ball { joint: "arm"; paint: "accent"; at: [0.005, -0.015, 0]; size: [0.088, 0.082, 0.088] }
}
