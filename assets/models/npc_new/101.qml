// The swordsman, a male lead.
import "../parts"

Hero {
    boots: "armour"
    gloves: "armour"
    sleeves: "cloth"
    hair: "#7d4c28"
    cloth: "#2f68d8"

    SpikyHair {}
    PlateArmour { top: "cloth" }
    Cape {}
    Sword {}
}
