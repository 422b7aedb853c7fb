// What every model is: shapes painted from one palette, and the limbs that carry them.
// Shapes are written facing +z with y up, a hero being about 1.9 tall.
import QtQuick
import QtQuick3D
import Companion.Sculpt

Node {
    id: figure

    default property alias shapes: sculpture.shapes
    property alias limbs: stand.data
    property alias traits: sculpture.traits
    readonly property alias sculpture: sculpture
    readonly property alias material: material
    readonly property alias ink: ink
    property real stature: 1

    property color skin: "#ffdcc2"
    property color coat: "#a4592e"
    property color belly: "#f4e6d0"
    property color hair: "#6b4226"
    property color eyes: "#3d8fe0"
    property color cloth: "#2f5fc4"
    property color accent: "#c8323c"
    property color under: "#454b6e"
    property color leather: "#74482c"
    property color armour: "#c9d6e8"
    property color trim: "#f7c552"
    property color gem: "#5fe3ff"

    // The animation parameter "State". Turning it on starts the flourish, which runs to its end.
    property bool animatorState: false
    // Rises to 1 and falls back during the flourish; poses are bound to it.
    property real flourish: 0
    onAnimatorStateChanged: if (animatorState) show.start()

    SequentialAnimation on flourish {
        id: show
        running: false
        NumberAnimation { to: 1; duration: 380; easing.type: Easing.OutBack }
        PauseAnimation { duration: 320 }
        NumberAnimation { to: 0; duration: 450; easing.type: Easing.InOutQuad }
    }

    // The angles of a joint between its rest and the height of the flourish.
    function pose(rest: vector3d, raised: vector3d): vector3d {
        return rest.plus(raised.minus(rest).times(flourish))
    }

    data: [
        Sculpture {
            id: sculpture
            paints: ({
                skin: { color: figure.skin, glow: 0.5 },
                blush: { color: "#ffb0a8", glow: 0.5 },
                coat: { color: figure.coat, gloss: 0.12 },
                belly: { color: figure.belly },
                hair: { color: figure.hair, gloss: 0.4 },
                eyes: { color: figure.eyes, glow: 1 },
                cloth: { color: figure.cloth },
                accent: { color: figure.accent },
                under: { color: figure.under },
                leather: { color: figure.leather, gloss: 0.2 },
                armour: { color: figure.armour, gloss: 0.8, metal: 1 },
                trim: { color: figure.trim, gloss: 0.8, metal: 1, glow: 0.15 },
                gem: { color: figure.gem, gloss: 2, glow: 0.65 },
                steel: { color: "#e4edf8", gloss: 1, metal: 1, glow: 0.15 },
                ivory: { color: "#f8f2e4", gloss: 0.2, glow: 0.15 },
                light: { color: "#ffffff", glow: 1 },
                ink: { color: "#2a1822", glow: 1 }
            })
        },
        CustomMaterial {
            id: material
            shadingMode: CustomMaterial.Unshaded
            vertexShader: "figure.vert"
            fragmentShader: "figure.frag"
        },
        // The contour: the inked surfaces once more, a little swollen and seen from inside.
        CustomMaterial {
            id: ink
            shadingMode: CustomMaterial.Unshaded
            cullMode: Material.FrontFaceCulling
            vertexShader: "ink.vert"
            fragmentShader: "ink.frag"
        },
        Node {
            id: stand
            // The placements expect a model to face +x.
            eulerRotation.y: 90
            scale: Qt.vector3d(figure.stature, figure.stature, figure.stature)
        }
    ]
}
