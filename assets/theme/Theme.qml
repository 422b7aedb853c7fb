// The colours, faces and draw depths of every screen.
pragma Singleton
import QtQuick

QtObject {
    readonly property color text: "#e8eefa"
    readonly property color dimText: "#9db0cf"
    readonly property color gold: "#ffd76a"
    readonly property color cream: "#ffe0a3"
    readonly property color sky: "#8bbbf2"
    readonly property color good: "#7ee07a"
    readonly property color bad: "#ff7b6e"
    readonly property color ink: "#0a1226"

    readonly property string bodyFont: "Lato"
    readonly property string displayFont: "Linux Libertine O"
    // One face for both scripts, so that the line does not jump when Chinese is typed.
    readonly property string inputFont: "Noto Sans CJK SC"

    // Of two screens at one depth, the later opened lies on top.
    readonly property int pageDepth: 0
    readonly property int headerDepth: 10
    readonly property int chatDepth: 20
    readonly property int tabBarDepth: 30
    readonly property int popupDepth: 50
    readonly property int rewardDepth: 60
    readonly property int tipDepth: 70
    readonly property int alertDepth: 80
    readonly property int hostDepth: 90
    readonly property int floatDepth: 100
}
