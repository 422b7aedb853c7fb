// The Royal Guard costume, for a woman.
import "../parts"

Hero {
    female: true
    hair: "#b5502a"
    boots: "armour"
    gloves: "armour"
    armour: "#5c8cf0"
    cloth: "#f0f2fa"
    accent: "#2846b4"
    gem: "#ff5a6a"
    sleeves: "ivory"

    ShortHair { crown: false }
    Helmet {}
    Plume { paint: "ivory" }
    BattleDress {}
    Spear {}
    Shield {}
}
