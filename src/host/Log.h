// The log: three levels, one line a call, to standard error unless someone takes the lines over.
#pragma once

#include <functional>
#include <string>

#include "host/Concat.h"

namespace host {

enum class LogLevel { Info, Warning, Error };

void writeLog(LogLevel level, std::string_view text);
void writeToStandardError(LogLevel level, std::string_view text);

// Receives every line in place of standard error for as long as it lives. Sinks nest.
class LogSink {
 public:
  using Writer = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Writer writer);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  // Hands a line to whoever received them before this sink.
  void passOn(LogLevel level, std::string_view text) const { outer_(level, text); }

 private:
  Writer outer_;
};

void log(std::string_view first, const auto&... rest) { writeLog(LogLevel::Info, concat(first, rest...)); }
void logWarn(std::string_view first, const auto&... rest) {
  writeLog(LogLevel::Warning, concat(first, rest...));
}
void logError(std::string_view first, const auto&... rest) {
  writeLog(LogLevel::Error, concat(first, rest...));
}

}  // namespace host

namespace client {
using host::concat;
using host::log;
using host::logError;
using host::logWarn;
}  // namespace client
