import Companion
import "../theme"

Widget {
    depth: Theme.floatDepth
    opacity: Math.min(1, (1 - drift.progress) * 5)
    tween: Tween { id: drift; moves: Tween.PositionY; from: 60; to: 220; seconds: 2; playsAtOnce: true }

    Sprite { sprite: "toast"; width: tips.width + 72; height: tips.height + 30 }
    Body { id: tips; name: "Label_tips"; fit: Label.Hug; maxWidth: 520; fontSize: 26; color: Theme.cream }
}
