// The swordswoman, a female lead.
import "../parts"

Hero {
    female: true
    boots: "armour"
    gloves: "armour"
    sleeves: "skin"
    hair: "#b5502a"
    eyes: "#35b58a"
    cloth: "#d2343e"
    accent: "#7c2238"

    Ponytail {}
    Circlet {}
    BattleDress { top: "cloth" }
    Sword { size: [0.72, 1.08, 1] }
}
