// What the chat shows for a received message.
#pragma once

#include <optional>
#include <string>

#include "proto/chat.pb.h"

namespace client::ChatUtils {

// The markup of its words or its link; nothing for a link that is broken, whose message is then dropped.
std::optional<std::string> parseContent(const proto::PublicTalkNotify& talk);

// The markup of the sender's name.
std::string headerOf(const proto::PublicTalkNotify& talk);

}  // namespace client::ChatUtils
