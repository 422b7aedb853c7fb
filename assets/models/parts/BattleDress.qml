// A corslet over a short pleated skirt with a long train.
import Companion.Sculpt

Torso {
    top: "armour"; belt: "accent"

    Pauldrons { size: 0.88 }
    Breastplate {}
    Shape {
        joint: "hips"
        Lathe {
            paint: "ivory"; lining: "under"; folds: 14; foldDepth: 0.05; scallop: 0.014
            profile: [[1, 0.146, 0.112], [0.88, 0.2, 0.158], [0.73, 0.25, 0.2]]
        }
        Lathe {
            paint: "cloth"; from: 36; to: 324; lining: "accent"; edge: "trim"; folds: 7; foldDepth: 0.05; scallop: 0.05
            profile: [[1, 0.158, 0.122], [0.88, 0.222, 0.18], [0.66, 0.3, 0.25, -0.03], [0.46, 0.35, 0.28, -0.08]]
        }
        Lathe {
            paired: true; paint: "armour"; from: 48; to: 132; lining: "under"; edge: "trim"; scallop: 0.05
            profile: [[1, 0.165, 0.13], [0.93, 0.218, 0.175], [0.87, 0.255, 0.2]]
        }
    }
}
