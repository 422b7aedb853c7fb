// The Frost costume, for a woman.
import "../parts"

Hero {
    female: true
    boots: "armour"
    gloves: "armour"
    hair: "#cfe6fa"
    armour: "#d4eeff"
    cloth: "#f2f8ff"
    accent: "#58b4f0"
    under: "#4a74b0"
    trim: "#a8dcff"
    gem: "#48d8ff"
    sleeves: "ivory"
    legs: "ivory"

    TwinTails {}
    Circlet {}
    BattleDress {}
    FurCollar {}
    Sword { blade: "gem" }
}
