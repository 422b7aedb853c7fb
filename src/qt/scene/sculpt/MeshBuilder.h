// Gathers painted surfaces into one mesh, so that a whole limb is a single draw with a single material.
#pragma once

#include <QMatrix4x4>
#include <QVector3D>
#include <cstdint>
#include <vector>

namespace qthost {

// A colour and how it takes the light; each amount runs from 0 to 1.
struct Paint {
  QVector3D color{1, 1, 1};
  float gloss = 0;
  float metal = 0;
  float glow = 0;
};

// A net of points, row by row. Seen from its front, columns run to the right and rows upward.
struct Surface {
  int columns = 0;
  bool wraps = true;  // The last column joins the first.
  std::vector<QVector3D> points;
  std::vector<float> fades;  // For each point, how far its paint has turned into the brush's tip.

  int rows() const { return static_cast<int>(points.size()) / columns; }
  void add(QVector3D point, float fade) {
    points.push_back(point);
    fades.push_back(fade);
  }
};

struct Brush {
  QMatrix4x4 transform;
  Paint paint;
  Paint tip;
  bool inked = true;  // Drawn with a dark contour, which the figures' ink material adds.
};

class MeshBuilder {
 public:
  struct Vertex {
    QVector3D position;
    QVector3D normal;
    Paint paint;
  };
  enum class Side { Front, Back };

  void add(const Surface& surface, const Brush& brush, Side side = Side::Front);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  // The triangles of surfaces without a contour, then those with one, which end the list.
  std::vector<uint32_t> indices() const;
  size_t firstInkedIndex() const { return plain_.size(); }

 private:
  void addTriangles(std::vector<uint32_t>& indices, const Surface& surface, uint32_t firstVertex,
                    bool reversed) const;
  void smoothNormals(const std::vector<uint32_t>& indices, size_t firstVertex, size_t firstIndex);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> plain_;
  std::vector<uint32_t> inked_;
};

}  // namespace qthost
