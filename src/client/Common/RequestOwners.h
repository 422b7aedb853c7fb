// Who asked each request that is on its way, so that an answer reaches only the screen that asked for it.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "host/Scheduler.h"
#include "host/Single.h"

namespace client {

// Whoever asked: a subscriber's token, which it gives up when it stops listening. An answer to a request
// whose asker has stopped is nobody's, however alike the screen that listens now may be.
using Asker = std::weak_ptr<const bool>;

// The server answers each command in the order of its requests, so the oldest request of a command on its
// way owns the next answer under that command's number: its record, a bare success, a refusal or an
// answer that cannot be read. An answer while none is on its way, a push or a doubled one, has no owner.
// A status that cannot be read names no command, so it may have answered the oldest request of any one:
// until those that were on its way have been answered, each later answer may be any of theirs. The
// request of a screen that has closed is forgotten once it is older than kLateAnswer.
class RequestOwners : public Single<RequestOwners> {
 public:
  // A command whose answers never come must not grow without end.
  static constexpr std::size_t kMostOnTheirWay = 64;
  // A request of a subscriber that has stopped listening keeps its place only so long: its answer may
  // have been lost, and it must not take the answers of every later opening of its screen.
  static constexpr std::chrono::seconds kLateAnswer{10};

  static void asked(int command, Asker asker);

  // While it lives, an answer to `command` is being handed out: it takes the oldest request of that
  // command, and `answers` says whom the answer may be for.
  class Dispatch {
   public:
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch();

   private:
    friend class RequestOwners;
    explicit Dispatch(int command);
    int command_;
    std::vector<Asker> owners_;
    bool unowned_ = true;  // no request of the command was on its way
    const Dispatch* outer_;
  };
  [[nodiscard]] static Dispatch dispatch(int command) { return Dispatch(command); }

  // True while an answer to `command` is handed out that may be one to a request of `asker`.
  static bool answers(const Asker& asker, int command);
  // The same for a refusal or an answer that cannot be read, which ends a wait: when no request of the
  // command was on its way, as after a doubled answer took an owner's place, it may be anybody's.
  static bool mayHaveFailed(const Asker& asker, int command);

  // A status frame that cannot be read has come.
  static void statusUnreadable();
  // The connection has ended, or a new one begins: nothing that was on its way will be answered.
  static void forgetAll();

 private:
  struct Request {
    Asker asker;
    host::Duration sentAt;  // on the scheduler's clock
  };
  struct Queue {
    std::deque<Request> requests;  // the oldest first
    // How many of the oldest may already have been answered by statuses that could not be read.
    std::size_t unsure = 0;
  };
  std::map<int, Queue> queues_;
  const Dispatch* current_ = nullptr;
};

}  // namespace client
