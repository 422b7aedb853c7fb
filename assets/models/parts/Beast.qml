// A saddled animal on four legs, which rears for its flourish.
// Joints: body and haunches (in the figure's space), head and tail (from their roots), foreleg and shin
// (the left ones, hanging from the joint).
import QtQuick
import QtQuick3D
import Companion.Sculpt

Figure {
    id: beast

    // The height of the middle of the trunk, and how thick it is.
    property real back: 1.05
    property real bulk: 1
    property vector3d headAt
    property real headSize: 1
    // Lifts a forefoot at rest.
    property bool prancing: false
    readonly property real shoulder: back - 0.05
    readonly property alias spine: spine

    stature: 1.36

    Shape {
        joint: "body"; at: [0, beast.back, 0]; size: [beast.bulk, beast.bulk, 1]
        Tube { paint: "coat"; path: [[0, 0.02, -0.4, 0.285], [0, 0, -0.05, 0.275], [0, 0.01, 0.36, 0.305]] }
        Saddle {}
    }

    limbs: Node {
        z: -0.16

        Limb { owner: beast; joint: "haunches" }
        Limb {
            owner: beast; joint: "body"
            pivot: Qt.vector3d(0, beast.back, -0.42); position: pivot
            eulerRotation.x: -24 * beast.flourish

            SpineBone { id: spine; wearer: beast; y: beast.back + 0.3 }
            Limb {
                owner: beast; joint: "head"
                position: beast.headAt
                scale: Qt.vector3d(1, 1, 1).times(beast.headSize)
                eulerRotation: beast.pose(Qt.vector3d(0, 12, 0), Qt.vector3d(4, 24, -8))
            }
            Limb {
                owner: beast; joint: "tail"
                position: Qt.vector3d(0, beast.back + 0.16 * beast.bulk, -0.6)
                eulerRotation: beast.pose(Qt.vector3d(0, -18, 0), Qt.vector3d(35, 10, 0))
            }
            Limb {
                owner: beast; joint: "foreleg"
                position: Qt.vector3d(0.175 * beast.bulk, beast.shoulder, 0.38)
                eulerRotation.x: 5 - 50 * beast.flourish
                Limb {
                    owner: beast; joint: "shin"; y: -0.48 * beast.shoulder; eulerRotation.x: -5 + 80 * beast.flourish
                }
            }
            Limb {
                owner: beast; joint: "foreleg"; mirrored: true
                position: Qt.vector3d(-0.175 * beast.bulk, beast.shoulder, 0.38)
                eulerRotation.x: (beast.prancing ? -58 : -14) - 20 * beast.flourish
                Limb {
                    owner: beast; joint: "shin"; mirrored: true
                    y: -0.48 * beast.shoulder
                    eulerRotation.x: beast.prancing ? 88 : 14 + 40 * beast.flourish
                }
            }
        }
    }
}
