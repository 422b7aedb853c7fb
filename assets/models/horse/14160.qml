// Storm Drake.
import "../parts"

Drake {
    coat: "#3c6cdc"
    belly: "#d4ecff"
    hair: "#6cdcff"
    cloth: "#ececf8"
}
