// The test programs that stand on the rig: each picks where its window lives, then runs its cases.
#pragma once

#include <sys/types.h>

namespace rig {

// A display of the program's own, an Xvfb that ends with it. Qt then draws through OpenGL, in software, as it
// does for a player, Qt Quick 3D included.
class OwnDisplay {
 public:
  OwnDisplay();
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

 private:
  pid_t xvfb_ = -1;
};

// Starts Qt on the platform chosen by the environment and runs the cases.
int runTests(int argc, char** argv);

}  // namespace rig
