// A scout's leathers: a crossed strap, a pouch, a scarf and split coat tails.
import Companion.Sculpt

Torso {
    Shape {
        joint: "chest"
        Tube {
            paint: "leather"; flat: 0.35
            path: [[-0.14, 1.4, 0.03, 0.024], [-0.09, 1.33, 0.122, 0.024], [0.01, 1.24, 0.146, 0.024],
                   [0.09, 1.12, 0.098, 0.024], [0.135, 1.06, 0.03, 0.024]]
        }
        Jewel { at: [-0.02, 1.268, 0.152]; size: 0.8 }
        Lathe {
            paint: "accent"; scallop: 0.03; from: -180; to: 180
            profile: [[1.47, 0.06], [1.455, 0.102], [1.415, 0.128, 0.122], [1.385, 0.125, 0.118]]
        }
        Tube {
            paint: "accent"; at: [0.04, 1.43, -0.1]; flat: 0.25; wide: [0, 1, 0]; copies: 2; stepTurn: [0, 10, -22]
            stepSize: -0.12
            path: [[0, 0, 0, 0.03], [0.14, -0.03, -0.1, 0.045], [0.28, -0.13, -0.13, 0.05], [0.44, -0.16, -0.16, 0.004]]
        }
    }
    Pauldrons { paint: "leather"; size: 0.82 }
    Shape {
        joint: "hips"
        Lathe {
            paint: "leather"; lining: "under"; folds: 8; foldDepth: 0.01; scallop: 0.02
            profile: [[1, 0.146, 0.112], [0.9, 0.185, 0.144], [0.77, 0.22, 0.16]]
        }
        Lathe {
            paired: true; paint: "cloth"; from: 14; to: 174; lining: "under"; edge: "trim"; folds: 2; foldDepth: 0.02
            scallop: 0.07
            profile: [[1, 0.152, 0.116], [0.88, 0.2, 0.155], [0.71, 0.255, 0.19]]
        }
        Ball { paint: "leather"; at: [-0.16, 0.94, 0.1]; turn: [0, -45, 0]; size: [0.052, 0.058, 0.036] }
    }
}
