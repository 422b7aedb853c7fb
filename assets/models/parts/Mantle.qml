// A short cape over the shoulders, pinned with a jewel.
import Companion.Sculpt

Shape {
    joint: "chest"; paint: "accent"

    Lathe {
        only: "male"; from: 14; to: 346; lining: "under"; edge: "trim"; folds: 6; foldDepth: 0; scallop: 0.035
        profile: [[1.44, 0.075], [1.415, 0.21, 0.128], [1.36, 0.285, 0.155], [1.3, 0.31, 0.165]]
    }
    Lathe {
        only: "female"; from: 14; to: 346; lining: "under"; edge: "trim"; folds: 6; foldDepth: 0; scallop: 0.03
        profile: [[1.44, 0.07], [1.41, 0.18, 0.115], [1.36, 0.246, 0.145], [1.315, 0.266, 0.158]]
    }
    Jewel { at: [0, 1.345, 0.142]; turn: [-18, 0, 0] }
}
