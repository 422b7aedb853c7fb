/*
 * Asks the game server for the player's data and spreads the answer over the models. Init sends
 * the first request; its reply fills most models, raises hasOnlineData_ and asks for the bag, and
 * the bag's reply finishes filled_. The login record goes to the analytics service on the side,
 * and the fill does not wait for it.
 */
#include "client/Model/InitData.h"

#include <nlohmann/json.hpp>

#include "client/ClientConfig.h"
#include "client/Common/StringUtils.h"
#include "client/Logic/Network.h"
#include "client/Model/Activity/ActivityModel.h"
#include "client/Model/Bag/BagModel.h"
#include "client/Model/Chat/ChatModel.h"
#include "client/Model/Fashion/FashionModel.h"
#include "client/Model/Hero/HeroModel.h"
#include "client/Model/Horse/HorseModel.h"
#include "client/Model/Login/LoginAccount.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Player/ServerTimer.h"
#include "client/Model/Player/SettingModel.h"

namespace client {
namespace {

constexpr int64_t kLastOpeningOfOlderServers = 1465142400;  // 6 June 2016, 00:00 in UTC+8
constexpr int kLeadHeroSlot = 1;

// Writes through playerinfo, so PlayerModel must hold one by now; onOnlineData calls
// parsePlayerInfo first. The slot is set on the stored record itself, before resetTeam gets it.
void fillTeam(const proto::PanelViewRes& panel) {
  proto::HeroInfo& lead = *PlayerModel::get().playerinfo->mutable_playerhero();
  lead.mutable_baseinfo()->set_position(kLeadHeroSlot);
  HeroModel::get().resetTeam(lead, panel);
}

// Gives a launch variable back the JSON type it came with: "12" becomes the number 12 when
// isNumber is set and stays the text "12" otherwise. Text that does not parse as a number stays
// text.
nlohmann::json asReceived(const std::string& text, bool isNumber) {
  const auto number = isNumber ? strings::toNumber(text) : std::nullopt;
  return number ? nlohmann::json(*number) : nlohmann::json(text);
}

std::string loginRecordJson() {
  const ClientConfig& config = ClientConfig::get();
  const PlayerModel& player = PlayerModel::get();
  nlohmann::json record = {
      {"gameId", AppConst::isCN() ? kGameIdCN : kGameId}, {"role", player.name}, {"viplevel", player.vipNum}};
  if (config.playId) record["account"] = asReceived(*config.playId, config.playIdIsNumber);
  if (config.district) record["serverId"] = asReceived(*config.district, config.districtIsNumber);
  // Without `replace`, a name that is not UTF-8 would throw.
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

InitData::InitData() {
  Listen(CMD::GET_PLAYER_ONLINE_DATA, &InitData::onOnlineData);
  Listen(CMD::NORMAL_BAG, &InitData::onBag);
}

Subscription InitData::Init(std::function<void()> filled) {
  get().hasOnlineData_ = false;
  // Subscribing before the request goes out means that no reply can come before there is someone
  // to tell.
  Subscription subscription = get().filled_.subscribe(std::move(filled));
  Network::Send(CMD::GET_PLAYER_ONLINE_DATA);
  return subscription;
}

void InitData::onOnlineData(const proto::GetPlayerOnlineDataRes& data) {
  ServerTimer::init();
  ChatModel::get().init();
  PlayerModel::get().parsePlayerInfo(data.playerinfo());
  PlayerModel::get().babelStatus = static_cast<BabelStatus>(data.babelstatus());
  // Only the CN edition sets this here. The comparison is strict, so a server opened at exactly
  // that second still counts as older.
  if (AppConst::isCN())
    ClientConfig::get().isNewerVer = data.server().opentime() > kLastOpeningOfOlderServers;
  FashionModel::get().resetFashion(data.cbr());
  ActivityModel::getStaticData();
  SettingModel::get().InitData(data.setting());
  HorseModel::get().init(data.pgsh());
  Network::Send(CMD::FAMILY_MEMBER_INFO);
  Network::Send(CMD::BAO_WU_BAG);
  // These two also come as pushes, and take the same road now.
  Network::Broadcast(CMD::PLAYER_DATA_NOTIFY, &data.playerdata());
  Network::Broadcast(CMD::SYSTEM_TIME_NOTIFY, &data.time());
  fillTeam(data.pvr());

  // Raised before the bag is requested, since onBag finishes the fill only when it finds the flag
  // set.
  hasOnlineData_ = true;
  Network::Send(CMD::NORMAL_BAG);
  sendLoginRecord();
}

void InitData::onBag(const proto::NormalBagRes* bag) {
  // A null bag is loaded as an empty one, so the fill can still end.
  BagModel::get().init(bag ? *bag : proto::NormalBagRes::default_instance());
  // A bag that comes before this fill's online data answers an earlier fill.
  if (hasOnlineData_) filled_.finish();
}

void InitData::sendLoginRecord() {
  const std::string& service = settings().services.analytics;
  if (service.empty()) return;
  const host::Web::Form form = {
      {"data", loginRecordJson()}, {"key", settings().keys.analytics}, {"field", "1"}};
  // The subscription is kept in a member, because a local one would end with this function while
  // the post is still under way.
  loginRecord_ = web().post(service + "/record_tmp.php", form, [](const host::WebReply& reply) {
    if (reply.failure) logWarn("analytics: ", *reply.failure);
  });
}

}  // namespace client
