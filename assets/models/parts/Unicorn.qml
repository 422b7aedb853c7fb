import Companion.Sculpt

Horse {
    hooves: "trim"

    Shape {
        joint: "head"; at: [0, 0.1, 0.11]; turn: [32, 0, 0]
        Tube { paint: "trim"; tip: "gem"; path: [[0, 0, 0, 0.04], [0, 0.38, 0, 0.003]] }
        Ball {
            paint: "trim"; at: [0, 0.05, 0]; turn: [0, 0, 18]; size: [0.046, 0.016, 0.046]; copies: 5
            stepAt: [0, 0.055, 0]; stepSize: [-0.006, -0.001, -0.006]
        }
    }
}
