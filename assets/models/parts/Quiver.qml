import Companion.Sculpt

Shape {
    joint: "chest"; at: [0.03, 1.22, -0.17]; turn: [0, 0, -32]

    Lathe {
        paint: "leather"; lining: "under"; edge: "trim"
        profile: [[-0.23, 0.001], [-0.21, 0.042], [0, 0.05], [0.22, 0.056]]
    }
    Feather {
        paint: "ivory"; at: [-0.025, 0.2, 0]; turn: [0, 0, 8]; size: [0.2, 0.22, 0.5]; copies: 3; stepAt: [0.025, 0, 0]
        stepTurn: [0, 0, -9]
    }
}
