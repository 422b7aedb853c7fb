// Three tiers of feathers, from "cloth" at the arm to "accent" at the tips.
import Companion.Sculpt

Shape {
    component Tier: Shape {
        id: tier

        property real reach: 1

        Feather {
            at: [0.1, 0.04, 0]; turn: [0, 8, -176]; size: [0.52, 0.36 * tier.reach, 1]; copies: 5
            stepAt: [0.055, 0.06, 0]; stepTurn: [0, 0, 7]; stepSize: [0.01, 0.05 * tier.reach, 0]
        }
        Feather {
            at: [0.35, 0.34, 0]; turn: [0, 8, -139]; size: [0.58, 0.6 * tier.reach, 1]; copies: 6
            stepAt: [0.012, 0.022, 0]; stepTurn: [0, 0, 16]; stepSize: [0, -0.005, 0]
        }
    }

    Tier { paint: "cloth"; tip: "accent" }
    Shape {
        at: [0, 0, 0.018]; copies: 2; stepAt: [0, 0, -0.036]
        Tier { paint: "cloth"; tip: "accent"; reach: 0.64 }
    }
    Shape {
        at: [0, 0, 0.034]; copies: 2; stepAt: [0, 0, -0.068]
        Tier { paint: "cloth"; reach: 0.33 }
    }
    Tube {
        paint: "cloth"
        path: [[0, 0, 0, 0.045], [0.14, 0.11, 0, 0.055], [0.27, 0.3, 0, 0.055], [0.4, 0.45, 0, 0.048],
               [0.58, 0.56, 0, 0.004]]
    }
    Tube {
        paint: "trim"
        path: [[0.04, 0.09, 0, 0.012], [0.22, 0.33, 0, 0.018], [0.37, 0.49, 0, 0.018], [0.43, 0.64, 0, 0.003]]
    }
}
