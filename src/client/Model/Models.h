// Owns the models, which are created in this order and listen for the life of the client.
#pragma once

namespace client {

struct Models {};

}  // namespace client
