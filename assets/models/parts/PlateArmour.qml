import Companion.Sculpt

Torso {
    property alias spiked: pauldrons.spiked

    top: "armour"

    Pauldrons { id: pauldrons }
    Breastplate {}
    Tabard {}
    Shape {
        joint: "hips"
        Lathe {
            paint: "cloth"; lining: "under"; edge: "trim"; folds: 10; foldDepth: 0.035
            profile: [[1, 0.15, 0.114], [0.87, 0.195, 0.148], [0.7, 0.235, 0.17]]
        }
        Lathe {
            paired: true; paint: "armour"; from: 38; to: 142; lining: "under"; edge: "trim"; scallop: 0.03; copies: 2
            stepAt: [0, 0.075, 0]; stepSize: [-0.03, 0, -0.03]
            profile: [[0.94, 0.185, 0.14], [0.87, 0.222, 0.17], [0.81, 0.25, 0.19]]
        }
    }
}
