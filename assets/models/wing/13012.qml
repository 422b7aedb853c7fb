// Sun: two pairs of golden wings.
import Companion.Sculpt
import "../parts"

Wings {
    cloth: "#fff2b8"
    accent: "#ffb424"

    Shape {
        joint: "wing"
        FeatheredWing { turn: [0, 0, 6] }
        FeatheredWing { at: [0, -0.12, -0.06]; turn: [0, 0, -58]; size: 0.72 }
    }
}
