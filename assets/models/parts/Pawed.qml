// The frame of wolves, great cats, bears and drakes.
import Companion.Sculpt

Beast {
    id: pawed

    property string paws: "belly"

    back: 0.84
    bulk: 1.08
    headAt: Qt.vector3d(0, 1.3, 0.74)
    headSize: 1.15
    stature: 1.5
    eyes: "#ffc93c"

    Tube {
        joint: "body"; paint: "coat"
        path: [[0, 0.9, 0.38, 0.27], [0, 1.08, 0.54, 0.23], [0, pawed.headAt.y - 0.05, pawed.headAt.z - 0.08, 0.19]]
    }
    Tube {
        joint: "foreleg"; paint: "coat"; size: [pawed.bulk, 1, pawed.bulk]
        path: [[-0.05, 0.08, 0, 0.16], [-0.005, -0.08, 0, 0.15], [0.01, -0.24, 0, 0.115], [0.01, -0.38, 0, 0.092]]
    }
    Paw { joint: "shin"; at: [0.01, 0, 0]; size: [pawed.bulk, 1, pawed.bulk]; toes: pawed.paws }
    Shape {
        joint: "haunches"; paired: true; paint: "coat"; size: [pawed.bulk, 1, 1]
        Tube {
            wide: [0, 0, 1]; flat: 0.72
            path: [[0.16, 0.84, -0.42, 0.25], [0.19, 0.6, -0.38, 0.19], [0.2, 0.42, -0.53, 0.11]]
        }
        Paw { at: [0.2, 0.41, -0.54]; toes: pawed.paws }
    }
}
