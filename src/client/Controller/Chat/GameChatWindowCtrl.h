// The chat window, which lies over the home screens: minimised to its ticker line, or open on a small or a
// big history with the tabs, the input and the face picker.
#pragma once

#include <optional>

#include "client/Controller/Chat/ChatHistory.h"
#include "client/Controller/Chat/ChatTicker.h"
#include "client/View/UI/GameChatWindow.h"
#include "proto/chat.pb.h"

namespace client {

class GameChatWindowCtrl final : public GameChatWindow {
 public:
  // Opens the window the first time. While hidden it keeps its state and goes on receiving.
  static void ShowChatWindow();
  static void HideChatWindow();

 private:
  using Self = GameChatWindowCtrl;

  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void CreateFaces();
  void CreateTabs();
  void AddTapHandlers();
  void SetActive(bool active);

  void OnPublicTalkHanler(const proto::PublicTalkNotify* talk);
  void DoAddNewTxt(const proto::PublicTalkNotify& talk);
  void SendMsgHandler();
  void SendTxtToServer(const std::string& txt) const;
  void OnTabClickHandler(const host::Toggle& tab);
  void DoSelTab(std::size_t index);
  void ShowFaceSelPanelHandler();
  void HideFaceSelPanelHandler();
  void ShowFacePanel(bool shown);
  void OnFaceClickHandler(const host::Sprite& face);
  void ShowFuns();

  void BtnShowHistoryHandler();
  void ChangeScaleHandler();
  void BtnCloseHandler();
  void SetUIMin();
  void SetUISmall();
  void SetUIBig();
  void ShowHistory(bool isSmall);

  // Both are there from Init on.
  std::optional<ChatHistory> history_;
  std::optional<ChatTicker> ticker_;
  std::vector<int> channels_;               // the groups that have a tab
  std::vector<host::Toggle> channelTabs_;   // in the same order
  std::size_t curChannelTabIndex_ = 1;      // from 1
  std::optional<ChatLine> curMiniChatObj_;  // the newest message of another player
  bool isActive_ = true;
  bool isShowMin_ = true;
  bool isShowSmall_ = true;  // the size that the history has, or will open at
  bool isShowFacePanel_ = false;
};

}  // namespace client
