// A developer's login on a connection that is already there. No road opens it.
#pragma once

#include "client/View/UI/LocalLogin.h"

namespace client {

class LocalLoginCtrl final : public LocalLogin {
  void OnShow() override;
  void OnLogin(const proto::OnlineSceneNotify& scene);
};

}  // namespace client
