// What tigers and lions share: a broad head and a long tail.
import Companion.Sculpt

Pawed {
    Shape {
        joint: "head"; paint: "coat"
        Ball { size: [0.23, 0.2, 0.21] }
        Tube { flat: 0.8; path: [[0, 0.03, 0.14, 0.07], [0, -0.02, 0.25, 0.056]] }
        Plate {
            paint: "#5a2a30"; at: [0, -0.03, 0.3]; thickness: 0.02; symmetric: true
            outline: [[0, -0.034], [0.046, 0.014], [0, 0.022]]
        }
        Ball { paint: "belly"; at: [0, -0.145, 0.185]; size: [0.075, 0.05, 0.08] }
        Shape {
            paired: true
            Ball { paint: "belly"; at: [0.055, -0.08, 0.225]; size: [0.072, 0.06, 0.075] }
            Tube { paint: "ivory"; path: [[0.06, -0.12, 0.255, 0.014], [0.06, -0.185, 0.255, 0.002]] }
            BeastEye { fierce: true; at: [0.108, 0.052, 0.177]; turn: [-14, 30, 4]; size: 1.08 }
            Ball { at: [0.16, 0.175, 0]; turn: [0, 15, 0]; size: [0.07, 0.075, 0.035] }
            Ball {
                paint: "belly"; inked: false; at: [0.163, 0.178, 0.022]; turn: [0, 15, 0]; size: [0.042, 0.046, 0.02]
            }
        }
    }
    Tube {
        joint: "tail"; paint: "coat"
        path: [[0, 0, 0, 0.05], [0, -0.05, -0.2, 0.046], [0, 0.08, -0.38, 0.044], [0, 0.34, -0.38, 0.044],
               [0, 0.5, -0.46, 0.044]]
    }
}
