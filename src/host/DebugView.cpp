/*
 * Takes the log over for as long as the object lives, keeps the latest lines already coloured and
 * escaped, and copies them onto a screen when that has been built.
 */
#include "host/DebugView.h"

#include "host/Controls.h"
#include "host/Markup.h"

namespace host {
namespace {

constexpr std::size_t kLinesKept = 100;
constexpr std::size_t kLongestLine = 240;

const char* colorOf(LogLevel level) {
  if (level == LogLevel::Info) return "[c9d6ea]";
  return level == LogLevel::Warning ? "[ffd76a]" : "[ff7b6e]";
}

}  // namespace

DebugView::DebugView(Stage& stage)
    : stage_(stage), sink_([this](LogLevel level, std::string_view text) {
        remember(level, text);
        sink_.passOn(level, text);
      }) {}

DebugView::~DebugView() { view_.destroyImmediate(); }

void DebugView::show() {
  if (view_) return;
  loading_ = stage_.OnCreateOPLogic("DebugView", [this](const Widget& root) {
    view_ = root;
    fill();
  });
}

void DebugView::remember(LogLevel level, std::string_view text) {
  // Cutting comes first, so 240 counts raw bytes; a letter split by the cut ends as one U+FFFD.
  lines_.push_back(
      concat(colorOf(level), escapeMarkup(withoutControls(text.substr(0, kLongestLine))), "[-]"));
  if (lines_.size() > kLinesKept) lines_.pop_front();
}

void DebugView::fill() {
  // Loops over a copy, since a line logged while items are built would change lines_.
  for (const std::string& line : std::deque(lines_)) view_.cloneItem("Item_Line").as<Label>().setText(line);
  view_.find("ScrollView_Log").as<ScrollView>().scrollToEnd();
  view_.find("Button_Close").onTap([this] { view_.destroyImmediate(); });
}

}  // namespace host
