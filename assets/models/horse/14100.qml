// Frost Wolf.
import "../parts"

Wolf {
    coat: "#98d0f4"
    belly: "#ffffff"
    hair: "#4c90dc"
    cloth: "#3844a0"
    trim: "#e0ecff"
    eyes: "#50f0ff"
}
