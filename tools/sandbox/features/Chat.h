// What other features ask of the chat.
#pragma once

namespace sandbox {

class Session;

// The client hears this only between its online data and its bag.
void pushChatBacklog(Session& session);

}  // namespace sandbox
