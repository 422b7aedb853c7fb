#include "host/Log.h"

#include <cstdio>
#include <utility>

#include "host/Controls.h"

namespace host {
namespace {

LogSink::Writer& currentWriter() {
  static LogSink::Writer writer = writeToStandardError;
  return writer;
}

const char* labelOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

}  // namespace

void writeLog(LogLevel level, std::string_view text) { currentWriter()(level, text); }

void writeToStandardError(LogLevel level, std::string_view text) {
  // Lines quote what peers sent, which must neither start a new line nor steer the terminal.
  const std::string line = withoutControls(text);
  std::fprintf(stderr, "%s: %s\n", labelOf(level), line.c_str());
}

LogSink::LogSink(Writer writer) : outer_(std::exchange(currentWriter(), std::move(writer))) {}

LogSink::~LogSink() { currentWriter() = std::move(outer_); }

}  // namespace host
