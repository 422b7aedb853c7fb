/*
 * Adds surfaces one after another to a common vertex list: add() places and paints the points,
 * addTriangles() joins them, and smoothNormals() derives the normals from those triangles. Indices
 * count from the start of the common list, so the plain and inked lists can be joined unchanged.
 */
#include "qt/scene/sculpt/MeshBuilder.h"

#include <cmath>

namespace qthost {
namespace {

Paint blend(const Paint& from, const Paint& to, float t) {
  return {from.color + (to.color - from.color) * t, std::lerp(from.gloss, to.gloss, t),
          std::lerp(from.metal, to.metal, t), std::lerp(from.glow, to.glow, t)};
}

}  // namespace

void MeshBuilder::add(const Surface& surface, const Brush& brush, Side side) {
  std::vector<uint32_t>& indices = brush.inked ? inked_ : plain_;
  const size_t firstVertex = vertices_.size();
  const size_t firstIndex = indices.size();
  for (size_t i = 0; i < surface.points.size(); ++i) {
    vertices_.push_back(
        {brush.transform.map(surface.points[i]), {}, blend(brush.paint, brush.tip, surface.fades[i])});
  }
  // A mirroring transform and a back side each reverse the triangles; together they cancel out.
  const bool mirrored = brush.transform.determinant() < 0;
  addTriangles(indices, surface, firstVertex, mirrored != (side == Side::Back));
  smoothNormals(indices, firstVertex, firstIndex);
}

std::vector<uint32_t> MeshBuilder::indices() const {
  std::vector<uint32_t> all = plain_;
  all.insert(all.end(), inked_.begin(), inked_.end());
  return all;
}

// Splits each cell of the net into two triangles. With 4 wrapping columns and firstVertex 0, the
// last cell of row 0 has left 3 and right 0, giving 3, 0, 4 and 3, 4, 7.
void MeshBuilder::addTriangles(std::vector<uint32_t>& indices, const Surface& surface, uint32_t firstVertex,
                               bool reversed) const {
  const int cells = surface.wraps ? surface.columns : surface.columns - 1;
  for (int row = 0; row + 1 < surface.rows(); ++row) {
    const uint32_t rowStart = firstVertex + row * surface.columns;
    for (int column = 0; column < cells; ++column) {
      uint32_t left = rowStart + column;
      uint32_t right = rowStart + (column + 1) % surface.columns;
      if (reversed) std::swap(left, right);
      const uint32_t up = surface.columns;
      indices.insert(indices.end(), {left, right, right + up, left, right + up, left + up});
    }
  }
}

// The cross product grows with a triangle's area, so larger triangles pull a normal further.
// Starting at firstVertex and firstIndex leaves the finished normals of earlier surfaces
// untouched.
void MeshBuilder::smoothNormals(const std::vector<uint32_t>& indices, size_t firstVertex, size_t firstIndex) {
  // Triangles are tiny, and QVector3D takes a short vector for none at all.
  constexpr float kMagnify = 1e6f;
  for (size_t i = firstIndex; i < indices.size(); i += 3) {
    Vertex& a = vertices_[indices[i]];
    Vertex& b = vertices_[indices[i + 1]];
    Vertex& c = vertices_[indices[i + 2]];
    const QVector3D normal =
        QVector3D::crossProduct(b.position - a.position, c.position - a.position) * kMagnify;
    a.normal += normal;
    b.normal += normal;
    c.normal += normal;
  }
  for (size_t i = firstVertex; i < vertices_.size(); ++i) vertices_[i].normal.normalize();
}

}  // namespace qthost
