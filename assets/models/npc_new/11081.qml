// Tamsin, Wild Huntress.
import "../parts"

Hero {
    female: true
    sleeves: "skin"
    legs: "skin"
    skin: "#e8b48c"
    hair: "#4a3230"
    eyes: "#d08a28"
    cloth: "#a87444"
    accent: "#2f9c94"
    gem: "#58f0d0"

    Braid {}
    Jerkin {}
    FurCollar {}
    Spear {}
}
