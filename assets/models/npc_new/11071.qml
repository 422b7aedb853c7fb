// Orrin, Storm Sage.
import "../parts"

Hero {
    stern: true
    sleeves: "cloth"
    gloves: "skin"
    hair: "#eceef6"
    cloth: "#4a44b8"
    accent: "#7c9cf0"

    ShortHair {}
    Beard { length: 1.3 }
    WizardHat {}
    Robe {}
    Staff {}
    Orb {}
}
