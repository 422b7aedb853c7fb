// The client as its host sees it: one object that owns every single instance.
#pragma once

#include <memory>

#include "host/Host.h"

namespace client {

class Client {
 public:
  explicit Client(const host::Host& host);
  ~Client();

  // The host is ready: opens the first screen.
  void OnInitOK();

 private:
  struct Instances;
  std::unique_ptr<Instances> instances_;
};

}  // namespace client
