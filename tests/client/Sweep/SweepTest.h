// What the tests of the sweep screens share.
#pragma once

#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "rig/ClientTest.h"

namespace client {

class SweepTest : public rig::ClientTest {
 protected:
  explicit SweepTest(ScreenName<int> screen) : screen_(screen) {}

  void OpenScreen() {
    ASSERT_TRUE(Network::Start());
    Open(screen_);
  }
  std::string In(std::string_view path) const { return concat(screen_.text, '/', path); }
  void TapSweep() { Tap(In("Button_OK")); }
  // Closes the screen and opens it again, which asks anew.
  void Reopen() {
    Tap(In("Button_Close"));
    Open(screen_);
  }

  std::string Button() const { return TextOf(In("Label_btn")); }
  std::string Remaining() const { return MarkupOf(In("Label_Content")); }
  // Both from the oldest block to the newest.
  std::vector<std::string> Captions() const { return TextsOf(In("Label_Cond")); }
  std::vector<std::string> Amounts() const { return TextsOf(In("Label_Count")); }

 private:
  ScreenName<int> screen_;
};

}  // namespace client
