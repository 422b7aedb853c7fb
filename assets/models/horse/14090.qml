// Midnight Charger.
import "../parts"

Horse {
    coat: "#403e54"
    belly: "#74708c"
    hair: "#d8dcf0"
    cloth: "#c42c3c"
    hooves: "trim"
    eyes: "#f0b030"
}
