/*
 * Turns commands into socket messages, and socket messages into events keyed by command number.
 * Start must have loaded the codec before a request with a body can go out or a reply's body can
 * be read. OnSocket sorts what arrives into connection events, the shared status reply, and
 * replies under their own number; successes end in BroadcastReply and refusals in OnRefusal.
 * RequestOwners is told of a reply's command before its listeners run, and forgets all requests
 * when the connection comes up or is lost.
 */
#include "client/Logic/Network.h"

#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/PeerWarnings.h"
#include "client/Common/Texts/Network.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "proto/system.pb.h"
#include "wire/EC.h"

namespace client {
namespace {

constexpr std::chrono::seconds kHeartbeatInterval{60};

void logReceived(int command, const google::protobuf::Message* record) {
  log("PACK<< CMD:(", command, ") ", record ? record->GetTypeName() : "proto.", ">>",
      record ? wire::TableToString(*record) : "");
}

bool decodeOrDrop(int command, std::string_view body, google::protobuf::Message& record) {
  if (Network::Decode(body, record)) return true;
  PeerWarnings::warn("A command was dropped, its body being no record of its kind: ", command, " ",
                     record.GetTypeName());
  Event::Broadcast(Events::UnreadableAnswer, {command});
  return false;
}

}  // namespace

Network::Network() {
  Hold(networkMgr().onReceive(Bind(&Network::OnSocket)));
  Listen(CMD::Connect, &Network::OnConnect);
  Listen(CMD::Exception, &Network::OnException);
  Listen(CMD::Disconnect, &Network::OnDisconnect);
}

bool Network::Start() {
  log("Network.Start!!");
  auto& codec = get().codec_;
  const char* file = AppConst::isCN() ? "client2server_cn.pb" : "client2server.pb";
  // A failed load leaves codec_ null, so a later Start tries again.
  if (!codec) codec = wire::Codec::load(Util::DataPath() / "proto" / file);
  return codec != nullptr;
}

void Network::Connect(const std::string& address, const std::string& port) {
  get().SocketAddress_ = address;
  get().SocketPort_ = port;
  networkMgr().SendConnect(address, port);
}

void Network::Loop() {
  proto::HeartBeat beat;
  beat.set_v(deviceTime());
  Send(CMD::HEART_BEAT, beat);
}

bool Network::Decode(std::string_view body, google::protobuf::Message& record) {
  return get().codec_ && get().codec_->decode(body, record);
}

void Network::BroadcastReply(int command, const google::protobuf::Message* reply) {
  Event::BroadcastUntyped(concat(command), reply);
}

bool Network::SendRecord(int command, const google::protobuf::Message& request) {
  const std::string& name = request.GetDescriptor()->name();
  log("PACK>> CMD:(", command, ") ", name);
  // Without a codec nothing is sent and the result is false, so that Send registers no asker for
  // an answer that cannot come.
  const auto body = codec_ ? codec_->encode(request) : std::nullopt;
  if (!body) {
    logError("Command ", command, " not sent: no descriptor of ", name, " is loaded");
    return false;
  }
  networkMgr().SendMsg(command, *body);
  return true;
}

void Network::SendBare(int command) {
  log("PACK>> CMD:(", command, ") ");
  networkMgr().SendMsg(command, {});
}

void Network::OnSocket(int key, std::string_view body) {
  if (key >= host::kConnected && key <= host::kConnectionClosed) {
    BroadcastReply(key, nullptr);
  } else if (key == wire::kStatusReply) {
    OnStatus(body);
  } else {
    OnReply(key, body);
  }
}

void Network::OnStatus(std::string_view body) {
  proto::ProtocolStatusRes status;
  if (!Decode(body, status)) {
    // An unreadable status names no command, so there is none to dispatch. decodeOrDrop then fails
    // on the same body again, which gives the warning and the UnreadableAnswer event.
    RequestOwners::statusUnreadable();
    decodeOrDrop(wire::kStatusReply, body, status);
    return;
  }
  // Held to the end of the function, so that the broadcast of a success or a refusal runs inside
  // this command's dispatch.
  const auto dispatching = RequestOwners::dispatch(status.cmd());
  if (status.errcode() == EC::OK) {
    logReceived(status.cmd(), &status);
    // Only the host tells of the connection.
    const bool isHostEvent = status.cmd() >= host::kConnected && status.cmd() <= host::kConnectionClosed;
    if (!isHostEvent) BroadcastReply(status.cmd(), nullptr);
    return;
  }
  OnRefusal(status);
}

void Network::OnRefusal(const proto::ProtocolStatusRes& status) {
  if (status.errcode() == EC::RELOGIN)
    Alert::ShowSessionEnd(LocaleMgr::getStr(Text::NetworkRelogin), AlertCallBack);
  if (status.errcode() == EC::FORBIDDEN)
    Alert::ShowSessionEnd(LocaleMgr::getStr(Text::NetworkForbidden), AlertCallBack);
  Event::Broadcast(Events::ProtoBuffErrorCode, status);
}

void Network::OnReply(int command, std::string_view body) {
  const wire::Reply* registered = wire::findReply(command);
  if (!registered) return;
  const auto dispatching = RequestOwners::dispatch(command);
  if (registered->isStatus) return OnOwnStatus(command, body);
  // Null for a command whose success carries no record; its listeners then get null. Otherwise the
  // record dies when this function returns, so a pointer to it must not be kept.
  const std::unique_ptr<google::protobuf::Message> record(registered->prototype ? registered->prototype->New()
                                                                                : nullptr);
  if (record && !decodeOrDrop(command, body, *record)) return;
  logReceived(command, record.get());
  BroadcastReply(command, record.get());
}

// A status that comes under its command's own number can be a refusal too.
void Network::OnOwnStatus(int command, std::string_view body) {
  proto::ProtocolStatusRes status;
  if (!decodeOrDrop(command, body, status)) return;
  logReceived(command, &status);
  if (status.errcode() == EC::OK) return BroadcastReply(command, &status);
  // The refusal goes out under the number that the reply came with, whatever cmd its body held.
  status.set_cmd(command);
  OnRefusal(status);
}

Subscription Network::KeepQuiet() {
  return get().quietHolders_.emplace_back().subscribe([] {});
}

bool Network::quiet() {
  // A holder counts until its Subscription is released; released ones are removed only here, when
  // someone asks.
  std::erase_if(quietHolders_, [](const host::Callback<>& holder) { return !holder.wanted(); });
  return !quietHolders_.empty();
}

void Network::OnConnect() {
  // What was sent before is lost with the connection that it went on, or never went.
  RequestOwners::forgetAll();
  log("Game Server connected!!");
  Event::Broadcast(Events::serverConnected);
  if (quiet()) return;
  // A reconnect keeps the running timer: one that comes 90 s after the timer's start sends a beat
  // at once, and the timer's next follows at 120 s.
  if (!heartbeat_.pending()) heartbeat_ = scheduler().every(kHeartbeatInterval, [this] { Beat(); });
  Loop();
}

// The timer runs on while the login road is quiet, but says nothing then.
void Network::Beat() {
  if (!quiet()) Loop();
}

void Network::OnException() {
  RequestOwners::forgetAll();
  networkMgr().SendConnect(SocketAddress_, SocketPort_);
  logError("OnException------->>>>");
}

void Network::OnDisconnect() {
  RequestOwners::forgetAll();
  logError("OnDisconnect------->>>>");
}

void Network::AlertCallBack() {
  // In debug mode the OK of a session-end alert restarts nothing.
  if (!ClientConfig::get().Debug) NativeBridge().RestartApp();
}

}  // namespace client
