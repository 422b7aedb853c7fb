// The Frost costume, for a man.
import "../parts"

Hero {
    boots: "armour"
    gloves: "armour"
    hair: "#cfe6fa"
    armour: "#d4eeff"
    cloth: "#f2f8ff"
    accent: "#58b4f0"
    under: "#4a74b0"
    trim: "#a8dcff"
    gem: "#48d8ff"

    SpikyHair {}
    Circlet {}
    PlateArmour {}
    FurCollar {}
    Cape {}
    Sword { blade: "gem" }
}
