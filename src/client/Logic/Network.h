// The client's side of the game socket: sends commands, and broadcasts each reply under its number.
#pragma once

#include <list>
#include <memory>

#include "client/Common/Subscriber.h"
#include "wire/CMD.h"
#include "wire/Codec.h"

namespace client {

class Network : public Single<Network>, public Subscriber {
 public:
  Network();

  // Loads the descriptor set, once. False when it cannot be read; the log says why.
  static bool Start();
  // The outcome comes later, as Events::serverConnected or as another attempt.
  static void Connect(const std::string& address, const std::string& port);

  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request) {
    get().SendRecord(command.number, request);
  }
  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command) {
    get().SendBare(command.number);
  }
  // The same for a request whose answer belongs to `asker` alone: it reaches the asker's OnAnswer and
  // OnAnswerFailed, and no later screen that listens for the same command.
  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request,
                   const Subscriber& asker) {
    Send(command, request, asker.asker());
  }
  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command, const Subscriber& asker) {
    Send(command, asker.asker());
  }
  // The same for a request sent on behalf of an asker that may have stopped listening meanwhile.
  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request,
                   Asker asker) {
    if (get().SendRecord(command.number, request)) RequestOwners::asked(command.number, std::move(asker));
  }
  template <class Request, class Reply>
  static void Send(wire::Command<Request, Reply> command, Asker asker) {
    get().SendBare(command.number);
    RequestOwners::asked(command.number, std::move(asker));
  }

  // Sends one heartbeat.
  static void Loop();

  // While any of these is held, a connection that comes up sends nothing, not even the heartbeat. The
  // login road holds one until it asks for the socket: a connection that no login has used would only earn
  // a "logged in elsewhere", which ends the game.
  [[nodiscard]] static Subscription KeepQuiet();

  // For records that travel inside other messages, such as the items of chat links.
  static bool Decode(std::string_view body, google::protobuf::Message& record);

  // Hands a record, or with null a bare success, to the listeners of a command as if it had just arrived.
  template <class Request, class Reply>
  static void Broadcast(wire::Command<Request, Reply> command, const std::type_identity_t<Reply>* reply) {
    BroadcastReply(command.number, reply);
  }

 private:
  static void BroadcastReply(int command, const google::protobuf::Message* reply);
  static void AlertCallBack();

  bool SendRecord(int command, const google::protobuf::Message& request);
  void SendBare(int command);
  void OnSocket(int key, std::string_view body);
  void OnStatus(std::string_view body);
  static void OnRefusal(const proto::ProtocolStatusRes& status);
  void OnReply(int command, std::string_view body);
  void OnOwnStatus(int command, std::string_view body);
  void OnConnect();
  void OnException();
  void OnDisconnect();
  bool quiet();
  void Beat();

  std::unique_ptr<wire::Codec> codec_;
  // Where the host connects, and connects again after a loss.
  std::string SocketAddress_;
  std::string SocketPort_;
  Subscription heartbeat_;
  std::list<host::Callback<>> quietHolders_;
};

}  // namespace client
