// The Sun costume, for a man.
import "../parts"

Hero {
    boots: "armour"
    gloves: "armour"
    hair: "#ffe9a8"
    eyes: "#f0a828"
    armour: "#ffe7a0"
    cloth: "#ffffff"
    accent: "#fff6e0"
    under: "#c8a868"
    trim: "#ffbc38"
    gem: "#ff9a3c"
    sleeves: "ivory"
    legs: "ivory"

    ShortHair {}
    Crown {}
    Sunburst {}
    PlateArmour { top: "ivory" }
    Cape {}
    Sword {}
}
