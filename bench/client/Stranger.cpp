/*
 * Connects a second player to the game server, logs him in and sends public chat for him. The
 * constructor waits for the connection and sends the login, so say can follow at once; both pass
 * through send, which only hands a frame to the socket. Without a running event loop nothing is
 * sure to leave until flush is called. Replies are not read.
 */
#include "Stranger.h"

#include <QCryptographicHash>

#include "client/Model/Chat/ChatWireText.h"
#include "host/Concat.h"
#include "proto/chat.pb.h"
#include "proto/login.pb.h"
#include "wire/CMD.h"
#include "wire/Frame.h"

namespace bench {
namespace {

// The district that the development road enters, and the fields that its token signs.
constexpr const char* kDistrict = "2171410001";
constexpr const char* kAdult = "1";
constexpr const char* kGameTime = "0";
constexpr const char* kTime = "77";
constexpr int kWorldChannel = 0;
constexpr int kPatienceMillis = 10'000;

std::string md5(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
      .toHex()
      .toStdString();
}

}  // namespace

Stranger::Stranger(const host::Settings& settings, const std::string& account) : isCN_(settings.isCN) {
  // Address, port and token key come from the same edition, which also decides how say encodes
  // text.
  const host::Settings::DebugLogin& road = isCN_ ? settings.debugLoginCN : settings.debugLogin;
  socket_.connectToHost(QString::fromStdString(road.address), static_cast<quint16>(std::stoi(road.port)));
  if (!socket_.waitForConnected(kPatienceMillis)) throw std::runtime_error("the stranger could not connect");

  proto::LoginReq login;
  login.set_account(account);
  login.set_district(kDistrict);
  login.set_adult(kAdult);
  login.set_gametime(kGameTime);
  login.set_time(kTime);
  // The token joins the very values set above, in this order and without separators: for "novice",
  // the key is followed by "novice21714100011077". A value changed in one place only would no
  // longer match.
  login.set_token(md5(host::concat(road.tokenKey, account, kDistrict, kAdult, kGameTime, kTime)));
  send(CMD::Login.number, login.SerializeAsString());
}

void Stranger::say(const std::string& typed) {
  proto::PublicTalkReq talk;
  talk.set_pindao(kWorldChannel);
  talk.mutable_content()->set_content(client::ChatUtils::ChatClientToServer(typed, isCN_));
  send(CMD::PUBLIC_TALK.number, talk.SerializeAsString());
}

void Stranger::flush() {
  // The patience is for each wait, not for the whole queue.
  while (socket_.bytesToWrite() > 0) {
    if (!socket_.waitForBytesWritten(kPatienceMillis)) throw std::runtime_error("the stranger's words stuck");
  }
}

void Stranger::send(int command, const std::string& body) {
  const std::string frame = wire::encodeFrame(command, body);
  socket_.write(frame.data(), static_cast<qint64>(frame.size()));
}

}  // namespace bench
