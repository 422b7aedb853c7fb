// Mountain Bear.
import "../parts"

Bear {
    coat: "#8a5632"
    belly: "#e0bc8c"
    hair: "#5c3822"
    cloth: "#348c4c"
    leather: "#50342a"
}
