#include "client/Common/Subscriber.h"

#include "client/EventTypes.h"
#include "proto/system.pb.h"

namespace client {

void Subscriber::Hold(Subscription subscription) {
  std::erase_if(subscriptions_, [](const Subscription& held) { return !held.pending(); });
  subscriptions_.push_back(std::move(subscription));
}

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

void Subscriber::ListenForFailure(int command, std::function<void(const RequestFailure&)> handler) {
  ListenForRefusal(command, [handler](int errCode) { handler({RequestFailure::Refused, errCode}); });
  Listen(Events::UnreadableAnswer, [command, handler](const UnreadableAnswer& answer) {
    if (answer.cmd == command) handler({RequestFailure::Unreadable});
    if (answer.cmd == wire::kStatusReply) handler({RequestFailure::UnreadableStatus});
  });
  ListenForConnectionEnd([handler] { handler({RequestFailure::ConnectionEnded}); });
}

void Subscriber::ListenForAnswerFailure(int command, std::function<void(const RequestFailure&)> handler) {
  Listen(Events::ProtoBuffErrorCode, [this, command, handler](const proto::ProtocolStatusRes& status) {
    if (status.cmd() == command && RequestOwners::mayHaveFailed(asker(), command))
      handler({RequestFailure::Refused, status.errcode()});
  });
  Listen(Events::UnreadableAnswer, [this, command, handler](const UnreadableAnswer& answer) {
    if (answer.cmd == command && RequestOwners::mayHaveFailed(asker(), command))
      handler({RequestFailure::Unreadable});
    if (answer.cmd == wire::kStatusReply) handler({RequestFailure::UnreadableStatus});
  });
  ListenForConnectionEnd([handler] { handler({RequestFailure::ConnectionEnded}); });
}

void Subscriber::ListenForConnectionEnd(std::function<void()> handler) {
  Listen(CMD::Exception, handler);
  Listen(CMD::Disconnect, std::move(handler));
}

}  // namespace client
