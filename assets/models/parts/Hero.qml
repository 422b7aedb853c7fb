// A man or woman in boots and sleeves, posed to hold a weapon. Hair, clothes and arms are added as shapes.
// Joints: hips and chest (in the figure's space), head (from its middle), arm and forearm (the left ones,
// hanging from the joint), weapon and offhand (from the grip, y up).
import QtQuick
import Companion.Sculpt

Figure {
    id: hero

    property bool female: false
    property alias stern: face.stern
    property alias elven: face.elven
    property string sleeves: "under"
    property string gloves: "leather"
    property string legs: "under"
    property string boots: "leather"
    // The left hand rests on the hip unless it holds something.
    readonly property bool twoHanded: offhand.visible
    readonly property alias spine: spine
    // Broadens the whole figure and shortens it.
    property bool stocky: false
    readonly property real build: female ? 0.86 : 1
    readonly property vector3d armScale: Qt.vector3d(1, 1, 1).times(1.05 * build)

    traits: [female ? "female" : "male"]

    Face { id: face; female: hero.female }
    Shape {
        joint: "chest"
        Tube { paint: "skin"; shade: 0.86; path: [[0, 1.36, 0, 0.062], [0, 1.52, 0, 0.052]] }
    }
    Shape {
        joint: "hips"
        Ball { paint: hero.legs; at: [0, 0.94, 0]; size: [0.165, 0.14, 0.118] }
        Leg { paired: true; paint: hero.legs; boot: hero.boots; spread: hero.female ? 3.5 : 7.5 }
    }
    Shape {
        joint: "arm"
        Tube { paint: hero.sleeves; path: [[0, 0, 0, 0.064], [0, -0.11, 0, 0.058], [0, -0.24, 0, 0.046]] }
    }
    Shape {
        joint: "forearm"
        Tube { paint: hero.sleeves; path: [[0, 0, 0, 0.046], [0, -0.08, 0, 0.047], [0, -0.2, 0, 0.034]] }
        Lathe {
            paint: hero.gloves; lining: "under"; edge: "trim"
            profile: [[-0.21, 0.04], [-0.13, 0.05], [-0.06, 0.064]]
        }
        Shape {
            paint: hero.female ? "skin" : hero.gloves
            Ball { at: [0.006, -0.25, 0]; size: [0.04, 0.054, 0.05] }
            Ball { at: [-0.012, -0.282, -0.033]; size: [0.034, 0.024, 0.014]; copies: 4; stepAt: [0, 0, 0.022] }
            Tube { path: [[-0.01, -0.225, 0.03, 0.019], [-0.032, -0.258, 0.046, 0.014]] }
        }
    }

    limbs: Limb {
        owner: hero; joint: "hips"
        scale: hero.stocky ? Qt.vector3d(1.14, 0.88, 1.14) : Qt.vector3d(1, 1, 1)
        y: 0.03 * hero.flourish
        eulerRotation.y: 8 - 22 * hero.flourish

        Limb {
            owner: hero; joint: "chest"
            pivot.y: 1.04; y: 1.04
            eulerRotation: hero.pose(Qt.vector3d(-3, 3, hero.female ? 3 : 0), Qt.vector3d(-7, 14, -5))

            SpineBone { id: spine; wearer: hero; y: 1.24; z: -0.09 }
            Limb {
                owner: hero; joint: "head"
                position: Qt.vector3d(0, 1.655, 0.012)
                scale.y: hero.stocky ? 1.16 : 1
                eulerRotation: hero.pose(Qt.vector3d(2, -13, hero.female ? -6 : -1), Qt.vector3d(-6, -22, 6))
            }
            Limb {
                owner: hero; joint: "arm"; mirrored: true
                position: Qt.vector3d(-0.215 * hero.build, 1.345, 0)
                scale: hero.armScale
                eulerRotation: hero.pose(Qt.vector3d(4, -42, -20), Qt.vector3d(-100, -66, -10))
                Limb {
                    owner: hero; joint: "forearm"; mirrored: true
                    y: -0.24
                    eulerRotation.x: -72 + 40 * hero.flourish
                    Limb {
                        owner: hero; joint: "weapon"
                        position: Qt.vector3d(0.006, -0.262, 0)
                        eulerRotation: hero.pose(Qt.vector3d(74, 0, 16), Qt.vector3d(135, 0, 8))
                    }
                }
            }
            Limb {
                owner: hero; joint: "arm"
                position: Qt.vector3d(0.215 * hero.build, 1.345, 0)
                scale: hero.armScale
                eulerRotation: hero.twoHanded ? Qt.vector3d(4, 22, 18 + 14 * hero.flourish) : Qt.vector3d(12, 0, 40)
                Limb {
                    owner: hero; joint: "forearm"
                    y: -0.24
                    eulerRotation: hero.twoHanded ? Qt.vector3d(-66, 0, 0) : Qt.vector3d(-24, 0, -80)
                    Limb {
                        id: offhand
                        owner: hero; joint: "offhand"
                        y: -0.262
                        eulerRotation: Qt.vector3d(66, 0, -14)
                    }
                }
            }
        }
    }
}
