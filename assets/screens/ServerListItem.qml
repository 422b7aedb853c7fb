import Companion
import "../theme"

// One server entry by itself, with the level apart from the name. No screen of the login road shows it.
Widget {
    width: 292; height: 104

    Sprite { sprite: "card"; width: 292; height: 104 }
    Title { name: "Label_ServerName"; posY: 21; width: 262; fontSize: 27 }
    Body { name: "Label_UserName"; posX: -36; posY: -20; width: 190; fontSize: 23; align: Widget.Left }
    Body { name: "Label_Level"; posX: 96; posY: -20; width: 70; fontSize: 23 }
}
