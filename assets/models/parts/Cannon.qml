// The lower leg and hoof, hanging from the knee.
import Companion.Sculpt

Shape {
    id: cannon

    property string sock
    property string hoof

    Tube {
        paint: "coat"; tip: cannon.sock
        path: [[0, 0, 0, 0.062], [0, -0.14, 0, 0.046], [0, -0.32, 0, 0.048], [0, -0.41, 0.01, 0.068]]
    }
    Lathe {
        paint: cannon.hoof
        profile: [[-0.52, 0.001, 0.001, 0.025], [-0.515, 0.084, 0.092, 0.025], [-0.47, 0.08, 0.086, 0.02],
                  [-0.42, 0.066, 0.07, 0.012]]
    }
}
