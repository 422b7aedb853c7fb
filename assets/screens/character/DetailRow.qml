// A name and a value. A name that is too long runs on over the rows below.
import Companion
import "../../theme"

Widget {
    width: 456; height: 38

    Paragraph { name: "Label_propName"; posX: -228; posY: 14; width: 444 - value.width; fontSize: 22 }
    Body { id: value; name: "Label_propValue"; pivot: Widget.Right; posX: 228; maxWidth: 270; fontSize: 22; bold: true; color: Theme.good }
}
