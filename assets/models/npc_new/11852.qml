// The Phoenix costume, for a woman.
import "../parts"

Hero {
    female: true
    hair: "#b5502a"
    eyes: "#f0a020"
    cloth: "#cc2230"
    accent: "#ff8424"
    under: "#6a2030"
    gem: "#ffd848"
    sleeves: "skin"
    gloves: "accent"

    Topknot {}
    Crest {}
    Gown {}
    Staff { turn: [0, 30, -7] }
    Orb {}
}
