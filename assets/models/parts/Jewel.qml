// A gem in a setting, facing +z.
import Companion.Sculpt

Shape {
    Plate {
        paint: "trim"; thickness: 0.012; symmetric: true
        outline: [[0, -0.06, 1], [0.022, -0.026], [0.048, 0, 1], [0.022, 0.024], [0, 0.052, 1]]
    }
    Ball { paint: "gem"; at: [0, 0, 0.008]; size: [0.021, 0.026, 0.016] }
}
