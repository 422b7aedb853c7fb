/*
 * Starts the sandbox for a test, reads back the settings it wrote and opens connections to the
 * port they name.
 */
#include "sandbox/SandboxTest.h"

namespace sandbox {

void SandboxTest::restart(Options options) {
  // Drops the old connections before emplace() destroys the sandbox they lead to.
  connections_.clear();
  options.dir = folder_.path().toStdString();
  options.dataDir = BUILD_DIR "/data";
  settings_ = host::loadSettings(sandbox_.emplace(std::move(options)).settingsFile());
}

TestConnection& SandboxTest::connect() {
  return connections_.emplace_back(std::stoi(settings_.debugLogin.port));
}

TestConnection& SandboxTest::logIn(const std::string& account) {
  TestConnection& connection = connect();
  connection.send(CMD::Login, debugLogin(account));
  // Returns only once the character has entered, so tests need not wait themselves.
  connection.next(CMD::ONLINE_SCENE_NOTIFY);
  return connection;
}

proto::LoginReq SandboxTest::debugLogin(const std::string& account) const {
  auto request = message<proto::LoginReq>("district: '2171410001' adult: '1' gameTime: '0' time: '77'");
  request.set_account(account);
  const std::string& key = (settings_.isCN ? settings_.debugLoginCN : settings_.debugLogin).tokenKey;
  // Must join the same values as the fields above, in this order.
  request.set_token(md5(key + account + "2171410001" + "1" + "0" + "77"));
  return request;
}

}  // namespace sandbox
