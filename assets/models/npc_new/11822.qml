// The Forest Warden costume, for a woman.
import "../parts"

Hero {
    female: true
    hair: "#b5502a"
    eyes: "#4aa858"
    cloth: "#2c8c50"
    accent: "#a4d848"
    under: "#4c5638"
    gem: "#d8ff70"
    sleeves: "skin"

    ShortHair { crown: false }
    Hood {}
    HeadWings { paint: "accent" }
    Jerkin {}
    LeafSkirt {}
    Bow {}
}
