// The geometry of one limb: every shape of a sculpture that names its joint.
#pragma once

#include <QQuick3DGeometry>

#include "qt/scene/sculpt/Shape.h"

namespace qthost {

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

 signals:
  void carved();

 protected:
  void componentComplete() override;

 private:
  void store(const MeshBuilder& mesh);

  Sculpture* sculpture_ = nullptr;
  QString joint_;
  bool mirrored_ = false;
};

// Makes the shapes and the mesh known to QML, as the module Companion.Sculpt.
void registerSculptTypes();

}  // namespace qthost
