// Moonlit Stag.
import "../parts"

Stag {
    coat: "#bcc8e4"
    belly: "#ffffff"
    hair: "#78d4ff"
    cloth: "#4840a8"
    trim: "#e0ecff"
    eyes: "#58a8f8"
}
