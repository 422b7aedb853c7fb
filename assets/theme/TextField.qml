// A one-line text input in a sunken box.
import QtQuick as Quick
import Companion

Input {
    id: field

    property bool masked: false

    editor: editor
    height: 64

    Sprite { sprite: editor.activeFocus ? "field_focus" : "field"; width: field.width; height: field.height }

    Quick.TextInput {
        id: editor

        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        clip: true
        verticalAlignment: Quick.TextInput.AlignVCenter
        echoMode: field.masked ? Quick.TextInput.Password : Quick.TextInput.Normal
        color: Theme.text
        selectionColor: "#3f6fc0"
        selectByMouse: true
        font { family: Theme.inputFont; pixelSize: 25 }
    }
}
