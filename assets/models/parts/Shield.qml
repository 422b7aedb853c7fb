import Companion.Sculpt

Shape {
    joint: "offhand"; at: [0.01, 0, 0.07]; turn: [0, 8, 0]

    Plate {
        paint: "cloth"; thickness: 0.036; edge: "trim"; edgeWidth: 0.016; symmetric: true
        outline: [[0, -0.28, 1], [0.125, -0.13], [0.17, 0.05], [0.17, 0.17, 1], [0.08, 0.185], [0, 0.23, 1]]
    }
    Feather {
        paired: true; paint: "trim"; at: [0.01, -0.02, 0.036]; turn: [0, 6, -35]; size: [0.22, 0.17, 0.5]; copies: 3
        stepTurn: [0, 0, -30]; stepSize: [0, -0.03, 0]
    }
    Jewel { at: [0, 0, 0.044]; size: [1.3, 1.9, 1.3] }
}
