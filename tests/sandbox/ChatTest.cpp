/*
 * Speaks on one connection to the sandbox's server and then reads, on a second one that logs in
 * later, the talk it has kept.
 */
#include "proto/chat.pb.h"
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxChat = SandboxTest;

TEST_F(SandboxChat, LatecomersHearWhatWasSaidButNotWhatWasRefused) {
  TestConnection& speaker = logIn();
  auto request = message<proto::PublicTalkReq>("pindao: 3 content { content: 'hello' }");
  EXPECT_EQ(speaker.ask(CMD::PUBLIC_TALK, request).playerid(), character().id);
  EXPECT_EQ(speaker.statusOf(CMD::PUBLIC_TALK, message<proto::PublicTalkReq>("pindao: 2")), EC::FORBIDDEN);
  // A text of 5000 letters is over the limit.
  request.mutable_content()->set_content(std::string(5000, 'x'));
  EXPECT_EQ(speaker.statusOf(CMD::PUBLIC_TALK, request), EC::PARAM_ERROR);

  TestConnection& latecomer = logIn("novice");
  // The reply itself does not matter; asking for it is what brings the backlog.
  latecomer.ask(CMD::GET_PLAYER_ONLINE_DATA);
  const proto::PublicTalkMultiNotify backlog = latecomer.next(CMD::PUBLIC_TALK_MULTI);
  // Has to stop the test, since an empty backlog has no last line to read.
  ASSERT_GT(backlog.talk_size(), 1);
  // Both refused requests came after "hello", so finding it last shows that neither was kept.
  EXPECT_EQ(backlog.talk().rbegin()->name(), character().name);
  EXPECT_EQ(backlog.talk().rbegin()->content().content(), "hello");
}

}  // namespace
}  // namespace sandbox
