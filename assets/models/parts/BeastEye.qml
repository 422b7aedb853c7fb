// The left eye, facing +z.
import Companion.Sculpt

Shape {
    property bool fierce: false

    inked: false

    Plate {
        paint: "ink"; thickness: 0.012
        outline: fierce ? [[-0.056, -0.022, 1], [0.012, -0.04], [0.062, 0.03, 1], [0, 0.028]]
                        : [[-0.05, -0.012], [0, -0.044], [0.055, 0], [0, 0.046]]
    }
    Ball { paint: "eyes"; at: [0.002, -0.005, 0.006]; size: [0.03, fierce ? 0.026 : 0.032, 0.013] }
    Ball { paint: "ink"; at: [0, -0.003, 0.012]; size: [0.014, 0.02, 0.01] }
    Ball { paint: "light"; at: [-0.01, 0.008, 0.02]; size: 0.008 }
}
