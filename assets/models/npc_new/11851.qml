// The Phoenix costume, for a man.
import "../parts"

Hero {
    hair: "#7d4c28"
    eyes: "#f0a020"
    cloth: "#cc2230"
    accent: "#ff8424"
    under: "#6a2030"
    gem: "#ffd848"
    sleeves: "cloth"

    Topknot {}
    Crest {}
    Robe {}
    Sword { blade: "gem" }
    Orb {}
}
