// The Night costume, for a man.
import "../parts"

Hero {
    boots: "armour"
    gloves: "armour"
    elven: true
    skin: "#f4dcdc"
    hair: "#544878"
    eyes: "#f04878"
    armour: "#6a608c"
    cloth: "#40345c"
    accent: "#8c38d8"
    leather: "#5e5278"
    trim: "#cfc4ea"
    gem: "#e45cff"
    stern: true

    SpikyHair {}
    Horns {}
    PlateArmour { spiked: true }
    Scythe {}
}
