// The start-up fill: once the game server has accepted the login, loads every model from it.
#pragma once

#include "client/Common/Subscriber.h"

namespace client {

class InitData : public Single<InitData>, public Subscriber {
 public:
  InitData();

  // `filled` runs once, when the bag has arrived too. It never runs after the subscription has gone, or
  // after another fill has begun.
  static Subscription Init(std::function<void()> filled);

 private:
  void onOnlineData(const proto::GetPlayerOnlineDataRes& data);
  void onBag(const proto::NormalBagRes* bag);
  void sendLoginRecord();

  host::Callback<> filled_;
  bool hasOnlineData_ = false;
  Subscription loginRecord_;
};

}  // namespace client
