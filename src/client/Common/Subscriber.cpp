/*
 * Keeps a subscriber's subscriptions and turns the ways in which a request can fail into calls of
 * one handler. The header's Listen and OnAnswer templates pass through Hold, and StopListening
 * ends it all at once.
 */
#include "client/Common/Subscriber.h"

#include "client/EventTypes.h"
#include "proto/system.pb.h"

namespace client {

void Subscriber::Hold(Subscription subscription) {
  // Subscriptions no longer pending go first, so a long-lived subscriber does not pile them up.
  std::erase_if(subscriptions_, [](const Subscription& held) { return !held.pending(); });
  subscriptions_.push_back(std::move(subscription));
}

// Callables from Bind share the old flag and stay silent for good; setting that same flag back to
// true would wake them.
void Subscriber::StopListening() {
  *std::exchange(listening_, std::make_shared<bool>(true)) = false;
  subscriptions_.clear();
}

void Subscriber::ListenForRefusal(int command, std::function<void(int)> handler) {
  Listen(Events::ProtoBuffErrorCode,
         [command, handler = std::move(handler)](const proto::ProtocolStatusRes& status) {
           if (status.cmd() == command) handler(status.errcode());
         });
}

void Subscriber::ListenForFailure(int command, Whose whose,
                                  std::function<void(const RequestFailure&)> handler) {
  // Whether a refusal or an unreadable answer of the command may end a request of this subscriber's.
  const auto mayBeOurs = [this, command, whose] {
    return whose == Whose::Anyone || RequestOwners::mayHaveFailed(asker(), command);
  };
  Listen(Events::ProtoBuffErrorCode, [command, handler, mayBeOurs](const proto::ProtocolStatusRes& status) {
    if (status.cmd() == command && mayBeOurs()) handler({RequestFailure::Refused, status.errcode()});
  });
  Listen(Events::UnreadableAnswer, [command, handler, mayBeOurs](const UnreadableAnswer& answer) {
    if (answer.cmd == command && mayBeOurs()) handler({RequestFailure::Unreadable});
    // A status names its command only once it is read, so mayBeOurs is not asked, even for
    // Whose::Own.
    if (answer.cmd == wire::kStatusReply) handler({RequestFailure::UnreadableStatus});
  });
  ListenForConnectionEnd([handler] { handler({RequestFailure::ConnectionEnded}); });
}

void Subscriber::ListenForConnectionEnd(std::function<void()> handler) {
  // Copied here, since the next line moves the handler away.
  Listen(CMD::Exception, handler);
  Listen(CMD::Disconnect, std::move(handler));
}

}  // namespace client
