// Borin, Stonefist.
import "../parts"

Hero {
    stocky: true
    stern: true
    boots: "armour"
    gloves: "armour"
    sleeves: "skin"
    skin: "#f5c4a0"
    hair: "#dd7428"
    armour: "#cf9058"
    cloth: "#5a4a3c"
    accent: "#2f7060"
    gem: "#7dffb0"

    ShortHair { crown: false }
    Beard {}
    Helmet {}
    PlateArmour {}
    Hammer {}
}
