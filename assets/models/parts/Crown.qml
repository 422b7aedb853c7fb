import Companion.Sculpt

Shape {
    joint: "head"
    paint: "trim"

    Lathe { lining: "trim"; edge: "trim"; profile: [[0.23, 0.165], [0.19, 0.16], [0.155, 0.178]] }
    Shape {
        copies: 8; stepTurn: [0, 45, 0]
        Plate {
            at: [0, 0.22, 0.163]; turn: [12, 0, 0]; symmetric: true
            outline: [[0, -0.02], [0.062, 0, 1], [0.02, 0.04], [0, 0.105, 1]]
        }
        Ball { paint: "gem"; at: [0, 0.205, 0.17]; size: 0.017 }
    }
}
