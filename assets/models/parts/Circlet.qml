import Companion.Sculpt

Shape {
    joint: "head"

    Lathe { paint: "trim"; lining: "trim"; turn: [-6, 0, 0]; profile: [[0.08, 0.222], [0.092, 0.224], [0.104, 0.218]] }
    Jewel { at: [0, 0.12, 0.218]; turn: [-18, 0, 0]; size: 0.85 }
    Shape {
        paired: true; at: [0.21, 0.08, 0.03]; turn: [0, 35, 0]
        Feather {
            paint: "trim"; turn: [0, 0, -20]; size: [0.26, 0.19, 0.5]; copies: 3; stepTurn: [0, 0, -26]
            stepSize: [0, -0.03, 0]
        }
    }
}
