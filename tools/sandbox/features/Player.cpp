// What the client asks for right after the login: the online data and the bags; also the clock and the
// settings.
#include "sandbox/features/Chat.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr auto kClockInterval = 5min;
// Counted back from the start of the current day, so the server looks equally old whenever the
// sandbox runs.
constexpr int64_t kServerAge = 200 * Clock::kDay;

proto::SystemTimeNotify timeOf(const Clock& clock) {
  proto::SystemTimeNotify time;
  time.set_timezone(clock.zone());
  time.set_timestamp(clock.now());
  return time;
}

proto::SystemSettingsNotify settingsOf(const Character& character) {
  proto::SystemSettingsNotify settings;
  for (const auto& [id, text] : character.settings) {
    proto::SystemSetting& setting = *settings.add_all();
    setting.set_id(id);
    setting.set_s(text);
  }
  return settings;
}

proto::PlayerDataNotify totalsOf(const Character& character) {
  proto::PlayerDataNotify data;
  for (const Amount& held : character.wallet.holdings()) {
    // A holding with a sid is a particular thing, not a plain total; those of the item kind go out
    // in sendBag.
    if (held.sid != 0) continue;
    proto::WealthTotal& total = *data.add_source();
    total.set_kind(held.kind);
    total.set_count(held.count);
  }
  *data.mutable_info() = character.progress();
  return data;
}

proto::ClothesBagRes wardrobeOf(const Character& character) {
  proto::ClothesBagRes bag;
  for (const proto::Item& piece : character.wardrobe) {
    // A copy in the reply, so the mark set below does not touch the character's wardrobe.
    proto::Item& item = *bag.add_items() = piece;
    // Worked out from the suit and wing slots each time. Those slots are what changes when a piece
    // is put on or taken off, so the mark cannot fall behind them.
    item.set_isequiped(piece.itemid() == character.suit || piece.itemid() == character.wing);
  }
  return bag;
}

// The lead hero travels in the player's own record instead.
proto::PanelViewRes companionsOf(const Character& character) {
  proto::PanelViewRes view;
  // Skipping the first entry needs a character with at least one hero, as subspan(1) of an empty
  // span is undefined.
  for (const proto::HeroInfo& hero : std::span(character.heroes).subspan(1)) {
    *view.add_info() = hero;
    // Each companion is sent twice, in the same order: in full above, and as this short entry.
    proto::PanelBaseInfo& entry = *view.add_list();
    entry.set_id(hero.baseinfo().id());
    entry.set_ability(hero.baseinfo().fightvalue());
    entry.set_baseid(hero.baseinfo().baseid());
    entry.set_level(hero.baseinfo().level());
    entry.set_position(hero.baseinfo().position());
  }
  return view;
}

// Gathers everything the client starts from into one reply, built by the helpers above from the
// character and the clock. The chat backlog follows only after that reply.
void sendOnlineData(Session& session) {
  const Character& character = session.character();
  const Clock& clock = session.game().clock();
  proto::GetPlayerOnlineDataRes data;
  *data.mutable_playerinfo()->mutable_player() = character.playerInfo();
  data.set_babelstatus(character.babelStatus);
  data.mutable_server()->set_opentime(clock.dayStart() - kServerAge);
  *data.mutable_cbr() = wardrobeOf(character);
  *data.mutable_setting() = settingsOf(character);
  *data.mutable_pgsh() = character.stable;
  *data.mutable_playerdata() = totalsOf(character);
  *data.mutable_time() = timeOf(clock);
  *data.mutable_pvr() = companionsOf(character);
  session.reply(data);
  pushChatBacklog(session);
}

void sendBag(Session& session) {
  proto::NormalBagRes bag;
  for (const Amount& held : session.character().wallet.holdings()) {
    // Used-up items may remain in the wallet with a count of 0, and are left out of the bag. The
    // totals in totalsOf keep their zeros.
    if (held.kind != wealth::kItem || held.count == 0) continue;
    proto::Item& item = *bag.add_items();
    // The entry has been added by now, so the ids run from 1. They are mere positions in this
    // reply: when an item is used up, those behind it move forward by one at the next request.
    item.set_id(bag.items_size());
    item.set_itemid(held.sid);
    item.set_count(held.count);
  }
  session.reply(bag);
}

// Repeats what the online data held at login, under the two commands that carry it alone.
void pushClockAndSettings(Session& session) {
  session.push(CMD::SYSTEM_TIME_NOTIFY, timeOf(session.game().clock()));
  session.push(CMD::SYSTEM_SETTINGS_NOTIFY, settingsOf(session.character()));
}

}  // namespace

void addPlayer(Game& game) {
  game.On(CMD::GET_PLAYER_ONLINE_DATA, sendOnlineData);
  game.On(CMD::NORMAL_BAG, sendBag);
  // Answered with an empty message, like the bag below, so that the request still gets its reply.
  game.On(CMD::FAMILY_MEMBER_INFO, [](Session& session) { session.reply(proto::FamilyMemberInfoRes()); });
  game.On(CMD::BAO_WU_BAG, [](Session& session) { session.reply(proto::BaoWuBagRes()); });
  // Started once for each login, next to whatever timers other features start in their own hooks.
  game.OnLogin([](Session& session) { session.every(kClockInterval, pushClockAndSettings); });
}

}  // namespace sandbox
