// Text that hangs from its top left corner and is as high as it needs.
import Companion

Body {
    pivot: Widget.TopLeft
    align: Widget.TopLeft
    fit: Label.GrowDown
}
