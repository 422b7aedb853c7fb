// The base of whatever waits for events, replies, taps or time: none of them reaches it once it has ended.
#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "client/Common/Event.h"
#include "client/Common/PeerWarnings.h"
#include "client/Common/RequestOwners.h"
#include "client/Common/define.h"
#include "wire/CMD.h"

namespace client {

// How a request ended without an answer to act on.
struct RequestFailure {
  // UnreadableStatus: a status came under the shared status number and could not be read, so it may
  // have answered this command or any other.
  enum Kind { Refused, Unreadable, UnreadableStatus, ConnectionEnded };
  Kind kind = Refused;
  int errCode = 0;  // the server's, when it refused
};

// Every `handler` below is a lambda or a pointer to a member function of the deriving class.
class Subscriber {
 public:
  Subscriber(const Subscriber&) = delete;
  Subscriber& operator=(const Subscriber&) = delete;

  // Whose requests this one sends and whose answers it takes: its own while it listens, or those of the
  // subscriber that it waits for.
  Asker asker() const { return askingFor_ ? *askingFor_ : Asker(listening_); }

 protected:
  Subscriber() = default;
  ~Subscriber() { StopListening(); }

  // The handler takes the payload, or nothing.
  template <class Payload, class Handler>
  void Listen(EventKey<Payload> key, Handler handler) {
    Hold(Listening(key, handler));
  }

  // The same, for a listener that its owner may drop before the end.
  template <class Payload, class Handler>
  [[nodiscard]] Subscription Listening(EventKey<Payload> key, Handler handler) {
    return Event::AddListener(std::string(key.text), [call = Callable(handler)](const void* payload) {
      if constexpr (std::is_invocable_v<decltype(call)>) {
        call();
      } else {
        call(*static_cast<const Payload*>(payload));
      }
    });
  }

  // The server may answer any command with a bare success status in place of its record. A handler that
  // takes `const Reply&` is then skipped, with a warning; one that takes `const Reply*` gets null; one that
  // takes nothing runs either way.
  template <class Request, class Reply, class Handler>
  void Listen(wire::Command<Request, Reply> command, Handler handler) {
    Hold(Listening(command, handler));
  }

  // The same, for a listener that its owner may drop before the end.
  template <class Request, class Reply, class Handler>
  [[nodiscard]] Subscription Listening(wire::Command<Request, Reply> command, Handler handler) {
    return Event::AddListener(concat(command.number), ReplyListener(command, Callable(handler)));
  }

  // The same, but only for answers to the requests that this subscriber sent (see asker()) while it
  // listens: an answer to a request of a screen that has closed since, or one that nobody awaits, such as
  // a doubled answer or a push, passes it by. The models, which hear every message, use Listen.
  template <class Request, class Reply, class Handler>
  void OnAnswer(wire::Command<Request, Reply> command, Handler handler) {
    Hold(Answering(command, handler));
  }
  template <class Request, class Reply, class Handler>
  [[nodiscard]] Subscription Answering(wire::Command<Request, Reply> command, Handler handler) {
    return Event::AddListener(concat(command.number),
                              [this, number = command.number,
                               hear = ReplyListener(command, Callable(handler))](const void* payload) {
                                if (RequestOwners::answers(asker(), number)) hear(payload);
                              });
  }

  // The server refused this command; the handler takes the error code.
  template <class Request, class Reply, class Handler>
  void OnRefused(wire::Command<Request, Reply> command, Handler handler) {
    ListenForRefusal(command.number, Callable(handler));
  }

  // Each way in which a request of this command can end without an answer to act on: the server refused
  // it, its answer could not be read, or the connection was lost or closed before it came. The handler
  // takes the RequestFailure. With the command's reply and its bare success, these end every wait.
  template <class Request, class Reply, class Handler>
  void OnFailed(wire::Command<Request, Reply> command, Handler handler) {
    ListenForFailure(command.number, Whose::Anyone, Callable(handler));
  }

  // The same, for the requests that this subscriber sent: a refusal or an unreadable answer of another's
  // request passes it by, but one while no request of the command was on its way may be its own, and
  // reaches it. A status that cannot be read and the end of the connection reach it always.
  template <class Request, class Reply, class Handler>
  void OnAnswerFailed(wire::Command<Request, Reply> command, Handler handler) {
    ListenForFailure(command.number, Whose::Own, Callable(handler));
  }

  // The connection was lost or closed: no request sent on it will be answered.
  template <class Handler>
  void OnConnectionEnded(Handler handler) {
    ListenForConnectionEnd(Callable(handler));
  }

  // Replaces the object's earlier tap handler.
  template <class Handler>
  void OnTap(const host::Object& object, Handler handler) {
    object.onTap(Bind(handler));
  }

  // For handlers given to anyone else, such as a timer or a web request.
  template <class Handler>
  auto Bind(Handler handler) {
    return [listening = listening_, call = Callable(handler)](auto&&... args) {
      if (*listening) call(std::forward<decltype(args)>(args)...);
    };
  }

  // Keeps a subscription that nothing cancels before the end.
  void Hold(Subscription subscription);

  // Ends all of the above. What is registered afterwards is heard again.
  void StopListening();

  // Takes the answers to the requests of `owner`, sent with it as their asker, as its own.
  void WaitFor(const Subscriber& owner) { askingFor_ = owner.asker(); }

 private:
  template <class Handler>
  static Handler Callable(Handler handler) {
    return handler;
  }
  template <class Self, class... Args>
  auto Callable(void (Self::*method)(Args...)) {
    return [self = static_cast<Self*>(this), method](Args... args) {
      (self->*method)(std::forward<Args>(args)...);
    };
  }
  template <class Self, class... Args>
  auto Callable(void (Self::*method)(Args...) const) {
    return [self = static_cast<Self*>(this), method](Args... args) {
      (self->*method)(std::forward<Args>(args)...);
    };
  }

  template <class Request, class Reply, class Call>
  static Event::Listener ReplyListener(wire::Command<Request, Reply> command, Call call) {
    return [=](const void* payload) {
      if constexpr (std::is_invocable_v<decltype(call)>) {
        call();
      } else {
        const auto* reply = static_cast<const Reply*>(static_cast<const google::protobuf::Message*>(payload));
        if constexpr (std::is_invocable_v<decltype(call), const Reply*>) {
          call(reply);
        } else if (reply) {
          call(*reply);
        } else {
          PeerWarnings::warn("A command was answered without its record: ", command.number);
        }
      }
    };
  }

  void ListenForRefusal(int command, std::function<void(int errCode)> handler);
  enum class Whose { Anyone, Own };
  void ListenForFailure(int command, Whose whose, std::function<void(const RequestFailure&)> handler);
  void ListenForConnectionEnd(std::function<void()> handler);

  std::shared_ptr<bool> listening_ = std::make_shared<bool>(true);
  std::optional<Asker> askingFor_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace client
