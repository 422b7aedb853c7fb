import Companion.Sculpt

Shaft {
    Tube {
        paint: "steel"; tip: "gem"; flat: 0.2; wide: [0, 1, 0]
        path: [[0.05, 0.68, 0, 0.03], [-0.08, 0.74, 0, 0.06], [-0.26, 0.68, 0, 0.046], [-0.38, 0.5, 0, 0.002]]
    }
    Jewel { at: [0, 0.68, 0.018]; size: 1.3 }
}
