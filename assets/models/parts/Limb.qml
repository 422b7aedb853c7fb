// A rigid piece of a figure, made of the shapes that name its joint.
import QtQuick3D
import Companion.Sculpt

Model {
    required property var owner
    property alias joint: mesh.joint
    property alias mirrored: mesh.mirrored

    visible: !mesh.empty
    materials: [owner.material, owner.ink]
    geometry: mesh.empty ? null : mesh

    JointMesh { id: mesh; sculpture: owner.sculpture }
}
