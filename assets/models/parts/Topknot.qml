import Companion.Sculpt

ShortHair {
    Ball { at: [0, 0.28, -0.04]; size: [0.075, 0.07, 0.075] }
    Lathe { paint: "trim"; at: [0, 0, -0.04]; profile: [[0.21, 0.072], [0.23, 0.078], [0.25, 0.072]] }
    Tube { paint: "trim"; path: [[-0.14, 0.26, -0.04, 0.005], [0.13, 0.31, -0.04, 0.009]] }
    Ball { paint: "gem"; at: [0.14, 0.312, -0.04]; size: 0.02 }
}
