// Stand-ins for the four things that reach outside the process: the clock, the socket, the web and the sound.
#pragma once

#include <list>

#include "host/Host.h"
#include "wire/Frame.h"

namespace rig {

// Both readings derive from `passed`, so timers and the time of day cannot drift apart.
struct FakeClock final : host::Clock {
  // 15 June 2026, 05:00 UTC: 13:00 on a server in the default zone.
  static constexpr std::int64_t kStart = 1'781'499'600;

  host::Duration elapsed() const override { return passed; }
  // Whole seconds only: after 1.9 s this is kStart + 1.
  std::int64_t unixTime() const override { return kStart + passed / std::chrono::seconds(1); }

  host::Duration passed{0};
};

// Nothing leaves the process: connections and messages are only noted down, and a test speaks as
// the server by calling `deliver`.
struct FakeSocket final : host::NetworkManager {
  host::Subscription onReceive(Receiver receiver) override { return deliver.subscribe(std::move(receiver)); }
  void SendConnect(const std::string& address, const std::string& port) override {
    attempts.push_back(address + ':' + port);
  }
  // The body is only a view, so it is copied for the frame, which is read long after this call.
  void SendMsg(int command, std::string_view body) override { sent.push_back({command, std::string(body)}); }
  void InitSocket() override { ++resets; }

  host::Callback<int, std::string_view> deliver;
  std::vector<std::string> attempts;
  std::vector<wire::Frame> sent;
  int resets = 0;
};

struct FakeWeb final : host::Web {
  struct Request {
    std::string url;
    Form form;
    host::Callback<const host::WebReply&> answer;
  };

  // A get is kept as a post with an empty form, so the list does not tell the two apart.
  host::Subscription get(const std::string& url, Done done) override {
    return post(url, {}, std::move(done));
  }
  host::Subscription post(const std::string& url, const Form& form, Done done) override {
    // The subscription is made on the request in the list, not on the temporary it was built from.
    return requests.emplace_back(Request{url, form}).answer.subscribe(std::move(done));
  }

  // A list, because its elements stay where they are when others are added or removed.
  std::list<Request> requests;
};

struct FakeSound final : host::SoundManager {
  void LoadAudioClip(const std::string& path) override { played.push_back(path); }
  // Holds just the current music, empty once it is off, while `played` keeps growing.
  void PlayBacksound(const std::string& path, bool on) override { music = on ? path : ""; }

  std::vector<std::string> played;
  std::string music;
};

}  // namespace rig
