// Glacier Bear.
import "../parts"

Bear {
    coat: "#eef4fc"
    belly: "#d4e0f0"
    hair: "#b4cce8"
    cloth: "#3484dc"
    eyes: "#3d8fe0"
}
