// The client as its host sees it: one object that owns every single instance.
#pragma once

#include <memory>

#include "host/Host.h"

namespace client {

class Client {
 public:
  explicit Client(const host::Host& host);
  ~Client();

  // The host has loaded a scene: the time since the scene's load starts again from 0.
  void OnLevelWasLoaded(int level);
  // The host is ready: opens the first screen.
  void OnInitOK();
  // The host is about to end. Every instance cleans up after itself as the client goes, so there is
  // nothing left to do here.
  void OnDestroy() {}

 private:
  struct Instances;
  std::unique_ptr<Instances> instances_;
};

}  // namespace client
