// The Royal Guard costume, for a man.
import "../parts"

Hero {
    hair: "#7d4c28"
    boots: "armour"
    gloves: "armour"
    armour: "#5c8cf0"
    cloth: "#f0f2fa"
    accent: "#2846b4"
    gem: "#ff5a6a"

    ShortHair { crown: false }
    Helmet {}
    Plume { paint: "ivory" }
    PlateArmour {}
    Cape {}
    Spear {}
    Shield {}
}
