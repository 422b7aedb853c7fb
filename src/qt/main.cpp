/*
 * Starts the companion through runProgram, whose callback runs Qt's event loop until the window
 * closes or a signal makes it quit.
 */
#include <QGuiApplication>

#include "qt/Program.h"

int main(int argc, char** argv) {
  return qthost::runProgram(argc, argv, "The companion of Solmere II.", std::nullopt,
                            [](qthost::Application&, qthost::EndOnSignals& ending) {
                              // As when the window closes.
                              ending.setEnd(QCoreApplication::quit);
                              return QGuiApplication::exec();
                            });
}
