import Companion.Sculpt

Lathe {
    joint: "chest"; paint: "accent"; from: 104; to: 256; lining: "accent"; edge: "trim"; folds: 5; foldDepth: 0.13
    scallop: 0.04
    shade: 0.72; tip: "accent"
    profile: [[1.43, 0.1, 0.085], [1.37, 0.215, 0.145, -0.008], [1.1, 0.27, 0.19, -0.03], [0.7, 0.37, 0.25, -0.07],
              [0.3, 0.47, 0.3, -0.13]]
}
