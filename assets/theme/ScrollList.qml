// A vertical scroll view with a slim bar that shows where the view stands.
import QtQuick as Quick
import Companion

ScrollView {
    id: view

    Quick.Rectangle {
        visible: view.shownShare < 0.999
        x: view.width - width
        y: view.height * view.passedShare
        z: 1
        width: 4
        height: view.height * view.shownShare
        radius: 2
        color: Theme.gold
        opacity: 0.55
    }
}
