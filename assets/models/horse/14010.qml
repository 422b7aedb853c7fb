// Grey Wolf.
import "../parts"

Wolf {
    coat: "#8c94a6"
    belly: "#eceef4"
    hair: "#5a6076"
    cloth: "#c0343c"
}
