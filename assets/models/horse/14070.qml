// Chestnut Courser.
import "../parts"

Horse {
    coat: "#b4622e"
    hair: "#54301e"
}
