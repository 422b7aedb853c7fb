// Fire Drake.
import "../parts"

Drake {
    coat: "#d4382c"
    belly: "#ffd488"
    hair: "#ff9a38"
    cloth: "#403850"
    gem: "#ffb038"
}
