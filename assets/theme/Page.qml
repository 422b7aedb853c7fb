// The root of a home screen that fills the canvas behind the header and the tab bar.
import Companion

Screen {
    Texture { sprite: "bg_home"; width: 640; height: 1136 }
}
