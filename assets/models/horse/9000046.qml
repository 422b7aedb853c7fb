// Twilight Unicorn.
import "../parts"

Unicorn {
    coat: "#9068dc"
    belly: "#dcccff"
    hair: "#78e4ff"
    cloth: "#302870"
    eyes: "#f068d0"
}
