/*
 * Takes chat messages in, files them in the history, shows them there or on the ticker, and sends
 * what the player types. Init builds the ticker, the faces, the tabs and the history; OnShow then
 * minimises the window, replays the messages cached before the start and only afterwards listens
 * for new ones. Both kinds pass through DoAddNewTxt, where isShowMin_ decides which view is drawn.
 * SetUIMin and ShowHistory switch that flag together with the ticker's visibility, so that a line
 * out of sight does not tick.
 */
#include "client/Controller/Chat/GameChatWindowCtrl.h"

#include <algorithm>

#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/PeerWarnings.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Chat.h"
#include "client/Common/functions.h"
#include "client/EventTypes.h"
#include "client/Logic/Network.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Chat/ChatModel.h"
#include "client/Model/Chat/ChatUtils.h"
#include "client/Model/Chat/ChatWireText.h"
#include "client/Model/Player/PlayerModel.h"
#include "host/Markup.h"

namespace client {
namespace {

constexpr double kWindowY = -300;
constexpr double MIN_BG_HEIGHT = 260;
constexpr double MAX_BG_HEIGHT = 800;
constexpr double kHalfTurn = 180;
constexpr int CHARACTER_LIMIT = 200;

GameChatWindowCtrl* openWindow() { return UIManager::GetUI<GameChatWindowCtrl>(CtrlNames::GameChatWindow); }

}  // namespace

void GameChatWindowCtrl::ShowChatWindow() {
  if (auto* window = openWindow()) return window->SetActive(true);
  UIManager::ShowUI(CtrlNames::GameChatWindow);
}

void GameChatWindowCtrl::HideChatWindow() {
  if (auto* window = openWindow()) window->SetActive(false);
}

void GameChatWindowCtrl::SetActive(bool active) {
  isActive_ = active;
  GetSelfGameObj().setActive(active);
  // This can run before Init has made the ticker, hence the test. OnShow calls SetActive again
  // once it exists.
  if (ticker_) ticker_->SetInSight(isActive_ && isShowMin_);
}

void GameChatWindowCtrl::Init() {
  GetSelfGameObj().setY(kWindowY);
  Label_FunName.setText(LocaleMgr::getStr(Text::ChatShortcut));
  Label_Send.setText(LocaleMgr::getStr(Text::ChatSend));
  Input_Chat.setCharacterLimit(CHARACTER_LIMIT);
  ticker_.emplace(*this);
  CreateFaces();
  CreateTabs();
  AddTapHandlers();
  HideFaceSelPanelHandler();
  Listen(Events::CHAT_CLICK_EVENT, &Self::BtnShowHistoryHandler);
}

void GameChatWindowCtrl::OnShow() {
  // The window may have been hidden while it loaded.
  SetActive(isActive_);
  // Comes before the replay, so that the cached messages go to the ticker and the history draws
  // nothing yet.
  SetUIMin();
  for (const proto::PublicTalkNotify& talk : ChatModel::get().cacheBeforeStart) DoAddNewTxt(talk);
  ChatModel::get().OnUiInitCpl();
  // Registered after the replay, so that cached messages precede live ones in the history.
  Listen(CMD::PUBLIC_TALK, &Self::OnPublicTalkHanler);
}

void GameChatWindowCtrl::OnClose() {
  // The ticker keeps a reference to this window and must not outlive it.
  ticker_.reset();
  history_.reset();
}

void GameChatWindowCtrl::CreateFaces() {
  for (int number = 1; number <= ChatUtils::kFaces; ++number) {
    const host::Sprite face = CreateItem<Item_Face>().m_OPLogicBase;
    // The sprite's name doubles as the face's code: OnFaceClickHandler puts a '$' before it and
    // adds it to the input.
    face.setSpriteName(strings::addZeorFront(concat(number), host::kFaceDigits));
    OnTap(face, [this, face] { OnFaceClickHandler(face); });
  }
}

void GameChatWindowCtrl::CreateTabs() {
  ChatConsts& consts = ChatConsts::get();
  consts.init();
  channels_ = consts.historyChannelArr;
  // Needs at least one channel group, as front() is undefined on an empty list.
  history_.emplace(ScrollView_TextArea, Label_TextArea, consts.channelGroupLib.at(channels_.front()));
  for (const int groupId : channels_) {
    const auto tab = CreateItem<Item_Tab>();
    tab.Label_TabName.setText(consts.channelGroupLib.at(groupId).name);
    // True for the first tab alone, which agrees with the DoSelTab(1) at the end.
    tab.m_OPLogicBase.setValue(channelTabs_.empty());
    OnTap(tab.m_OPLogicBase, [this, root = tab.m_OPLogicBase] { OnTabClickHandler(root); });
    // Kept in step with channels_, since a tab's position here finds its group there.
    channelTabs_.push_back(tab.m_OPLogicBase);
  }
  DoSelTab(1);
}

void GameChatWindowCtrl::AddTapHandlers() {
  OnTap(Button_Send, &Self::SendMsgHandler);
  Input_Chat.onSubmit(Bind(&Self::SendMsgHandler));
  OnTap(Button_ShowHistory, &Self::BtnShowHistoryHandler);
  OnTap(Button_Scale, &Self::ChangeScaleHandler);
  OnTap(Button_Close, &Self::BtnCloseHandler);
  OnTap(Button_Face, &Self::ShowFaceSelPanelHandler);
  OnTap(Trans_FaceClickBack, &Self::HideFaceSelPanelHandler);
  OnTap(Button_Funs, &Self::ShowFuns);
}

void GameChatWindowCtrl::OnPublicTalkHanler(const proto::PublicTalkNotify* talk) {
  // A bare success only confirms the player's own message, which comes back like any other.
  if (talk) DoAddNewTxt(*talk);
}

void GameChatWindowCtrl::DoAddNewTxt(const proto::PublicTalkNotify& talk) {
  const auto [type, txt, brokenLink] = ChatUtils::parseContent(talk);
  if (type == ChatUtils::ERROR_CONTENT) {
    // Counted by what broke: a stranger may send from many names.
    return PeerWarnings::warn("A chat message was dropped, its link being broken: ", brokenLink,
                              " (from player ", talk.playerid(), ")");
  }
  const ChatLine line{ChatUtils::headerOf(talk), txt};
  const bool isPlayer = concat(talk.playerid()) == PlayerModel::get().id;
  history_->Add({line, talk.pindao(), isPlayer});
  // Remembered even while the history is open, so that BtnCloseHandler can hand it to the ticker.
  if (!isPlayer) curMiniChatObj_ = line;

  // While the window is minimised the history draws nothing, and the player's own message leaves
  // the ticker as it is.
  if (!isShowMin_) {
    history_->DrawNewEntries();
  } else if (!isPlayer) {
    ticker_->SetMiniChatLabel(line);
  }
}

void GameChatWindowCtrl::SendMsgHandler() {
  SendTxtToServer(Input_Chat.text());
  // The input is cleared without waiting for an answer, whether the button or the input's own
  // submit led here.
  Input_Chat.setText("");
}

void GameChatWindowCtrl::SendTxtToServer(const std::string& txt) const {
  proto::PublicTalkReq request;
  // A group whose sendChannel lies below WORLD sends on WORLD instead.
  request.set_pindao(std::max<int>(history_->curChannelObj().sendChannel, ChatConsts::WORLD));
  request.mutable_content()->set_content(ChatUtils::ChatClientToServer(txt, AppConst::isCN()));
  Network::Send(CMD::PUBLIC_TALK, request);
}

void GameChatWindowCtrl::OnTabClickHandler(const host::Toggle& tab) {
  const std::ptrdiff_t found = ArrayUtils::indexOf(channelTabs_, tab);
  if (found < 0) return;
  // Tabs count from 1: the third toggle is found at 2 and becomes tab 3, which DoSelTab turns back
  // into index 2 of channels_.
  const auto index = static_cast<std::size_t>(found) + 1;
  if (index != curChannelTabIndex_) DoSelTab(index);
}

void GameChatWindowCtrl::DoSelTab(std::size_t index) {
  curChannelTabIndex_ = index;
  history_->SelectGroup(ChatConsts::get().channelGroupLib.at(channels_.at(index - 1)));
}

void GameChatWindowCtrl::ShowFaceSelPanelHandler() { ShowFacePanel(!isShowFacePanel_); }

void GameChatWindowCtrl::HideFaceSelPanelHandler() { ShowFacePanel(false); }

void GameChatWindowCtrl::ShowFacePanel(bool shown) {
  isShowFacePanel_ = shown;
  Trans_SelFace.setActive(shown);
}

void GameChatWindowCtrl::OnFaceClickHandler(const host::Sprite& face) {
  const std::string typed = Input_Chat.text();
  const std::string code = concat('$', face.spriteName());
  // At the input's limit only a part of the code would stay, which is no face.
  Input_Chat.setText(typed + code);
  // With 199 characters typed only the '$' still fits, so this test fails and the earlier text is
  // put back.
  if (!Input_Chat.text().ends_with(code)) Input_Chat.setText(typed);
  HideFaceSelPanelHandler();
}

void GameChatWindowCtrl::ShowFuns() { UIManager::ShowUI(CtrlNames::SignPanel); }

// Serves the button and CHAT_CLICK_EVENT alike. The history opens in the size it last had, small
// at first. If it is open already, the same layout is applied again and the list moves to the
// bottom.
void GameChatWindowCtrl::BtnShowHistoryHandler() {
  PlaySound(SoundConst::BUTTON_CLICK);
  if (isShowSmall_) return SetUISmall();
  SetUIBig();
}

void GameChatWindowCtrl::ChangeScaleHandler() {
  PlaySound(SoundConst::BUTTON_CLICK);
  if (isShowSmall_) return SetUIBig();
  SetUISmall();
}

void GameChatWindowCtrl::BtnCloseHandler() {
  PlaySound(SoundConst::CLOSE_UI);
  SetUIMin();
  // The ticker was given nothing while the history was open, so it gets the newest message now.
  // Until another player has written there is none, and the line stays as it was.
  if (curMiniChatObj_) ticker_->SetMiniChatLabel(*curMiniChatObj_);
}

void GameChatWindowCtrl::SetUIMin() {
  isShowMin_ = true;
  Trans_HideHistory.setActive(true);
  Trans_ShowHistory.setActive(false);
  // The window can be minimised while it is hidden, as OnShow may do, and then the line must stand
  // still.
  ticker_->SetInSight(isActive_);
}

void GameChatWindowCtrl::SetUISmall() { ShowHistory(true); }

void GameChatWindowCtrl::SetUIBig() { ShowHistory(false); }

void GameChatWindowCtrl::ShowHistory(bool isSmall) {
  isShowSmall_ = isSmall;
  isShowMin_ = false;
  Trans_HideHistory.setActive(false);
  Trans_ShowHistory.setActive(true);
  ticker_->SetInSight(false);
  // The history grows upward from the same bottom edge.
  const double growth = isSmall ? 0 : MAX_BG_HEIGHT - MIN_BG_HEIGHT;
  // The big size adds 540. The background moves up by only half of that, 270, because it grows
  // both ways from its centre; the text area rises by the full 540.
  Sprite_Bg.setHeight(MIN_BG_HEIGHT + growth);
  Sprite_Bg.setY(growth / 2);
  Trans_TextArea.setY(growth);
  Button_Scale.setRotation({0, 0, isSmall ? 0 : kHalfTurn});
  // Follows the resizing, so that the bottom is that of the new layout.
  history_->MoveToBottom();
}

}  // namespace client
