// Opens and closes screens by name. At most one of each name is open.
#pragma once

#include <map>
#include <memory>

#include "client/Logic/CtrlNames.h"
#include "client/View/Base/UIBase.h"

namespace client {

class UIManager : public Single<UIManager> {
 public:
  ~UIManager();

  // A controller whose constructor takes the name's parameters gets them, or blank ones when none are given.
  template <class Ctrl, class Params>
  void Define(ScreenName<Params> name) {
    factories_[std::string(name.text)] = [](const void* params) {
      if constexpr (std::is_constructible_v<Ctrl, const Params&>) {
        return std::make_unique<Ctrl>(params ? *static_cast<const Params*>(params) : Params{});
      } else {
        return std::make_unique<Ctrl>();
      }
    };
  }

  // Called once on the way up, before the first screen opens. The manager needs nothing more than its
  // construction, so this does nothing.
  static void Init() {}

  // The screen shows once its asset has loaded. While it is open or loading, another request is dropped.
  template <class Params>
  static void ShowUI(ScreenName<Params> name, const std::type_identity_t<Params>& params) {
    get().Open(std::string(name.text), &params);
  }
  template <class Params>
  static void ShowUI(ScreenName<Params> name) {
    ShowUI(name.text);
  }
  static void ShowUI(std::string_view name) { get().Open(std::string(name), nullptr); }

  // A screen may close itself inside its own handler: its controller lives until the handler has returned.
  template <class Params>
  static void CloseUI(ScreenName<Params> name) {
    CloseUI(name.text);
  }
  static void CloseUI(std::string_view name);

  // The controller of an open or loading screen, or null.
  template <class Ctrl = UIBase, class Params>
  static Ctrl* GetUI(ScreenName<Params> name) {
    return static_cast<Ctrl*>(GetUI(name.text));
  }
  static UIBase* GetUI(std::string_view name);

  // What a screen opened by name does once its asset has loaded and it has initialised: it shows.
  static void OnLoaded(UIBase& controller) { controller.Show(); }

  // Every name that has a controller.
  static std::vector<std::string> DefinedNames();

 private:
  void Open(const std::string& name, const void* params);
  UIBase& AddUI(const std::string& name, std::unique_ptr<UIBase> screen);
  // The controller lives on until the current handler has returned.
  void RemoveUI(std::string_view name);

  std::map<std::string, std::function<std::unique_ptr<UIBase>(const void*)>, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<UIBase>, std::less<>> open_;
  std::vector<std::unique_ptr<UIBase>> closed_;
  Subscription releaseClosed_;
};

}  // namespace client
