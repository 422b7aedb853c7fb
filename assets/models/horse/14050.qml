// Golden Lion.
import "../parts"

Lion {
    coat: "#ecb858"
    belly: "#fff0cc"
    hair: "#b85c24"
    cloth: "#c02c38"
    eyes: "#8cd848"
}
