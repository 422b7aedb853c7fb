// A pair of wings, of which the shapes are the left one, spreading along +x from its root.

Figure {
    id: wings

    // They beat with the flourish of the figure that wears them.
    readonly property real beat: parent?.wearer?.flourish ?? 0

    stature: 0.84

    limbs: [
        Limb {
            owner: wings; joint: "wing"; x: 0.04; eulerRotation: Qt.vector3d(0, 16 - 14 * wings.beat, 14 * wings.beat)
        },
        Limb {
            owner: wings; joint: "wing"; mirrored: true; x: -0.04
            eulerRotation: Qt.vector3d(0, 14 * wings.beat - 16, -14 * wings.beat)
        }
    ]
}
