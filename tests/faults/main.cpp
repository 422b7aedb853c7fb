// The fault tests draw frames, since drawing has its own ways to fail, so they draw on a display as a
// player's window does, where Qt Quick 3D works.
#include "rig/Run.h"

int main(int argc, char** argv) {
  const rig::OwnDisplay display;
  return rig::runTests(argc, argv);
}
