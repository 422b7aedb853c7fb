import Companion.Sculpt

Shaft {
    Plate {
        paired: true; paint: "armour"; tip: "steel"; thickness: 0.022; centre: [0.13, 0.5, 0]
        outline: [[0.01, 0.45, 1], [0.08, 0.43], [0.12, 0.33, 1], [0.205, 0.42], [0.21, 0.58], [0.12, 0.69, 1],
                  [0.08, 0.58], [0.01, 0.55, 1]]
    }
    Tube { paint: "trim"; path: [[0, 0.42, 0, 0.03], [0, 0.58, 0, 0.03], [0, 0.74, 0, 0.003]] }
    Jewel { at: [0, 0.5, 0.028] }
}
