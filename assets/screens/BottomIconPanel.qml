import Companion
import "../theme"
import "home"

Screen {
    depth: Theme.tabBarDepth

    Sprite {
        sprite: "bar_bottom"
        blocksTaps: true
        posY: -510; width: 640; height: 116

        Grid {
            posY: -3
            centred: true; cellWidth: 127

            HomeTab { name: "Toggle_friend"; labelName: "Label_friend"; symbol: "tab_chat" }
            HomeTab { name: "Toggle_fun"; labelName: "Label_fun"; symbol: "tab_modes" }
            HomeTab { name: "Toggle_role"; labelName: "Label_role"; symbol: "tab_role"; value: true }
            HomeTab { name: "Toggle_activity"; labelName: "Label_activity"; symbol: "tab_events" }
            HomeTab { name: "Toggle_mall"; labelName: "Label_mall"; symbol: "tab_mall" }
        }
    }
}
