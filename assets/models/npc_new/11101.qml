// Isolde, Winter Queen.
import "../parts"

Hero {
    female: true
    sleeves: "skin"
    gloves: "ivory"
    skin: "#ffe8dc"
    hair: "#e4eafa"
    cloth: "#7cc4f4"
    accent: "#3c78d0"
    trim: "#e0ecff"
    gem: "#8cf0ff"

    LongHair {}
    Crown {}
    Gown {}
    FurCollar {}
    Staff { turn: [0, 30, -7] }
}
