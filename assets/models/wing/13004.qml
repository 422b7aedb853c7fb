// Forest Warden: the wings of a leaf-green butterfly.
import Companion.Sculpt
import "../parts"

Wings {
    cloth: "#e4ff9a"
    accent: "#2fb56a"
    gem: "#fff3a0"

    Shape {
        joint: "wing"; paint: "cloth"; tip: "accent"
        Plate {
            inked: false; edge: "trim"; centre: [0.25, 0.2, 0]
            outline: [[0, 0, 1], [0.45, 0.02], [0.72, 0.2], [0.78, 0.45], [0.88, 0.72, 1], [0.5, 0.62], [0.2, 0.36]]
        }
        Plate {
            inked: false; edge: "trim"; at: [0, 0, -0.02]; centre: [0.22, -0.14, 0]
            outline: [[0, 0, 1], [0.16, -0.34], [0.38, -0.52], [0.54, -0.72, 1], [0.58, -0.42], [0.62, -0.16],
                      [0.4, 0.02]]
        }
        Tube {
            paint: "trim"; inked: false; turn: [0, 0, 8]; size: 0.8; copies: 3; stepTurn: [0, 0, 13]; stepSize: 0.07
            path: [[0, 0, 0, 0.018], [0.4, 0.04, 0, 0.016], [0.8, 0.16, 0, 0.006]]
        }
        Tube {
            paint: "trim"; inked: false; at: [0, 0, -0.02]; turn: [0, 0, -46]; copies: 2; stepTurn: [0, 0, 24]
            stepSize: -0.15
            path: [[0, 0, 0, 0.014], [0.35, 0.02, 0, 0.014], [0.68, -0.03, 0, 0.005]]
        }
        Ball {
            paint: "gem"; at: [0.7, 0.48, 0]; size: [0.045, 0.045, 0.02]; copies: 3; stepAt: [-0.05, -0.16, 0]
            stepSize: [-0.008, -0.008, 0]
        }
        Ball { paint: "gem"; at: [0.48, -0.3, -0.02]; size: [0.042, 0.042, 0.02] }
    }
}
