// The window, and the QML engine that builds screens in it from their assets.
#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

#include "host/Host.h"
#include "qt/widgets/Canvas.h"
#include "qt/widgets/Pointer.h"

namespace qthost {

class Stage final : public host::Stage {
 public:
  Stage(host::Scheduler& scheduler, const QString& assetsDir);
  ~Stage() override;

  QQuickWindow& window() { return window_; }
  QQmlEngine& engine() { return engine_; }

  host::Subscription OnCreateOPLogic(const std::string& name,
                                     std::function<void(host::Widget)> done) override;
  host::Subscription LoadAtlas(const std::string& path,
                               std::function<void(const std::string&)> done) override;
  void clearAssets() override;

 private:
  // Null when the name is not an asset name or the node cannot be built.
  Node* build(const std::string& name);
  void fitCanvas();

  QString assetsDir_;
  // Members are destroyed in reverse order: the components in `screens_` must go before the engine
  // they were made with.
  QQmlEngine engine_;
  std::map<std::string, QQmlComponent> screens_;
  // Declared before the canvas and the pointer, which are placed in its content item and so must
  // be destroyed while it still exists.
  QQuickWindow window_;
  Canvas canvas_;
  Pointer pointer_;
};

}  // namespace qthost
