// Finn, Swift Arrow.
import "../parts"

Hero {
    sleeves: "ivory"
    hair: "#b07a3c"
    eyes: "#4aa858"
    cloth: "#3c8c44"
    accent: "#c8a050"
    under: "#5a5040"
    gem: "#b8f060"

    ShortHair { crown: false }
    Hood {}
    Jerkin { top: "leather" }
    Quiver {}
    Bow {}
}
