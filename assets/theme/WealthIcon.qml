// The tile of an item or a currency. A WealthCount inside it shows the amount.
import Companion

Sprite {
    atlas: "items"
    width: 80
    height: width
}
