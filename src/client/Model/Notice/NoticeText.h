// Words a system notice of the server for the marquee.
#pragma once

#include <string>
#include <vector>

namespace proto {
class EventNotify;
}

namespace client {

// The text, once for each time that the notice's row names the marquee; mostly once or not at all.
std::vector<std::string> marqueeTextsOf(const proto::EventNotify& notice);

}  // namespace client
