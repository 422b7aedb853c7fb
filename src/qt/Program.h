// What the programs that open the companion's window have in common: options, settings and real devices.
#pragma once

#include <functional>

#include "qt/Application.h"
#include "qt/EndOnSignals.h"

namespace qthost {

// Reads the command line and the settings, shows the window and opens the first screen; then `run` takes
// over, and its result is the exit code. The window has `defaultSize`, or fits the screen without one.
// `run` tells `ending` how the program ends when a signal asks it to.
int runProgram(int argc, char** argv, const QString& description, std::optional<QSize> defaultSize,
               const std::function<int(Application&, EndOnSignals& ending)>& run);

// Sends Qt's own warnings, those of QML among them, to the log.
void logQtMessages();

}  // namespace qthost
