import Companion.Sculpt

Hoofed {
    bulk: 0.9
    headAt: Qt.vector3d(0, 1.72, 0.74)
    headSize: 1.02
    stature: 1.28
    socks: "coat"

    Shape {
        joint: "head"
        Ball { paint: "ink"; at: [0, -0.185, 0.415]; size: [0.05, 0.036, 0.03] }
        Feather {
            paired: true; paint: "belly"; tip: "coat"; at: [0.11, 0.06, -0.02]; turn: [0, 10, -66]
            size: [0.52, 0.25, 1.2]
        }
        Shape {
            paired: true; paint: "hair"; tip: "ivory"; at: [0.06, 0.13, 0.02]
            Tube {
                path: [[0, 0, 0, 0.03], [0.1, 0.14, -0.05, 0.027], [0.26, 0.26, -0.12, 0.023],
                       [0.33, 0.42, -0.14, 0.017], [0.27, 0.56, -0.1, 0.004]]
            }
            Tube {
                at: [0.05, 0.08, -0.02]; copies: 3; stepAt: [0.1, 0.085, -0.048]
                path: [[0, 0, 0, 0.02], [-0.01, 0.09, 0.07, 0.016], [-0.04, 0.2, 0.09, 0.003]]
            }
            Tube { path: [[0.28, 0.29, -0.125, 0.018], [0.39, 0.32, -0.16, 0.014], [0.46, 0.42, -0.17, 0.003]] }
        }
    }
    Shape {
        joint: "body"; paint: "belly"
        Ruff { at: [0, 1.5, 0.62]; size: 0.8; copies: 2; stepAt: [0, -0.13, -0.03] }
    }
    Shape {
        joint: "haunches"; paired: true; paint: "belly"; inked: false
        Ball { at: [0.302, 1.11, -0.36]; size: [0.012, 0.026, 0.026]; copies: 3; stepAt: [-0.004, -0.008, -0.075] }
        Ball { at: [0.316, 1.01, -0.39]; size: [0.012, 0.022, 0.022]; copies: 2; stepAt: [-0.003, -0.008, -0.08] }
    }
    Tube {
        joint: "tail"; paint: "coat"; tip: "belly"
        path: [[0, 0, 0, 0.04], [0, 0.07, -0.1, 0.07], [0, 0.22, -0.15, 0.004]]
    }
}
