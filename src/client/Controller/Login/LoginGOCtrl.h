// The second screen: the account's characters to choose from, then the road into the chosen server.
#pragma once

#include <optional>

#include "client/Avatar/PlayerAvatar.h"
#include "client/Model/Login/GameEntry.h"
#include "client/Model/Login/ServerList.h"
#include "client/View/UI/LoginGO.h"

namespace client {

class LoginGOCtrl final : public LoginGO {
 public:
  explicit LoginGOCtrl(LoginAccount account);

 private:
  using Self = LoginGOCtrl;

  // A server slot: its number from 1, and the character that it offers, none on a locked slot.
  struct Item_ServerList : LoginGO::Item_ServerList {
    using LoginGO::Item_ServerList::Item_ServerList;
    std::size_t index = 0;
    std::optional<CharacterRecord> value;
  };

  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void CheckShowUpdate();

  // Choosing
  void DoShowServerList(std::vector<CharacterRecord> characters);
  void DoShowServerListCN(std::vector<CharacterRecord> characters);
  // False, after showing the way back, when there is nobody to choose.
  bool ShowCharacters(std::vector<CharacterRecord> characters);
  void ShowBackState();
  void AddServerListItem(std::size_t index);
  void AddServerListItemCN(std::size_t index);
  void EnterServerHandle(std::size_t index);
  void UpdateServerListState();
  void ShowAvtar(const CharacterRecord& character);
  void ClickHandle();
  void BackToLoginStart();
  void goBack();

  // Entering
  void EnterServer();
  void ShowProgress(int textId, double fraction);
  void Creep();
  void ConnectSocket();
  void LoginHandle();
  void OnLogin(const proto::OnlineSceneNotify& scene);
  void DataCompleteHandle();
  void atlasLoaded();

  LoginAccount account_;
  std::optional<ServerList> serverList_;
  std::vector<CharacterRecord> characters_;
  // Counted from 1, as the slots are.
  std::size_t serverIndex_ = 1;
  std::vector<Item_ServerList> serverListAry_;
  host::Slider slider_;
  // Made for the first character shown, and changed for the next.
  std::optional<PlayerAvatar> avatar_;
  std::optional<GameEntry> entry_;
  // Set once this showing has asked for the game socket: only from then on are a connection and a scene
  // notice answers to its own login.
  bool askedForSocket_ = false;
  // Held until then, so that a connection left over from an earlier visit says nothing.
  Subscription quiet_;
  Subscription creep_;
};

}  // namespace client
