// One row of the chat history, which hangs from its top left corner.
import Companion
import "chat"

Widget {
    ChatName { name: "Label_Name" }
    ChatBubble { id: bubble; name: "Sprite_Bg"; own: ownTail.active; posY: 4 }
    Sprite { name: "Sprite_TLeft"; sprite: "chat_tail"; active: false; posX: bubble.posX - 6; posY: -15; width: 8; height: 14 }
    Sprite {
        id: ownTail
        name: "Sprite_TRight"; sprite: "chat_tail_own"; active: false
        posX: bubble.posX + bubble.width + 6; posY: -15; width: 8; height: 14
    }
    Sprite { name: "Sprite_EmojiIcon"; atlas: "faces"; active: false; width: 31; height: 31 }
}
