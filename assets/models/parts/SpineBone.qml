// Where wings attach. Its axes and its scale of a hundredth suit the placement that the avatar gives a wing.
import QtQuick3D

Node {
    required property var wearer

    objectName: "Bip01 Spine"
    rotation: Quaternion.fromEulerAngles(0, -90, -90)
    scale: Qt.vector3d(0.01, 0.01, 0.01)
}
