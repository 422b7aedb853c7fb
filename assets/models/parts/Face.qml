// A head with ears, eyes, brows, nose and mouth.
import Companion.Sculpt

Shape {
    id: face

    property bool female
    property bool stern: false
    property bool elven: false
    readonly property real frown: stern ? 0.013 : 0
    // How far the upper eyelid is raised.
    readonly property real lid: female ? 0.002 : stern ? -0.018 : -0.01

    function oval(x, y, width, height) {
        const slant = 0.707
        return [[1, 0], [slant, slant], [0, 1], [-slant, slant], [-1, 0], [-slant, -slant], [0, -1], [slant, -slant]]
            .map(point => [x + point[0] * width, y + point[1] * height])
    }

    joint: "head"
    paint: "skin"

    Lathe {
        id: skull
        profile: [[-0.2, 0.001, 0.001, 0.078], [-0.186, face.female ? 0.048 : 0.06, 0.058, 0.062],
                  [-0.14, face.female ? 0.12 : 0.128, 0.124, 0.03],
                  [-0.07, 0.164, 0.163, 0.01], [0.02, 0.177], [0.11, 0.158], [0.175, 0.09], [0.2, 0.001]]
    }
    Ball { paired: true; shown: !face.elven; at: [0.172, -0.05, 0]; turn: [0, -25, -10]; size: [0.018, 0.04, 0.028] }
    Tube {
        paired: true; shown: face.elven; flat: 0.45; wide: [0, 1, 0]
        path: [[0.16, -0.055, 0.02, 0.026], [0.22, -0.03, 0.01, 0.028], [0.31, 0.03, -0.02, 0.003]]
    }
    Shape {
        inked: false
        Ball { at: [0, -0.092, 0.165]; size: [0.01, 0.014, 0.012]; tip: "blush" }
        Plate {
            onto: skull; thickness: 0; symmetric: true; paint: face.female ? "#e0566a" : "#a8504c"
            centre: [0, -0.138, 0]
            outline: face.stern ? [[0, -0.141], [0.028, -0.141, 1], [0, -0.135]]
                   : face.female ? [[0, -0.148], [0.015, -0.143], [0.025, -0.13, 1], [0, -0.135]]
                                 : [[0, -0.143], [0.018, -0.139], [0.032, -0.129, 1], [0, -0.136]]
        }
        Shape {
            paired: true
            Plate {
                only: "female"; onto: skull; thickness: 0; lift: 0.0015; paint: "blush"; tip: "skin"
                outline: face.oval(0.098, -0.098, 0.03, 0.015)
            }
            Plate {
                onto: skull; thickness: 0; paint: "light"; shade: 0.97
                outline: [[0.038, -0.056], [0.056, -0.075], [0.1, -0.073], [0.122, -0.036], [0.1, -0.008 + face.lid],
                          [0.056, -0.014 + face.lid]]
            }
            Plate {
                onto: skull; thickness: 0; lift: 0.003; paint: "eyes"; shade: 0.5
                outline: face.oval(0.075, -0.043 + face.lid / 2, 0.027, 0.035 + face.lid / 2)
            }
            Plate {
                onto: skull; thickness: 0; lift: 0.004; paint: "eyes"; outline: face.oval(0.075, -0.057, 0.02, 0.017)
            }
            Plate {
                onto: skull; thickness: 0; lift: 0.005; paint: "ink"
                outline: face.oval(0.075, -0.04 + face.lid / 2, 0.011, 0.016)
            }
            Plate {
                onto: skull; thickness: 0; lift: 0.007; paint: "ink"; centre: [0.08, -0.005 + face.lid, 0]
                outline: [[0.033, -0.034 + face.lid, 1], [0.056, -0.017 + face.lid], [0.098, -0.013 + face.lid],
                          [0.122, -0.034 + face.lid, 1],
                          [face.female ? 0.139 : 0.129, -0.012 + face.lid, 1],
                          [0.1, 0.002 + face.lid], [0.054, -0.003 + face.lid]]
            }
            Plate {
                onto: skull; thickness: 0; lift: 0.003; paint: "hair"; shade: 0.6
                outline: face.female ? [[0.04, 0.03, 1], [0.085, 0.038], [0.122, 0.028, 1], [0.085, 0.047]]
                                     : [[0.032, 0.004 - face.frown, 1], [0.085, 0.02], [0.128, 0.024, 1],
                                        [0.085, 0.035], [0.034, 0.018 - face.frown, 1]]
            }
        }
        Plate {
            onto: skull; thickness: 0; lift: 0.008; paint: "light"
            outline: face.oval(-0.086, -0.029 + face.lid, 0.008, 0.009)
        }
        Plate {
            onto: skull; thickness: 0; lift: 0.008; paint: "light"
            outline: face.oval(0.064, -0.029 + face.lid, 0.008, 0.009)
        }
    }
}
