// The rig in front of a real sandbox. Nothing passes between the two unless the test carries it over, so
// the test can hold back, change or lose whatever the game server says.
#pragma once

#include <QTcpSocket>
#include <QTemporaryDir>
#include <random>

#include "common/Process.h"
#include "qt/devices/WebClient.h"
#include "rig/ClientTest.h"

namespace faults {

// The parameter is the edition.
class Relay : public rig::ClientTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override;

  // Serves the client's web requests and connection attempts, and sends its frames on. Returns, without
  // delivering them, all frames that the sandbox had to say by then.
  std::vector<wire::Frame> Exchange();
  // Until neither side has more to say.
  void ExchangeHonestly();
  // A new client, from the first screen to home.
  void LogIn();

  // Mostly on something that takes the pointer, and now and then anywhere.
  void TapOrDragAtRandom();
  // Draws a frame, since drawing has its own ways to fail.
  void Draw();

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
  int Below(std::size_t limit) { return static_cast<int>(random() % limit); }

  // GoogleTest's seed, so that --gtest_random_seed tries another run.
  std::mt19937 random{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};

 private:
  void ServeWeb();
  void Connect();

  QTemporaryDir dir_;
  std::optional<Process> sandbox_;
  std::optional<qthost::WebClient> realWeb_;
  QTcpSocket connection_;
  wire::FrameReader frames_;
};

inline const auto kEditions = testing::Values("international", "china");
inline const auto kEditionName = [](const auto& edition) { return edition.param; };

}  // namespace faults
