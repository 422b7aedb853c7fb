/*
 * Turns the command line into Options in two passes: the first collects raw values by option name,
 * the second checks and converts them. Whatever is wrong with an option is thrown as
 * std::invalid_argument. The order of the second pass matters, because the edition decides the
 * language that applies when none is given.
 */
#include "sandbox/Options.h"

#include <QTime>
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace sandbox {

const std::string_view kUsage =
    R"(Usage: companion-sandbox --dir DIR [--edition china] [--language CODE] [--time HH:MM]

Plays the game server and the publisher's web services on loopback, writes DIR/settings.ini for the
companion, prints "ready" and runs until it is interrupted. Nothing is kept between runs.

  --dir DIR        where the settings and the certificate go
  --edition NAME   international (default) or china
  --language CODE  the players' language: en (default; cn in China), cn, tw, de, es or fr
  --time HH:MM     the server's time of day at the start (default 13:00)

Accounts: demo (several characters), novice (level 4) and nobody (no character); one token serves all.
The signal USR1 takes the game server down; a second one brings it back.
)";

namespace {

constexpr std::array<std::string_view, 4> kOptionNames = {"--dir", "--edition", "--language", "--time"};
constexpr std::array<std::string_view, 6> kLanguages = {"en", "cn", "tw", "de", "es", "fr"};

// Takes both "--name value" and "--name=value".
std::map<std::string, std::string> valuesByName(std::span<const std::string> arguments) {
  std::map<std::string, std::string> values;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    // Only the first "=" splits, so "--dir=/a=b" gives the value "/a=b".
    const size_t equals = argument->find('=');
    const std::string name = argument->substr(0, equals);
    if (std::ranges::find(kOptionNames, name) == kOptionNames.end()) {
      throw std::invalid_argument("unknown option " + name + "; see --help");
    }
    // The increment runs only when there is no "=", and moves on to the value that is read below.
    // The loop then steps past it.
    if (equals == std::string::npos && ++argument == arguments.end()) {
      throw std::invalid_argument(name + " needs a value");
    }
    // An option given twice keeps its last value.
    values[name] = equals == std::string::npos ? *argument : argument->substr(equals + 1);
  }
  return values;
}

bool isChina(const std::string& edition) {
  if (edition != "china" && edition != "international") {
    throw std::invalid_argument("--edition must be international or china");
  }
  return edition == "china";
}

std::string knownLanguage(const std::string& code) {
  if (std::ranges::find(kLanguages, code) == kLanguages.end()) {
    throw std::invalid_argument("--language must be one of en, cn, tw, de, es, fr");
  }
  return code;
}

std::chrono::minutes timeOfDay(const std::string& text) {
  // "H" takes the hour with or without a leading zero, and 20:30 comes out as 1230 minutes after
  // midnight.
  const QTime time = QTime::fromString(QString::fromStdString(text), "H:mm");
  if (!time.isValid()) throw std::invalid_argument("--time must be a time of day such as 20:30");
  return std::chrono::hours(time.hour()) + std::chrono::minutes(time.minute());
}

}  // namespace

Options parseOptions(std::span<const std::string> arguments) {
  auto values = valuesByName(arguments);
  // operator[] adds an empty entry for a missing name, so a missing --dir and an empty one are
  // refused alike.
  if (values["--dir"].empty()) throw std::invalid_argument("--dir DIR is required; see --help");

  // Made absolute because paths built from it go into the settings, where they must not depend on
  // a reader's working directory.
  Options options{.dir = std::filesystem::absolute(values["--dir"])};
  if (values.contains("--edition")) options.isCN = isChina(values["--edition"]);
  // Comes before --language so that an explicit choice wins: china with "--language en" gives
  // "en".
  if (options.isCN) options.language = "cn";
  if (values.contains("--language")) options.language = knownLanguage(values["--language"]);
  if (values.contains("--time")) options.timeOfDay = timeOfDay(values["--time"]);
  return options;
}

}  // namespace sandbox
