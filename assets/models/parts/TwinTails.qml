import Companion.Sculpt

ShortHair {
    Shape {
        paired: true; at: [0.165, 0.14, -0.06]
        Ball { paint: "accent"; size: 0.046 }
        Tube {
            copies: 2; stepTurn: [0, 35, 0]; stepSize: [0, -0.14, 0]
            path: [[0, 0, 0, 0.03], [0.07, 0.035, -0.01, 0.048], [0.13, -0.08, -0.03, 0.06], [0.115, -0.3, -0.05, 0.05],
                   [0.17, -0.52, -0.07, 0.003]]
        }
    }
}
