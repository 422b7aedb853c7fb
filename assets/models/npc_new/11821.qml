// The Forest Warden costume, for a man.
import "../parts"

Hero {
    hair: "#7d4c28"
    eyes: "#4aa858"
    cloth: "#2c8c50"
    accent: "#a4d848"
    under: "#4c5638"
    gem: "#d8ff70"

    ShortHair { crown: false }
    Hood {}
    HeadWings { paint: "accent" }
    Jerkin {}
    LeafSkirt {}
    Bow {}
}
