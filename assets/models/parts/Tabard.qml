// A panel hanging from the belt, in front and behind.
import Companion.Sculpt

Shape {
    joint: "hips"; paint: "accent"; copies: 2; stepTurn: [0, 180, 0]

    Lathe {
        from: -26; to: 26; lining: "under"; edge: "trim"; scallop: 0.06
        profile: [[1, 0.15, 0.126], [0.86, 0.17, 0.178], [0.62, 0.2, 0.2]]
    }
}
