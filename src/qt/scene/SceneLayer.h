// One layer of the scene and its picture, which appears in the newest of the shown widgets that asked for it.
// The picture outlives them, so that Qt keeps its compiled shaders from one screen to the next.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <memory>

#include "qt/scene/Camera.h"
#include "qt/widgets/Node.h"

namespace qthost {

class SceneLayer final : public QObject {
 public:
  SceneLayer(QQmlEngine& engine, QUrl viewAsset, Camera camera);

  const Camera& camera() const { return camera_; }
  // The parent of the layer's models; null where Qt cannot draw 3D.
  QQuick3DObject* root();
  void showIn(Node& widget);
  // The widget that has the picture, or null.
  Node* widget() const;

 private:
  QQuickItem* view();
  void follow();

  QQmlEngine& engine_;
  QUrl viewAsset_;
  Camera camera_;
  QList<QPointer<Node>> widgets_;
  std::unique_ptr<QQuickItem> view_;
};

}  // namespace qthost
