// A long robe with a mantle and wide sleeves.
import Companion.Sculpt

Torso {
    belt: "accent"

    Shape {
        joint: "hips"
        Lathe {
            paint: "ivory"; lining: "under"; edge: "trim"; folds: 11; foldDepth: 0.035
            profile: [[1, 0.146, 0.112], [0.85, 0.19, 0.15], [0.5, 0.245, 0.2], [0.13, 0.3, 0.25]]
        }
        Lathe {
            paint: "cloth"; from: 24; to: 336; lining: "accent"; edge: "trim"; edgeWidth: 0.011; folds: 8
            foldDepth: 0.04; scallop: 0.04
            profile: [[1, 0.156, 0.12], [0.85, 0.208, 0.166], [0.52, 0.275, 0.226], [0.2, 0.345, 0.29, -0.01]]
        }
        Lathe {
            paint: "accent"; from: -15; to: 15; edge: "trim"; edgeWidth: 0.006; scallop: 0.05
            profile: [[1, 0.15, 0.124], [0.85, 0.2, 0.166], [0.48, 0.25, 0.22]]
        }
    }
    Mantle {}
    Lathe {
        joint: "forearm"; paint: "cloth"; lining: "accent"; edge: "trim"
        profile: [[0.03, 0.046], [-0.07, 0.068, 0.074, -0.012], [-0.19, 0.085, 0.115, -0.045]]
    }
}
