// Forest Stag.
import "../parts"

Stag {
    coat: "#cc9656"
    hair: "#8a6440"
    cloth: "#348c4c"
}
