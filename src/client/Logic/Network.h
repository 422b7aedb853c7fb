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

  void SendRecord(int command, const google::protobuf::Message& request);
  void SendBare(int command);
  void OnSocket(int key, std::string_view body);
  void OnStatus(std::string_view body);
  static void OnRefusal(const proto::ProtocolStatusRes& status);
  void OnReply(int command, std::string_view body);
  void OnOwnStatus(int command, std::string_view body);
  void OnConnect();
  void OnException();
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
