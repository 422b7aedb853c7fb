// Royal Guard: white feathers.
import "../parts"

Wings {
    cloth: "#ffffff"
    accent: "#b4ccf5"

    FeatheredWing { joint: "wing" }
}
