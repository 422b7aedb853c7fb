// Ember Tiger.
import "../parts"

Tiger {
    coat: "#f58a28"
    belly: "#fff4e0"
    hair: "#3a2220"
    cloth: "#1f8078"
    eyes: "#a8e848"
}
