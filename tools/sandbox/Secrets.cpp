/*
 * Draws random alphanumeric keys and makes MD5 digests, among them the token that vouches for a
 * ticket's fields.
 */
#include "sandbox/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "host/Concat.h"

namespace sandbox {

std::string randomKey(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string key(length, ' ');
  for (char& letter : key) letter = kAlphabet[QRandomGenerator::system()->bounded(int{kAlphabet.size()})];
  return key;
}

std::string md5(std::string_view text) {
  return QCryptographicHash::hash(QByteArrayView(text), QCryptographicHash::Md5).toHex().toStdString();
}

std::string LoginTicket::token(std::string_view key) const {
  // The key comes first and the fields follow in this order; both ends must join them alike to get
  // the same token.
  return md5(host::concat(key, account, district, adult, gameTime, time));
}

}  // namespace sandbox
