// Draws one layer of the scene over whatever lies beneath. The figures' material brings its own lighting.
import QtQuick
import QtQuick3D

View3D {
    id: view

    required property vector3d eye
    required property real pitch
    required property real fieldOfView
    readonly property alias models: models

    transformOrigin: Item.TopLeft
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    Node { id: models }
    PerspectiveCamera {
        position: view.eye
        eulerRotation: Qt.vector3d(-view.pitch, 180, 0)
        fieldOfView: view.fieldOfView
        clipNear: 3
        clipFar: 9
    }
}
