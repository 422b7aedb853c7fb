/*
 * Carves the part of a sculpture that belongs to one joint and hands it to Qt Quick 3D as vertex
 * and index bytes. Once QML has set the properties, componentComplete() takes the mesh from the
 * shared cache or has carve() build it, then sets the data and emits carved(). shareThrough() has
 * to come before that, or the cache goes unused.
 */
#include "qt/scene/sculpt/JointMesh.h"

#include <cstddef>
#include <limits>

#include "qt/scene/sculpt/Solids.h"

namespace qthost {
namespace {

using Vertex = MeshBuilder::Vertex;

template <typename T>
QByteArray bytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * sizeof(T))};
}

// Only for indices that all fit 16 bits; larger ones would be cut off.
QByteArray shortened(const std::vector<uint32_t>& indices) {
  const std::vector<uint16_t> narrow(indices.begin(), indices.end());
  return bytesOf(narrow);
}

}  // namespace

JointMesh::JointMesh() { describeVertices(Attribute::U32Type); }

// The offsets rely on the order of Paint's fields: the colour attribute reads four floats, running
// on from color into gloss, and the texture coordinates read two, metal and glow.
void JointMesh::describeVertices(Attribute::ComponentType indexType) {
  setStride(sizeof(Vertex));
  addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
  addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
  // The shader finds the gloss in the colour's alpha, and metal and glow in the texture coordinates.
  addAttribute(Attribute::ColorSemantic, offsetof(Vertex, paint.color), Attribute::F32Type);
  addAttribute(Attribute::TexCoord0Semantic, offsetof(Vertex, paint.metal), Attribute::F32Type);
  addAttribute(Attribute::IndexSemantic, 0, indexType);
}

// The key must differ wherever sculpture, joint or mirroring do, since nothing else tells cached
// meshes apart. The cache is not owned and must still exist when the mesh completes.
void JointMesh::shareThrough(MeshCache& cache, QString key) {
  cache_ = &cache;
  cacheKey_ = std::move(key);
}

void JointMesh::componentComplete() {
  QQuick3DGeometry::componentComplete();
  if (!sculpture_) return;
  const CarvedMesh mesh = recallOrCarve();
  if (mesh.shortIndices) {
    // clear() drops the 32-bit description from the constructor, and any data with it, so it comes
    // before the data is set.
    clear();
    describeVertices(Attribute::U16Type);
  }
  setVertexData(mesh.vertices);
  setIndexData(mesh.indices);
  setBounds(mesh.low, mesh.high);
  // The limb's second material draws the contour from the same vertices.
  if (mesh.firstInkedIndex < mesh.indexCount) {
    // With 300 plain and 600 inked indices, the first subset draws all 900 and the second repeats
    // the last 600.
    addSubset(0, mesh.indexCount, mesh.low, mesh.high);
    addSubset(mesh.firstInkedIndex, mesh.indexCount - mesh.firstInkedIndex, mesh.low, mesh.high);
  }
  emit carved();
}

CarvedMesh JointMesh::recallOrCarve() const {
  if (!cache_) return carve();
  if (const CarvedMesh* known = cache_->object(cacheKey_)) return *known;
  CarvedMesh mesh = carve();
  // QCache owns what it is given and may delete it at once if it costs too much, so it gets a
  // copy.
  cache_->insert(cacheKey_, new CarvedMesh(mesh), mesh.vertices.size() + mesh.indices.size());
  return mesh;
}

CarvedMesh JointMesh::carve() const {
  MeshBuilder mesh;
  Carving carving{*sculpture_, mesh, joint_};
  // MeshBuilder notices the negative scale and reverses the triangles, so that they keep their
  // facing.
  if (mirrored_) carving.transform.scale(-1, 1, 1);
  sculpture_->carve(carving);
  if (mesh.vertices().empty()) return {};

  QVector3D low = mesh.vertices().front().position;
  QVector3D high = low;
  for (const Vertex& vertex : mesh.vertices()) {
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], vertex.position[axis]);
      high[axis] = std::max(high[axis], vertex.position[axis]);
    }
  }
  // The mesh is kept here and by the graphics alike, so its indices take two bytes where the vertices allow.
  const bool fitsShort = mesh.vertices().size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
  const std::vector<uint32_t> indices = mesh.indices();
  return {.vertices = bytesOf(mesh.vertices()),
          .indices = fitsShort ? shortened(indices) : bytesOf(indices),
          .shortIndices = fitsShort,
          .firstInkedIndex = static_cast<int>(mesh.firstInkedIndex()),
          .indexCount = static_cast<int>(indices.size()),
          .low = low,
          .high = high};
}

void registerSculptTypes() {
  constexpr const char* kModule = "Companion.Sculpt";
  qmlRegisterType<Shape>(kModule, 1, 0, "Shape");
  qmlRegisterType<Sculpture>(kModule, 1, 0, "Sculpture");
  qmlRegisterType<Ball>(kModule, 1, 0, "Ball");
  qmlRegisterType<Tube>(kModule, 1, 0, "Tube");
  qmlRegisterType<Lathe>(kModule, 1, 0, "Lathe");
  qmlRegisterType<Plate>(kModule, 1, 0, "Plate");
  qmlRegisterType<JointMesh>(kModule, 1, 0, "JointMesh");
}

}  // namespace qthost
