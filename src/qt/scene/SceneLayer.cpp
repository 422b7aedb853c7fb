/*
 * Keeps one 3D picture and moves it between the widgets that ask for it. showIn() records a
 * widget, root() makes the picture when first needed, and follow() puts it into the newest shown
 * widget, again whenever a widget's visibility or size or the canvas's scale changes.
 */
#include "qt/scene/SceneLayer.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include "host/Log.h"
#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

bool canDraw3D() { return QSGRendererInterface::isApiRhiBased(QQuickWindow::graphicsApi()); }

}  // namespace

SceneLayer::SceneLayer(QQmlEngine& engine, QUrl viewAsset, Camera camera)
    : engine_(engine), viewAsset_(std::move(viewAsset)), camera_(camera) {
  connect(&Canvas::get(), &QQuickItem::scaleChanged, this, &SceneLayer::follow);
}

QQuick3DObject* SceneLayer::root() {
  return view() ? view_->property("models").value<QQuick3DObject*>() : nullptr;
}

void SceneLayer::showIn(Node& widget) {
  // Asking again moves a widget to the end, where widget() looks first; destroyed ones drop out
  // here.
  widgets_.removeIf([&](const Node* each) { return !each || each == &widget; });
  widgets_.append(&widget);
  for (const auto changed :
       {&QQuickItem::visibleChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(&widget, changed, this, &SceneLayer::follow, Qt::UniqueConnection);
  }
  follow();
}

// Made at the first need: the program's first screens do without it.
QQuickItem* SceneLayer::view() {
  if (view_ || !canDraw3D()) return view_.get();
  QQmlComponent component(&engine_, viewAsset_);
  view_.reset(qobject_cast<QQuickItem*>(
      component.createWithInitialProperties({{"eye", camera_.eye()},
                                             {"pitch", Camera::kPitchDegrees},
                                             {"fieldOfView", camera_.fieldOfViewDegrees()}})));
  if (!view_) host::logError(component.errorString().trimmed().toStdString());
  // Widgets may have asked before the picture existed, when follow() had nothing to place.
  follow();
  return view_.get();
}

Node* SceneLayer::widget() const {
  const auto isShown = [](const Node* each) { return each && each->isShown(); };
  const auto newest = std::find_if(widgets_.rbegin(), widgets_.rend(), isShown);
  return newest == widgets_.rend() ? nullptr : newest->data();
}

void SceneLayer::follow() {
  if (!view_) return;
  Node* holder = widget();
  view_->setVisible(holder != nullptr);
  // Only the visual parent changes; view_ still owns the picture.
  view_->setParentItem(holder ? holder : &Canvas::get());
  if (!holder) return;
  // Qt sizes the picture by the item alone, so the item is made as large as it is seen.
  const qreal magnified = Canvas::get().scale();
  // On a canvas scaled by 1.5, a holder of 540 by 720 gets an item of 810 by 1080, which the scale
  // of 1/1.5 brings back to 540 by 720.
  view_->setSize((holder->size() * magnified).toSize());
  view_->setScale(1 / magnified);
}

}  // namespace qthost
