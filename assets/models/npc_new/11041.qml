// Liora, Voice of Spring.
import "../parts"

Hero {
    female: true
    elven: true
    sleeves: "cloth"
    hair: "#fad672"
    eyes: "#3cba6a"
    cloth: "#f4f6ec"
    accent: "#3fa860"
    gem: "#8dffa8"

    LongHair {}
    HeadWings {}
    Robe {}
    Staff {}
}
