// The fixture of the sandbox's tests: a whole sandbox in this process, on the built tables.
#pragma once

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <list>

#include "host/Settings.h"
#include "proto/login.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TestConnection.h"

namespace sandbox {

// message<proto::ClothesWearReq>("id: 5 kind: 1")
template <class Message>
Message message(const std::string& text) {
  Message parsed;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &parsed)) << text;
  return parsed;
}

class SandboxTest : public testing::Test {
 protected:
  SandboxTest() { restart({}); }

  // For another edition, language or time of day; the folders are filled in.
  void restart(Options options);

  Game& game() { return sandbox_->game(); }
  // The account's first character, to arrange and to inspect.
  Character& character(const std::string& account = kDemoAccount) { return *game().roster().first(account); }

  TestConnection& connect();
  // A connection on which the account's first character has entered.
  TestConnection& logIn(const std::string& account = kDemoAccount);
  proto::LoginReq debugLogin(const std::string& account) const;

  // As the client reads them.
  host::Settings settings_;

 private:
  int argc_ = 0;
  QCoreApplication application_{argc_, nullptr};
  QTemporaryDir folder_;
  std::optional<Sandbox> sandbox_;
  std::list<TestConnection> connections_;
};

}  // namespace sandbox
