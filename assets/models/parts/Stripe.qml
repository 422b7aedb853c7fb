// A pointed band that lies on a cylinder of radius 1 about the z axis, on its +x side.
import Companion.Sculpt

Tube {
    paint: "hair"; inked: false; wide: [0, 0, 1]; flat: 0.25
    path: [[0.5, 0.866, 0, 0.01], [0.82, 0.574, 0.03, 0.1], [0.985, 0.174, -0.02, 0.11], [0.94, -0.342, 0.03, 0.01]]
}
