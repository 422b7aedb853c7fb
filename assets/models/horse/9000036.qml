// Obsidian Lion.
import "../parts"

Lion {
    coat: "#4a465c"
    belly: "#88829c"
    hair: "#7840c0"
    cloth: "#b02848"
    gem: "#ff6ae0"
}
