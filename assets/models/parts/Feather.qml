// One unit long, from its quill up the y axis.
import Companion.Sculpt

Plate {
    thickness: 0.016
    centre: [0, 0.55, 0]
    outline: [[0, 0, 1], [0.1, 0.35], [0.115, 0.72], [0, 1, 1], [-0.1, 0.62]]
}
