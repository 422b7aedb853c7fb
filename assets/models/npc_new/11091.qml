// Kael, Dragon Knight.
import "../parts"

Hero {
    stern: true
    boots: "armour"
    gloves: "armour"
    hair: "#3a3040"
    eyes: "#f04830"
    armour: "#5c5a70"
    cloth: "#7c1824"
    accent: "#c42030"
    gem: "#ff4a38"

    ShortHair { crown: false }
    Helmet {}
    Horns {}
    PlateArmour { spiked: true }
    Cape {}
    Axe {}
}
