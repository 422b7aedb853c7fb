// The client tests look at what the screens hold rather than at pixels, so they go without a display: Qt
// draws in software there, and Qt Quick 3D loads its models undrawn.
#include <QByteArray>

#include "rig/Run.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  return rig::runTests(argc, argv);
}
