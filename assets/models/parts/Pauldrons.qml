import Companion.Sculpt

Shape {
    id: pauldrons

    property bool spiked: false

    joint: "arm"; paint: "armour"

    Shape {
        at: [0.012, 0.005, 0]; turn: [0, 0, -12]
        Lathe {
            copies: 2; stepAt: [0.004, -0.052, 0]; stepSize: -0.14; lining: "under"; edge: "trim"; edgeWidth: 0.009
            profile: [[0.085, 0.001], [0.07, 0.056], [0.025, 0.096], [-0.03, 0.114]]
        }
        Tube {
            shown: pauldrons.spiked; paint: "trim"; copies: 2; stepTurn: [0, 0, -42]; stepSize: -0.12
            path: [[0.02, 0.06, 0, 0.03], [0.05, 0.13, 0, 0.018], [0.05, 0.2, 0, 0.002]]
        }
    }
}
