// The left leg in a tall boot.
import Companion.Sculpt

Shape {
    id: leg

    property string boot
    property real spread

    at: [0.082, 0.93, 0]
    turn: [0, 12, spread]

    Tube { path: [[0, 0, 0, 0.088], [0, -0.18, 0.008, 0.08], [0, -0.4, 0.016, 0.056], [0, -0.5, 0.005, 0.05]] }
    Shape {
        paint: leg.boot
        Lathe {
            lining: "under"; edge: "trim"
            profile: [[-0.87, 0.052, 0.058], [-0.77, 0.046, 0.05], [-0.6, 0.066, 0.07, -0.004],
                      [-0.5, 0.064, 0.067, 0.006], [-0.44, 0.074, 0.078, 0.012]]
        }
        Plate {
            at: [0, -0.44, 0.08]; thickness: 0.026; edge: "trim"; edgeWidth: 0.006; symmetric: true
            outline: [[0, -0.085, 1], [0.05, 0], [0, 0.075, 1]]
        }
        Shape {
            at: [0, -0.87, 0]; turn: [0, 6, -leg.spread]
            Tube { flat: 0.85; path: [[0, 0.005, -0.012, 0.058], [0, 0, 0.06, 0.058], [0, -0.02, 0.135, 0.036]] }
            Lathe { paint: "trim"; profile: [[0.045, 0.056, 0.064], [0.06, 0.058, 0.064], [0.075, 0.052, 0.058]] }
        }
    }
}
