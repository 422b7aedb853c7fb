// The fixture of the timed events' tests.
#pragma once

#include "client/Model/Models.h"
#include "rig/ClientTest.h"

namespace client {

class EventsTest : public rig::ClientTest {
 protected:
  static constexpr int kNow = 1000;

  // An event that is visible now. `fields` adds to it.
  static std::string Running(int id, std::string_view fields = "") {
    return concat("acs { id: ", id, " name: 'Event ", id, "' notice_endtm: 9999 ", fields, " } ");
  }
  void Load(std::string_view events, std::string_view states = "") {
    Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeZone: 0 timeStamp: ", kNow));
    Receive(CMD::STATIC_ACTIVITYS, events);
    Receive(CMD::ACTIVITY_GET_INFOS, states);
  }
  // Event 1 with these `ar` and `reward` entries.
  void LoadOne(std::string_view rewards, std::string_view states) {
    Load(Running(1, rewards), concat("info { id: 1 ", states, " }"));
  }
  static void Own(int kind, int64_t total) { PlayerModel::get().ChangeWealth(kind, total); }
  static ActivityModel& model() { return ActivityModel::get(); }
};

}  // namespace client
