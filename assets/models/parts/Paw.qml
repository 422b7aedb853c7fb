// The lower leg and paw, hanging from the knee.
import Companion.Sculpt

Shape {
    id: paw

    property string toes

    Tube { paint: "coat"; tip: paw.toes; path: [[0, 0, 0, 0.09], [0, -0.18, 0, 0.078], [0, -0.32, 0.01, 0.086]] }
    Ball { paint: paw.toes; at: [0, -0.345, 0.04]; size: [0.105, 0.066, 0.125] }
    Shape {
        at: [-0.058, -0.365, 0.125]; copies: 3; stepAt: [0.058, 0, 0]
        Ball { paint: paw.toes; size: [0.036, 0.044, 0.055] }
        Tube { paint: "ivory"; path: [[0, 0, 0.04, 0.015], [0, -0.035, 0.085, 0.002]] }
    }
}
