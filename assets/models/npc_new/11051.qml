// Nyx, Night Blade.
import "../parts"

Hero {
    female: true
    sleeves: "skin"
    hair: "#b070f0"
    eyes: "#e858c8"
    under: "#565078"
    cloth: "#464062"
    accent: "#7c3ac8"
    leather: "#5e5278"
    trim: "#c8c4e0"
    gem: "#e070ff"

    ShortHair { crown: false }
    Hood {}
    Jerkin {}
    Dagger {}
    Dagger { joint: "offhand" }
}
