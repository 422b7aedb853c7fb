// Dawn Unicorn.
import "../parts"

Unicorn {
    coat: "#fbf8ff"
    belly: "#ffe2e8"
    hair: "#ffb0cc"
    cloth: "#58a0f0"
    eyes: "#5890f0"
}
