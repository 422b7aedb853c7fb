// Snow Tiger.
import "../parts"

Tiger {
    coat: "#eef2fa"
    belly: "#ffffff"
    hair: "#384060"
    cloth: "#3470d8"
    eyes: "#50d0ff"
}
