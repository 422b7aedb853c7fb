/*
 * Turns the account's character records into server slots with a previewed figure, then takes the
 * chosen one into the game. The road in runs by callbacks: GameEntry reports its two steps,
 * ConnectSocket asks for the socket, serverConnected brings LoginHandle, and the scene notice
 * brings OnLogin. After that the player data and the items atlas load before the main panels open.
 * serverIndex_ links the choice to the entry, and askedForSocket_ holds back answers until this
 * showing has asked for a connection.
 */
#include "client/Controller/Login/LoginGOCtrl.h"

#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Login.h"
#include "client/Controller/Chat/GameChatWindowCtrl.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Logic/UIManager.h"
#include "client/Model/InitData.h"
#include "client/Model/Login/GameConnection.h"
#include "client/Model/Login/LoginRequest.h"
#include "client/View/Base/UIInterface.h"
#include "host/Markup.h"
#include "proto/login.pb.h"

namespace client {
namespace {

constexpr std::size_t kSlots = 4;
constexpr host::Vec3 kPlatformLinePlace{1, -500};
constexpr host::Vec3 kProgressLinePlace{1, -412};

// The first screen does nothing with it; it only says which road the player came back by.
constexpr std::string_view kChangeAccount = "changeaccount";

constexpr int kMaleLead = 100;
constexpr int kFemaleLead = 200;
constexpr host::Vec3 kFigurePosition{0, -0.16, 1};

// How far the loading bar stands at each step of the road in.
constexpr double kProgressAskingForEntry = 0;
constexpr double kProgressAskingForLaunch = 0.3;
constexpr double kProgressConnecting = 0.8;
constexpr double kProgressLoadingPlayer = 0.9;
constexpr double kProgressPlayerLoaded = 0.95;
constexpr double kProgressDone = 1;

// Between milestones the bar creeps on by itself, but never to its end.
constexpr double kCreepStep = 0.001;
constexpr double kCreepLimit = 0.9;

// Past the login the game speaks only these two.
std::string gameLanguageFor(std::string_view code) { return code == "cn" || code == "tw" ? "cn" : "en"; }

}  // namespace

// Quiet from the moment the screen is asked for, since the first screen stops being quiet when it closes.
LoginGOCtrl::LoginGOCtrl(LoginAccount account) : account_(std::move(account)), quiet_(Network::KeepQuiet()) {}

void LoginGOCtrl::Init() {
  // Outside the China edition the sprites keep the pictures that the view gave them.
  if (!AppConst::isCN()) return;
  Sprite_Logo.setSpriteName("logo_cn");
  Sprite_logoword.setSpriteName("assit_cn");
  Sprite_txt.setSpriteName("startword_cn");
}

void LoginGOCtrl::OnShow() {
  OnTap(Button_Start, &Self::ClickHandle);
  OnTap(Button_back, &Self::BackToLoginStart);
  Listen(CMD::ONLINE_SCENE_NOTIFY, &Self::OnLogin);
  Listen(Events::serverConnected, &Self::LoginHandle);
  serverList_.emplace(account_.name,
                      Bind(AppConst::isCN() ? &Self::DoShowServerListCN : &Self::DoShowServerList));
  slider_ = Sprite_ProgressBar_Energy;
  Sprite_loadingbar.setActive(false);
  // Stays hidden until ShowCharacters turns it on, since a tap before then would find no
  // characters and count as going back.
  Button_Start.setActive(false);
  // A debug configuration asks for the socket at once, without a choice of server or a GameEntry.
  if (ClientConfig::get().Debug) ConnectSocket();
  CheckShowUpdate();
}

// The server list and the entry hold callbacks into this screen, so they end with it. quiet_ is
// still held here if the player leaves before a socket was asked for.
void LoginGOCtrl::OnClose() {
  quiet_.cancel();
  serverList_.reset();
  entry_.reset();
  if (avatar_) avatar_->destroy();
  avatar_.reset();
}

void LoginGOCtrl::CheckShowUpdate() {
  // Only the presence of the key counts; the 0 written under it is not read here.
  if (PlayerPrefs().has(PlayerPrefsConst::Update)) return;
  UIManager::ShowUI(CtrlNames::UpdatePanel);
  PlayerPrefs().setNumber(PlayerPrefsConst::Update, 0);
}

void LoginGOCtrl::DoShowServerList(std::vector<CharacterRecord> characters) {
  const bool facebook = accountSdk().LoginLocalData() == host::LoginType::Facebook;
  Label_tips.setPosition(kPlatformLinePlace);
  Label_tips.setText(facebook ? "You logined in FB" : "You logined in Mirovane");
  if (!ShowCharacters(std::move(characters))) return;
  for (std::size_t index = 1; index <= kSlots; ++index) AddServerListItem(index);
  // A list that is not empty fills slot 1, so the first selection finds a character there.
  EnterServerHandle(1);
}

void LoginGOCtrl::DoShowServerListCN(std::vector<CharacterRecord> characters) {
  if (!ShowCharacters(std::move(characters))) return;
  for (std::size_t index = 1; index <= kSlots; ++index) AddServerListItemCN(index);
  EnterServerHandle(1);
}

// The start button appears in both cases, because ClickHandle gives it two meanings: it enters the
// server when there are characters, and leads back when there are none.
bool LoginGOCtrl::ShowCharacters(std::vector<CharacterRecord> characters) {
  Button_Start.setActive(true);
  characters_ = std::move(characters);
  if (characters_.empty()) ShowBackState();
  return !characters_.empty();
}

void LoginGOCtrl::ShowBackState() {
  UIInterface::SetSpriteName(Sprite_txt, "ui", "txt_back");
  Label_backTips.setText(LocaleMgr::getVersionLang(
      "This account does not contain any character information on the current platform, please tap Return "
      "and select another platform, or make sure you entered the correct account password.",
      "提示：Solmere2手机助手是针对Kestrion平台已有账户，且已经在相关服务器玩过Solmere游戏。"
      "如果您是新用户或者没有玩过Solmere2，请先前往网页端体验游戏."));
}

// With two records, slots 1 and 2 take characters_[0] and characters_[1], while 3 and 4 get no
// value, show the lock and take no taps. Records past the fourth get no slot.
void LoginGOCtrl::AddServerListItem(std::size_t index) {
  Item_ServerList& item = serverListAry_.emplace_back(CreateItem<Item_ServerList>());
  item.index = index;
  if (index <= characters_.size()) item.value = characters_[index - 1];
  item.Sprite_Locker.setActive(!item.value);
  if (!item.value) return;

  const CharacterRecord& character = *item.value;
  item.m_OPLogicBase.setName(concat(Item_ServerList::kName, character.level));
  item.Label_ServerName.setText(host::escapeMarkup(character.serverName));
  item.Label_UserName.setText(concat(host::escapeMarkup(character.name), "  Lv.", character.level));
  // The vector may move its items as it grows, so the tap keeps the index and not the reference.
  OnTap(item.m_OPLogicBase, [this, index] { EnterServerHandle(index); });
}

// The China edition's records have been read into the same shape.
void LoginGOCtrl::AddServerListItemCN(std::size_t index) { AddServerListItem(index); }

// The index counts from 1 and must name an unlocked slot, since the record is dereferenced without
// a check. Locked slots have no tap handler, which keeps this true.
void LoginGOCtrl::EnterServerHandle(std::size_t index) {
  serverIndex_ = index;
  UpdateServerListState();
  ShowAvtar(*serverListAry_[index - 1].value);
}

// Locked slots are never selected.
void LoginGOCtrl::UpdateServerListState() {
  for (const Item_ServerList& item : serverListAry_)
    if (item.value) item.Sprite_Selected.setActive(item.index == serverIndex_);
}

void LoginGOCtrl::ShowAvtar(const CharacterRecord& character) {
  const int lead = character.isMale ? kMaleLead : kFemaleLead;
  if (avatar_) return avatar_->ChangeAvatar(lead, std::nullopt, AvatarType::Hero);
  // The callback reaches the figure through avatar_, which emplace has already filled by the time
  // inits is called.
  avatar_.emplace().inits(lead, std::nullopt, AvatarType::Hero,
                          [this] { avatar_->LocalPosition(kFigurePosition); });
}

void LoginGOCtrl::ClickHandle() {
  if (!characters_.empty()) return EnterServer();
  // The China edition has no other platform to try, so it offers another account.
  if (AppConst::isCN()) {
    // The type left here steers the first screen outside debug: Mirovane makes its OnShow call the
    // SDK at once, while None makes its Init offer the platforms.
    accountSdk().setLoginLocalData(host::LoginType::Mirovane);
    accountSdk().ChangeAccount();
  } else {
    accountSdk().setLoginLocalData(host::LoginType::None);
  }
  goBack();
}

// Unlike the way back from an empty list, this asks the SDK for no change of account, even in the
// China edition.
void LoginGOCtrl::BackToLoginStart() {
  if (!AppConst::isCN()) {
    accountSdk().setLoginLocalData(host::LoginType::None);
    return goBack();
  }
  accountSdk().setLoginLocalData(host::LoginType::Mirovane);
  Close();
  UIManager::ShowUI(CtrlNames::LoginStart, std::string(kChangeAccount));
}

void LoginGOCtrl::goBack() {
  Close();
  UIManager::ShowUI(CtrlNames::LoginStart);
}

// The entry gets copies of neither choice nor screen state later on: the account and the selected
// slot's character are handed over here, so serverIndex_ must be settled first.
void LoginGOCtrl::EnterServer() {
  entry_.emplace(
      account_, *serverListAry_[serverIndex_ - 1].value,
      GameEntry::Steps{
          .gotEntryParameters = [this] { ShowProgress(Text::AskingForLaunch, kProgressAskingForLaunch); },
          .gotLaunchVariables = [this] { ConnectSocket(); }});
  Sprite_loadingbar.setActive(true);
  // Hidden so that a second tap cannot replace the entry that is under way.
  Button_Start.setActive(false);
  // The label that named the platform now carries the progress text, at another height.
  Label_tips.setPosition(kProgressLinePlace);
  ShowProgress(Text::AskingForEntry, kProgressAskingForEntry);
  creep_ = scheduler().onTick(Bind(&Self::Creep));
}

void LoginGOCtrl::ShowProgress(int textId, double fraction) {
  Label_tips.setText(LocaleMgr::getStr(textId));
  slider_.setValue(fraction);
}

void LoginGOCtrl::Creep() {
  const double fraction = slider_.value();
  if (fraction >= kCreepLimit) creep_.cancel();
  slider_.setValue(std::min(fraction + kCreepStep, kCreepLimit));
}

void LoginGOCtrl::ConnectSocket() {
  // The quiet ends before the socket is asked for, so that it does not cover this showing's own
  // connection.
  quiet_.cancel();
  askedForSocket_ = connectToGameServer();
  // If no socket was asked for, the flag stays false: the bar keeps its place, and LoginHandle and
  // OnLogin go on ignoring what they hear.
  if (askedForSocket_) ShowProgress(Text::Connecting, kProgressConnecting);
}

void LoginGOCtrl::LoginHandle() {
  // An earlier visit's connection may come back while the player is still choosing.
  if (!askedForSocket_) return;
  if (ClientConfig::get().Debug) {
    sendDebugLoginRequest();
  } else {
    sendLoginRequest();
  }
  Network::Loop();
}

void LoginGOCtrl::OnLogin(const proto::OnlineSceneNotify& scene) {
  // The answer to an earlier visit's login.
  if (!askedForSocket_) return;
  if (scene.sceneid() == kNoCharacterScene) {
    logWarn("The account has no character on this server");
    Alert::Show(LocaleMgr::getStr(Text::NoCharacterHere), Bind(&Self::goBack));
    return;
  }
  std::string& language = ClientConfig::get().language;
  // This writes through a reference into the shared configuration. A notice with "tw" gives "cn";
  // one without a language maps the configured value, so "de" would become "en".
  language = gameLanguageFor(scene.has_langnow() ? scene.langnow() : language);
  Hold(InitData::Init(Bind(&Self::DataCompleteHandle)));
  ShowProgress(Text::LoadingPlayer, kProgressLoadingPlayer);
}

void LoginGOCtrl::DataCompleteHandle() {
  slider_.setValue(kProgressPlayerLoaded);
  // The main panels wait for atlasLoaded, so the items atlas has been loaded before they open.
  UIInterface::LoadAtlas("items", Bind(&Self::atlasLoaded));
}

void LoginGOCtrl::atlasLoaded() {
  slider_.setValue(kProgressDone);
  Close();
  UIManager::ShowUI(CtrlNames::RolePanel);
  UIManager::ShowUI(CtrlNames::BottomIconPanel);
  UIManager::ShowUI(CtrlNames::HeadPanel);
  GameChatWindowCtrl::ShowChatWindow();
  UIManager::ShowUI(CtrlNames::SystemNoticePanel);
}

}  // namespace client
