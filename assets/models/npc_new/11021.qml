// Seraphine, Flame Weaver.
import "../parts"

Hero {
    female: true
    sleeves: "cloth"
    hair: "#ee4a2a"
    eyes: "#f0a020"
    cloth: "#b81e38"
    accent: "#5e1630"
    gem: "#ff8a28"

    LongHair {}
    Circlet {}
    Robe {}
    Staff {}
    Orb {}
}
