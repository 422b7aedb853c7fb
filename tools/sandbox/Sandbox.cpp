/*
 * Brings up the game server and the web services on shared options and secrets, then writes the
 * certificate and a settings file that leads a client to them. The constructor does all of this,
 * and throws if the folder or a file cannot be made.
 */
#include "sandbox/Sandbox.h"

#include <QFile>
#include <sstream>

#include "sandbox/Loopback.h"
#include "sandbox/features/Features.h"

namespace sandbox {
namespace {

// The file is made anew, so that it is never readable by others, not even for a moment.
void writeOwnerOnly(const std::filesystem::path& path, const std::string& text) {
  QFile file(path);
  file.remove();
  // NewOnly fails if remove() left the old file in place. The flush brings out write errors while
  // they can still be reported.
  const bool written = file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(text.data(), std::ssize(text)) == std::ssize(text) && file.flush();
  if (!written) throw std::runtime_error(path.string() + ": " + file.errorString().toStdString());
}

void makeFolder(const std::filesystem::path& path) {
  std::error_code error;
  // An existing folder is no error.
  std::filesystem::create_directories(path, error);
  if (error) throw std::runtime_error("--dir " + path.string() + ": " + error.message());
}

}  // namespace

// web_ needs the port of gameServer_, so the server must be declared before it. The tables ask for
// the language through `this`, which ties them to this object's address.
Sandbox::Sandbox(Options options)
    : options_(std::move(options)),
      tables_(options_.dataDir, options_.isCN, [this] { return options_.language; }),
      game_(options_, secrets_),
      gameServer_(game_),
      web_(game_, certificate_, gameServer_.port()) {
  addFeatures(game_);
  makeFolder(options_.dir);
  writeOwnerOnly(certificateFile(), certificate_.certificatePem);
  writeOwnerOnly(settingsFile(), settingsText());
}

std::string Sandbox::settingsText() const {
  std::ostringstream ini;
  ini << "; Written by companion-sandbox; good for as long as that run lasts.\n"
      << "[app]\n"
      << "edition=" << (options_.isCN ? "china" : "international") << "\n"
      << "debug=false\n"
      << "data=\n"
      << "state=" << (options_.dir / "state").string() << "\n"
      << "ca_file=" << certificateFile().string() << "\n"
      << "\n[account]\n"
      << "name=" << kDemoAccount << "\n"
      << "token=" << secrets_.accountToken << "\n"
      << "app_id=" << kAppId << "\n"
      << "\n[services]\n";
  for (const auto& [setting, address] : web_.addresses()) ini << setting << "=" << address << "\n";
  ini << "\n[keys]\n"
      << "sign_a=" << secrets_.signA << "\n"
      << "sign_b=" << secrets_.signB << "\n"
      << "sign_c=" << secrets_.signC << "\n"
      << "analytics=" << secrets_.analytics << "\n"
      << "\n[debug]\n";
  // Writes the same account, address and port twice, as "port" and "port_cn" for example; just the
  // token key differs.
  for (const auto& [suffix, key] :
       {std::pair("", secrets_.debugKey), std::pair("_cn", secrets_.debugKeyCN)}) {
    ini << "account" << suffix << "=" << kDemoAccount << "\n"
        << "address" << suffix << "=" << kLoopback << "\n"
        << "port" << suffix << "=" << gameServer_.port() << "\n"
        << "token_key" << suffix << "=" << key << "\n";
  }
  return ini.str();
}

}  // namespace sandbox
