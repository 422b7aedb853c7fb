import Companion
import "../theme"

Widget {
    Sprite { name: "Sprite_Bg"; sprite: "band"; width: 640; height: 40 }
    Body { name: "Label_Notice"; pivot: Widget.Left; fontSize: 23; color: Theme.cream }
}
