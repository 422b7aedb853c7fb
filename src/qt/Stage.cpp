/*
 * Puts a canvas and a pointer item into one window and builds screens and other named pieces from
 * QML files on request. OnCreateOPLogic and LoadAtlas answer through the scheduler and not inside
 * the call, so a caller has its subscription before `done` runs. The canvas is fitted again when
 * the window's size or screen changes.
 */
#include "qt/Stage.h"

#include <mutex>

#include "host/AssetName.h"
#include "qt/scene/SceneView.h"
#include "qt/widgets/Input.h"
#include "qt/widgets/Label.h"
#include "qt/widgets/Layouts.h"
#include "qt/widgets/ScrollView.h"
#include "qt/widgets/Sprites.h"

namespace qthost {
namespace {

const QColor kLetterbox(4, 7, 16);

template <class Type>
void offerToQml(const char* name) {
  qmlRegisterType<Type>("Companion", 1, 0, name);
}

void offerWidgetsToQml() {
  offerToQml<Node>("Widget");
  offerToQml<Sprite>("Sprite");
  offerToQml<Texture>("Texture");
  offerToQml<Slider>("Slider");
  offerToQml<Button>("Button");
  offerToQml<Toggle>("Toggle");
  offerToQml<Label>("Label");
  offerToQml<Input>("Input");
  offerToQml<Grid>("Grid");
  offerToQml<Table>("Table");
  offerToQml<ScrollView>("ScrollView");
  offerToQml<SceneView>("SceneView");
  offerToQml<Template>("Template");
  offerToQml<Tween>("Tween");
}

}  // namespace

Stage::Stage(host::Scheduler& scheduler, const QString& assetsDir)
    : assetsDir_(assetsDir), canvas_(scheduler, assetsDir), pointer_(window_.contentItem()) {
  // QML types are registered for the whole process, so a second Stage must not offer them again.
  static std::once_flag offered;
  std::call_once(offered, offerWidgetsToQml);

  // The canvas needs its parent first, since stackBefore works only among siblings. The pointer
  // then lies on top of it.
  canvas_.setParentItem(window_.contentItem());
  canvas_.stackBefore(&pointer_);
  window_.setTitle("Solmere II Companion");
  window_.setColor(kLetterbox);
  window_.resize(canvas_.size().toSize());
  // With the canvas as context these connections end when it is destroyed, which is before the
  // window goes, so a late change of size cannot reach a dead canvas.
  QObject::connect(&window_, &QWindow::widthChanged, &canvas_, [this] { fitCanvas(); });
  QObject::connect(&window_, &QWindow::heightChanged, &canvas_, [this] { fitCanvas(); });
  QObject::connect(&window_, &QWindow::screenChanged, &canvas_, [this] { fitCanvas(); });
  fitCanvas();
}

Stage::~Stage() = default;

host::Subscription Stage::OnCreateOPLogic(const std::string& name, std::function<void(host::Widget)> done) {
  // A name that cannot be built still leads to `done`, with a widget made from null.
  return canvas_.scheduler().post([this, name, done = std::move(done)] { done(host::Widget(build(name))); });
}

// A path "ui/shop" gives "shop". Without a slash, rfind gives npos, which wraps to 0 when 1 is
// added, and the whole path is the name.
host::Subscription Stage::LoadAtlas(const std::string& path, std::function<void(const std::string&)> done) {
  // Sprites are read as they are first drawn, so all that is left to do is to name the folder.
  return canvas_.scheduler().post([path, done = std::move(done)] { done(path.substr(path.rfind('/') + 1)); });
}

void Stage::clearAssets() { canvas_.atlases().clear(); }

Node* Stage::build(const std::string& name) {
  // Checked before the name becomes part of a file path.
  if (!host::isAssetName(name)) return nullptr;
  const QString objectName = QString::fromStdString(name);
  const QUrl asset = QUrl::fromLocalFile(assetsDir_ + "/screens/" + objectName + ".qml");
  // try_emplace makes a component only for a new name, so a screen opened again reuses the one
  // already loaded.
  Node* root = buildNode(screens_.try_emplace(name, &engine_, asset).first->second, canvas_);
  if (root) root->setObjectName(objectName);
  return root;
}

void Stage::fitCanvas() {
  pointer_.setSize(window_.size());
  // The pixel ratio can change with the screen while the size stays the same, hence the connection
  // to screenChanged too.
  canvas_.fitTo(window_.size(), window_.effectiveDevicePixelRatio());
}

}  // namespace qthost
