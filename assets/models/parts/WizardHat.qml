import Companion.Sculpt

Shape {
    joint: "head"; paint: "cloth"; at: [0, 0.125, -0.01]; turn: [-4, 0, 7]

    Lathe {
        lining: "accent"; edge: "trim"; folds: 5; foldDepth: 0.02; scallop: 0.012
        profile: [[0.035, 0.18], [0.002, 0.26], [-0.035, 0.34]]
    }
    Tube { path: [[0, 0.3, -0.06, 0.05], [0.06, 0.345, -0.1, 0.036], [0.15, 0.3, -0.13, 0.006]] }
    Lathe {
        profile: [[0.32, 0.042, 0.042, -0.062], [0.22, 0.09, 0.09, -0.03], [0.12, 0.15, 0.15, -0.008], [0.02, 0.195]]
    }
    Lathe { paint: "accent"; edge: "trim"; profile: [[0.03, 0.2], [0.06, 0.188], [0.09, 0.172]] }
    Jewel { at: [0, 0.065, 0.192]; turn: [-22, 0, 0] }
}
