/*
 * Switches the home screens as the tabs are tapped. onChangeTab turns down a tap that must not
 * change the tab and lights the current one again; otherwise it updates nowIndex_ and calls
 * ShowScreensOf. There the modes, role and events tabs close each other's screens before they show
 * their own, while the chat tab leaves the screens alone and broadcasts an event on which the chat
 * window opens its history.
 */
#include "client/Controller/Home/BottomIconPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Home.h"
#include "client/Common/functions.h"
#include "client/Controller/Chat/GameChatWindowCtrl.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "client/Logic/UIManager.h"

namespace client {

void BottomIconPanelCtrl::Init() {
  Label_friend.setText(LocaleMgr::getStr(Text::ChatTab));
  Label_fun.setText(LocaleMgr::getStr(Text::ModesTab));
  Label_role.setText(LocaleMgr::getStr(Text::RoleTab));
  Label_activity.setText(LocaleMgr::getStr(Text::EventsTab));
  Label_mall.setText(LocaleMgr::getStr(Text::MallTab));
  // In the order of TabValue, because a tab is looked up at its value minus kChat: kRole is 3 and
  // so sits at index 2.
  tabs_ = {{Toggle_friend, kChat},
           {Toggle_fun, kModes},
           {Toggle_role, kRole},
           {Toggle_activity, kEvents},
           {Toggle_mall, kMall}};
  ControlUtils::AddToggleEvent(tabs_, Bind(&BottomIconPanelCtrl::onChangeTab));
}

void BottomIconPanelCtrl::onChangeTab(int tab) {
  if (tab == kMall) Alert::Float(LocaleMgr::getStr(Text::MallNotOpen));
  // The events tab has hidden the chat window, so a history opened from there would stay out of
  // sight.
  const bool chatIsHidden = tab == kChat && nowIndex_ == kEvents;
  if (tab == kMall || tab == nowIndex_ || chatIsHidden) {
    // The tap has lit its toggle, but the current tab stays.
    tabs_[nowIndex_ - kChat].btn.setValue(true);
    return;
  }
  nowIndex_ = tab;
  PlaySound(SoundConst::CHANGE_TAB);
  ShowScreensOf(tab);
}

void BottomIconPanelCtrl::ShowScreensOf(int tab) {
  switch (tab) {
    case kChat: Event::Broadcast(Events::CHAT_CLICK_EVENT); break;
    case kModes:
      UIManager::CloseUI(CtrlNames::ActivityPanel);
      UIManager::CloseUI(CtrlNames::RolePanel);
      UIManager::ShowUI(CtrlNames::BottomIconPanel);  // open already, so nothing happens
      GameChatWindowCtrl::ShowChatWindow();
      UIManager::ShowUI(CtrlNames::HeadPanel);
      UIManager::ShowUI(CtrlNames::GamePlayPanel);
      break;
    case kRole:
      UIManager::CloseUI(CtrlNames::GamePlayPanel);
      UIManager::CloseUI(CtrlNames::ActivityPanel);
      UIManager::ShowUI(CtrlNames::RolePanel);
      UIManager::ShowUI(CtrlNames::BottomIconPanel);
      GameChatWindowCtrl::ShowChatWindow();
      UIManager::ShowUI(CtrlNames::HeadPanel);
      break;
    // The chat is hidden and not closed, so it keeps its messages. The header is closed too, which
    // is why kModes and kRole show it again.
    case kEvents:
      UIManager::CloseUI(CtrlNames::GamePlayPanel);
      UIManager::CloseUI(CtrlNames::RolePanel);
      UIManager::CloseUI(CtrlNames::HeadPanel);
      GameChatWindowCtrl::HideChatWindow();
      UIManager::ShowUI(CtrlNames::ActivityPanel);
      break;
  }
}

}  // namespace client
