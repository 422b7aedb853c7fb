#include "qt/scene/sculpt/MeshBuilder.h"

#include <cmath>

namespace qthost {
namespace {

constexpr float kContourWidth = 0.0048f;
constexpr QVector3D kInkTint(0.30f, 0.22f, 0.28f);

Paint blend(const Paint& from, const Paint& to, float t) {
  return {from.color + (to.color - from.color) * t, std::lerp(from.gloss, to.gloss, t),
          std::lerp(from.metal, to.metal, t), std::lerp(from.glow, to.glow, t)};
}

}  // namespace

void MeshBuilder::add(const Surface& surface, const Brush& brush, Side side) {
  const size_t firstVertex = vertices_.size();
  const size_t firstIndex = indices_.size();
  for (size_t i = 0; i < surface.points.size(); ++i) {
    vertices_.push_back(
        {brush.transform.map(surface.points[i]), {}, blend(brush.paint, brush.tip, surface.fades[i])});
  }
  const bool mirrored = brush.transform.determinant() < 0;
  addTriangles(surface, firstVertex, mirrored != (side == Side::Back));
  smoothNormals(firstVertex, firstIndex);
  if (brush.inked) addContour(firstVertex, firstIndex);
}

void MeshBuilder::addTriangles(const Surface& surface, uint32_t firstVertex, bool reversed) {
  const int cells = surface.wraps ? surface.columns : surface.columns - 1;
  for (int row = 0; row + 1 < surface.rows(); ++row) {
    const uint32_t rowStart = firstVertex + row * surface.columns;
    for (int column = 0; column < cells; ++column) {
      uint32_t left = rowStart + column;
      uint32_t right = rowStart + (column + 1) % surface.columns;
      if (reversed) std::swap(left, right);
      const uint32_t up = surface.columns;
      indices_.insert(indices_.end(), {left, right, right + up, left, right + up, left + up});
    }
  }
}

void MeshBuilder::smoothNormals(size_t firstVertex, size_t firstIndex) {
  // Triangles are tiny, and QVector3D takes a short vector for none at all.
  constexpr float kMagnify = 1e6f;
  for (size_t i = firstIndex; i < indices_.size(); i += 3) {
    Vertex& a = vertices_[indices_[i]];
    Vertex& b = vertices_[indices_[i + 1]];
    Vertex& c = vertices_[indices_[i + 2]];
    const QVector3D normal =
        QVector3D::crossProduct(b.position - a.position, c.position - a.position) * kMagnify;
    a.normal += normal;
    b.normal += normal;
    c.normal += normal;
  }
  for (size_t i = firstVertex; i < vertices_.size(); ++i) vertices_[i].normal.normalize();
}

// A slightly larger copy turned inside out: all that shows of it is a line around the shape.
void MeshBuilder::addContour(size_t firstVertex, size_t firstIndex) {
  const size_t vertexEnd = vertices_.size();
  const size_t indexEnd = indices_.size();
  for (size_t i = firstVertex; i < vertexEnd; ++i) {
    const Vertex vertex = vertices_[i];
    vertices_.push_back({vertex.position + vertex.normal * kContourWidth, vertex.normal,
                         Paint{.color = vertex.paint.color * kInkTint, .glow = 1}});
  }
  const auto shift = static_cast<uint32_t>(vertexEnd - firstVertex);
  for (size_t i = firstIndex; i < indexEnd; i += 3) {
    indices_.insert(indices_.end(), {indices_[i] + shift, indices_[i + 2] + shift, indices_[i + 1] + shift});
  }
}

}  // namespace qthost
