import Companion.Sculpt

Shaft {
    Shape {
        at: [0, 0.56, 0]; turn: [0, 0, 90]; copies: 2; stepTurn: [0, 0, 180]
        Lathe { paint: "steel"; edge: "trim"; edgeWidth: 0.014; profile: [[0, 0.075], [0.07, 0.078], [0.15, 0.105]] }
        Ball { paint: "steel"; at: [0, 0.15, 0]; size: [0.102, 0.025, 0.102] }
    }
    Jewel { at: [0, 0.56, 0.078]; size: 1.3 }
}
