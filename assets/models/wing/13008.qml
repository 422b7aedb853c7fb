// Night: a bat's wings.
import "../parts"

Wings {
    cloth: "#a04ae0"
    under: "#3a2c56"
    trim: "#d8d0ec"

    WebbedWing { joint: "wing" }
}
