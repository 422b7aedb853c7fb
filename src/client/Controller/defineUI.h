// The screen registry: which controller stands behind each screen name.
#pragma once

namespace client {

class UIManager;

void defineUI(UIManager& screens);

}  // namespace client
