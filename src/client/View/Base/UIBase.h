// The base of every screen. A view, generated from the screen's QML, adds the widgets; a controller derives
// from the view and adds the behaviour.
#pragma once

#include "client/Common/Subscriber.h"
#include "client/View/Base/UIInterface.h"

namespace client {

class UIBase : public Subscriber {
 public:
  virtual ~UIBase() { m_OPLogicBase.destroyImmediate(); }

  const std::string& name() const { return name_; }
  // Empty until the asset has loaded, and after Destroy.
  const host::Widget& GetSelfGameObj() const { return m_OPLogicBase; }
  bool IsShow() const { return m_OPLogicBase.isActive(); }
  bool IsClosing() const { return closing_; }

  // Asks for the asset. When it arrives the widgets are bound, Init runs on the hidden screen, and then
  // `onUILoadDone`. Nothing of that happens for a broken asset, or once the screen has ended.
  void LoadUI(std::function<void()> onUILoadDone);
  // Activates the root and runs OnShow.
  void Show();
  // Runs OnClose, ends the subscriptions and destroys the widgets.
  void Destroy();

 protected:
  explicit UIBase(std::string name) : name_(std::move(name)) {}

  virtual void Init() {}
  virtual void OnShow() {}
  // Only for a screen that had loaded.
  virtual void OnClose() {}

  // Closes this screen by its name.
  void Close();

  // One more list item, after the others under its template's parent.
  template <class Item>
  Item CreateItem() const {
    return UIInterface::OnCreateItems<Item>(m_OPLogicBase, 1, 1, 0, 0, this).front();
  }

 private:
  virtual void BindWidgets() = 0;
  void OnUILoadDone(const host::Widget& root);

  std::string name_;
  host::Widget m_OPLogicBase;  // the screen's root
  std::function<void()> onUILoadDone_;
  bool closing_ = false;
};

// The screen open or loading under that name, or null.
const UIBase* openScreen(std::string_view uiName);

// The base of a list item: the handles on one clone of an `Item_…` template. Copies share the clone.
template <class RootKind>
struct UIItemBase {
  // Binds the item to the screen whose list holds it: the one that made it, or else the screen open under
  // `uiName`. The item class then binds its widgets inside the clone.
  void Init(std::string_view uiName, std::string_view itemName) {
    name = itemName;
    if (!m_bindUIBase) m_bindUIBase = openScreen(uiName);
    logWarn(UIInterface::kItemMade, itemName);
  }
  void SetVisible(bool visible) const { m_OPLogicBase.setActive(visible); }

  std::string_view name;   // the template's
  RootKind m_OPLogicBase;  // the clone
  const UIBase* m_bindUIBase = nullptr;
};

// For the generated views: the child of that name, after an error in the log when the asset lacks it.
host::Object boundChild(const host::Object& root, std::string_view asset, std::string_view child);

}  // namespace client
