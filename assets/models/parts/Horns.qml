import Companion.Sculpt

Tube {
    joint: "head"; paired: true; paint: "ivory"
    path: [[0.14, 0.13, 0.03, 0.05], [0.25, 0.16, 0.04, 0.044], [0.305, 0.26, 0.05, 0.028], [0.265, 0.38, 0.04, 0.003]]
}
