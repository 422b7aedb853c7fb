// Aldric, Shield of Dawn.
import "../parts"

Hero {
    boots: "armour"
    gloves: "armour"
    hair: "#f2cb6c"
    accent: "#2a4fb0"
    cloth: "#4a86e8"

    ShortHair {}
    Circlet {}
    PlateArmour {}
    Cape {}
    Sword {}
    Shield {}
}
