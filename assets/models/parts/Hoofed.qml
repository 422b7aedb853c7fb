// The frame of horses and deer.
import Companion.Sculpt

Beast {
    id: hoofed

    property string socks: "belly"
    property string hooves: "under"

    headAt: Qt.vector3d(0, 1.76, 0.76)
    headSize: 1.14
    prancing: true
    eyes: "#7a4420"

    Tube {
        joint: "body"; paint: "coat"; wide: [0, 0, 1]; flat: 0.82
        path: [[0, 1.12, 0.38, 0.27], [0, 1.42, 0.54, 0.2], [0, 1.72, 0.7, 0.15]]
    }
    Tube {
        joint: "foreleg"; paint: "coat"
        path: [[0, 0, 0, 0.145], [0, -0.22, 0, 0.098], [0, -0.42, 0, 0.062], [0, -0.48, 0, 0.066]]
    }
    Cannon { joint: "shin"; sock: hoofed.socks; hoof: hoofed.hooves }
    Shape {
        joint: "haunches"; paired: true; paint: "coat"; at: [0.165 * hoofed.bulk, 0, 0]
        Tube {
            wide: [0, 0, 1]; flat: 0.72
            path: [[0, 1.04, -0.42, 0.235], [0.02, 0.78, -0.42, 0.16], [0.02, 0.58, -0.55, 0.082],
                   [0.02, 0.52, -0.58, 0.078]]
        }
        Cannon { at: [0.02, 0.52, -0.58]; sock: hoofed.socks; hoof: hoofed.hooves }
    }
    Shape {
        joint: "head"; paint: "coat"
        Tube { wide: [0, 1, 0]; flat: 0.88; path: [[0, 0, 0, 0.16], [0, -0.07, 0.13, 0.14], [0, -0.17, 0.28, 0.095]] }
        Ball { paint: "belly"; at: [0, -0.2, 0.325]; turn: [35, 0, 0]; size: [0.092, 0.094, 0.105] }
        Shape {
            paired: true
            Ball { paint: "ink"; inked: false; at: [0.045, -0.185, 0.405]; size: [0.014, 0.02, 0.014] }
            BeastEye { at: [0.112, 0.02, 0.105]; turn: [-14, 60, 0] }
            Shape {
                at: [0.085, 0.12, -0.03]; turn: [0, 25, -16]
                Tube { flat: 0.6; path: [[0, 0, 0, 0.034], [0, 0.08, 0, 0.046], [0, 0.19, 0, 0.004]] }
                Feather {
                    paint: "blush"; shade: 0.8; inked: false; at: [0, 0.02, 0.027]; turn: [-6, 0, 0]
                    size: [0.22, 0.14, 0.4]
                }
            }
        }
    }
}
