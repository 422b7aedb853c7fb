// What the chat shows for a received message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "proto/chat.pb.h"

namespace client::ChatUtils {

enum ContentType { ERROR_CONTENT = 0, NORMAL_CONTENT = 1 };

struct ParsedContent {
  ContentType type = ERROR_CONTENT;
  std::string txt;  // markup; empty for an error
  // For an error: the marker of the link that could not be read.
  std::string_view brokenLink;
};

// The markup of its words or its link. A link that is broken is an error, and its message is dropped.
ParsedContent parseContent(const proto::PublicTalkNotify& talk);

// The markup of the sender's name.
std::string headerOf(const proto::PublicTalkNotify& talk);

}  // namespace client::ChatUtils
