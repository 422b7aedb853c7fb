// The geometry of one limb: every shape of a sculpture that names its joint.
#pragma once

#include <QCache>
#include <QQuick3DGeometry>

#include "qt/scene/sculpt/Shape.h"

namespace qthost {

// A finished mesh. Copies share its bytes.
struct CarvedMesh {
  QByteArray vertices;
  QByteArray indices;
  // Two bytes to an index where the vertices allow it, else four.
  bool shortIndices = false;
  // The indices from here on are drawn a second time, as the contour.
  int firstInkedIndex = 0;
  int indexCount = 0;
  QVector3D low;
  QVector3D high;
};
// Its costs are bytes.
using MeshCache = QCache<QString, CarvedMesh>;

class JointMesh : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(qthost::Sculpture* sculpture MEMBER sculpture_)
  Q_PROPERTY(QString joint MEMBER joint_)
  // Makes the right limb from the shapes of the left.
  Q_PROPERTY(bool mirrored MEMBER mirrored_)
  Q_PROPERTY(bool empty READ empty NOTIFY carved)

 public:
  JointMesh();

  bool empty() const { return vertexData().isEmpty(); }
  // Before the mesh is complete: it is carved only when the cache has nothing under that key.
  void shareThrough(MeshCache& cache, QString key);

 signals:
  void carved();

 protected:
  void componentComplete() override;

 private:
  void describeVertices(Attribute::ComponentType indexType);
  CarvedMesh carve() const;
  CarvedMesh recallOrCarve() const;

  Sculpture* sculpture_ = nullptr;
  QString joint_;
  bool mirrored_ = false;
  MeshCache* cache_ = nullptr;
  QString cacheKey_;
};

// Makes the shapes and the mesh known to QML, as the module Companion.Sculpt.
void registerSculptTypes();

}  // namespace qthost
