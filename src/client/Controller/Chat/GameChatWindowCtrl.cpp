#include "client/Controller/Chat/GameChatWindowCtrl.h"

#include <algorithm>

#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/functions.h"
#include "client/EventTypes.h"
#include "client/Logic/Network.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Chat/ChatModel.h"
#include "client/Model/Chat/ChatUtils.h"
#include "client/Model/Chat/ChatWireText.h"
#include "client/Model/Player/PlayerModel.h"

namespace client {
namespace Text {
constexpr int ChatShortcut = 11500003;
constexpr int Send = 998000520;
}  // namespace Text

namespace {

constexpr double kWindowY = -300;
constexpr double MIN_BG_HEIGHT = 260;
constexpr double MAX_BG_HEIGHT = 800;
constexpr double kHalfTurn = 180;
constexpr int CHARACTER_LIMIT = 200;
constexpr int kFaceCount = 42;
constexpr std::size_t kFaceDigits = 2;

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
  if (ticker_) ticker_->SetInSight(isActive_ && isShowMin_);
}

void GameChatWindowCtrl::Init() {
  GetSelfGameObj().setY(kWindowY);
  Label_FunName.setText(LocaleMgr::getStr(Text::ChatShortcut));
  Label_Send.setText(LocaleMgr::getStr(Text::Send));
  Input_Chat.setCharacterLimit(CHARACTER_LIMIT);
  ticker_.emplace(*this);
  CreateFaces();
  CreateTabs();
  AddTapHandlers();
  Listen(Events::CHAT_CLICK_EVENT, &Self::BtnShowHistoryHandler);
}

void GameChatWindowCtrl::OnShow() {
  // The window may have been hidden while it loaded.
  SetActive(isActive_);
  for (const proto::PublicTalkNotify& talk : ChatModel::get().cacheBeforeStart) DoAddNewTxt(talk);
  ChatModel::get().OnUiInitCpl();
  Listen(CMD::PUBLIC_TALK, &Self::OnPublicTalkHanler);
}

void GameChatWindowCtrl::OnClose() {
  ticker_.reset();
  history_.reset();
}

void GameChatWindowCtrl::CreateFaces() {
  for (int number = 1; number <= kFaceCount; ++number) {
    const host::Sprite face = CreateItem<Item_Face>().root;
    face.setSpriteName(strings::addZeorFront(concat(number), kFaceDigits));
    OnTap(face, [this, face] { OnFaceClickHandler(face); });
  }
}

void GameChatWindowCtrl::CreateTabs() {
  ChatConsts& consts = ChatConsts::get();
  consts.init();
  history_.emplace(ScrollView_TextArea, Label_TextArea,
                   consts.channelGroupLib.at(consts.historyChannelArr.front()));
  for (const int groupId : consts.historyChannelArr) {
    const ChatChannelGroup& group = consts.channelGroupLib.at(groupId);
    const auto tab = CreateItem<Item_Tab>();
    tab.Label_TabName.setText(group.name);
    tab.root.setValue(groupId == history_->group().id);
    OnTap(tab.root, [this, &group] { OnTabClickHandler(group); });
  }
}

void GameChatWindowCtrl::AddTapHandlers() {
  OnTap(Button_Send, &Self::SendMsgHandler);
  Input_Chat.onSubmit(Bind(&Self::SendMsgHandler));
  OnTap(Button_ShowHistory, &Self::BtnShowHistoryHandler);
  OnTap(Button_Scale, &Self::ChangeScaleHandler);
  OnTap(Button_Close, &Self::BtnCloseHandler);
  OnTap(Button_Face, [this] { Trans_SelFace.setActive(!Trans_SelFace.isActive()); });
  OnTap(Trans_FaceClickBack, [this] { Trans_SelFace.setActive(false); });
  OnTap(Button_Funs, [] { UIManager::ShowUI(CtrlNames::SignPanel); });
}

void GameChatWindowCtrl::OnPublicTalkHanler(const proto::PublicTalkNotify* talk) {
  // A bare success only confirms the player's own message, which comes back like any other.
  if (talk) DoAddNewTxt(*talk);
}

void GameChatWindowCtrl::DoAddNewTxt(const proto::PublicTalkNotify& talk) {
  const auto txt = ChatUtils::parseContent(talk);
  if (!txt) return logWarn("A chat message was dropped: its link is broken");
  const ChatLine line{ChatUtils::headerOf(talk), *txt};
  const bool isPlayer = concat(talk.playerid()) == PlayerModel::get().id;
  history_->Add({line, talk.pindao(), isPlayer});
  if (!isPlayer) curMiniChatObj_ = line;

  if (!isShowMin_) {
    history_->DrawNewEntries();
  } else if (!isPlayer) {
    ticker_->SetMiniChatLabel(line);
  }
}

void GameChatWindowCtrl::SendMsgHandler() {
  SendTxtToServer(Input_Chat.text());
  Input_Chat.setText("");
}

void GameChatWindowCtrl::SendTxtToServer(const std::string& txt) const {
  proto::PublicTalkReq request;
  request.set_pindao(std::max<int>(history_->group().sendChannel, ChatConsts::WORLD));
  request.mutable_content()->set_content(ChatUtils::ChatClientToServer(txt, AppConst::isCN()));
  Network::Send(CMD::PUBLIC_TALK, request);
}

void GameChatWindowCtrl::OnTabClickHandler(const ChatChannelGroup& group) {
  if (group.id != history_->group().id) history_->SelectGroup(group);
}

void GameChatWindowCtrl::OnFaceClickHandler(const host::Sprite& face) {
  Input_Chat.setText(concat(Input_Chat.text(), '$', face.spriteName()));
  Trans_SelFace.setActive(false);
}

void GameChatWindowCtrl::BtnShowHistoryHandler() {
  PlaySound(SoundConst::BUTTON_CLICK);
  SetMinimised(false);
  // The history grows upward from the same bottom edge.
  const double growth = isShowSmall_ ? 0 : MAX_BG_HEIGHT - MIN_BG_HEIGHT;
  Sprite_Bg.setHeight(MIN_BG_HEIGHT + growth);
  Sprite_Bg.setY(growth / 2);
  Trans_TextArea.setY(growth);
  Button_Scale.setRotation({0, 0, isShowSmall_ ? 0 : kHalfTurn});
  history_->MoveToBottom();
}

void GameChatWindowCtrl::ChangeScaleHandler() {
  isShowSmall_ = !isShowSmall_;
  BtnShowHistoryHandler();
}

void GameChatWindowCtrl::BtnCloseHandler() {
  PlaySound(SoundConst::CLOSE_UI);
  SetMinimised(true);
  if (curMiniChatObj_) ticker_->SetMiniChatLabel(*curMiniChatObj_);
}

void GameChatWindowCtrl::SetMinimised(bool minimised) {
  isShowMin_ = minimised;
  Trans_HideHistory.setActive(minimised);
  Trans_ShowHistory.setActive(!minimised);
  ticker_->SetInSight(isActive_ && isShowMin_);
}

}  // namespace client
