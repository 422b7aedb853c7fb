// companion-drive: the companion, worked by commands on standard input, each answered by a line of JSON.
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <iostream>
#include <nlohmann/json.hpp>

#include "client/Logic/UIManager.h"
#include "client/Stc/StcMgr.h"
#include "drive/Automation.h"
#include "drive/Waiting.h"
#include "qt/Program.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Long enough for a tween to move a widget out from under another.
constexpr auto kPatienceWithCover = 1s;

constexpr const char* kDescription =
    "The companion, worked by commands on standard input; each is answered by one line of JSON.\n"
    "  wait PATH [TEXT]   gone PATH   tap PATH   drag PATH DX DY   type PATH TEXT\n"
    "  get PATH   tree [PATH]   open NAME   record TABLE ID   shot FILE   sleep MS\n"
    "A PATH is object names joined by /, such as LoginGO/Item_ServerList*[1]/Label_UserName.";

// A failure of one command. Driver::answer turns it into an error reply, and the session goes on.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lines of standard input. The program runs on while it waits for one.
class Input {
 public:
  // Ends the input as if it had closed, once the command that runs has been answered.
  void close() {
    // The flag covers a close during a command, when no loop waits for input; the quit wakes
    // readMore() when one does.
    isClosed_ = true;
    if (waiting_) waiting_->quit();
  }

  // Reads until a full line is buffered or the input ends. Lines already in the buffer are still
  // handed out after that, as is a last one that lacks its newline.
  std::optional<std::string> nextLine() {
    while (buffer_.find('\n') == std::string::npos && readMore()) {
    }
    if (buffer_.empty()) return std::nullopt;
    const std::string line = buffer_.substr(0, buffer_.find('\n'));
    // The extra 1 removes the newline. For a last line without one, erase() just stops at the end
    // of the buffer.
    buffer_.erase(0, line.size() + 1);
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
  }

 private:
  bool readMore() {
    if (isClosed_) return false;
    QEventLoop loop;
    // Also fires at the end of the input, where read() then returns 0.
    const QSocketNotifier readable(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
    // Checked again because close() may have ended the loop with nothing to read, and read() would
    // then block the program.
    if (isClosed_) return false;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) buffer_.append(bytes, count);
    return count > 0;
  }

  std::string buffer_;
  bool isClosed_ = false;
  QEventLoop* waiting_ = nullptr;
};

// Cuts the first word off `words`.
std::string takeWord(std::string& words) {
  // Without a space the whole text is the word and `words` becomes empty. Only one space is cut
  // off, so what remains, such as the text to type, keeps its further spaces.
  std::string word = words.substr(0, words.find(' '));
  words.erase(0, word.size() + 1);
  return word;
}

double takeNumber(std::string& words) {
  bool valid = false;
  const double number = QString::fromStdString(takeWord(words)).toDouble(&valid);
  if (!valid || !std::isfinite(number)) throw CommandError("a number is missing");
  return number;
}

Node& shown(const std::string& path) {
  Node* node = find(path);
  if (!node) throw CommandError(path + " is not shown");
  return *node;
}

Json describe(const Node& node) {
  const QRectF rect = node.mapRectToScene(node.box());
  return {{"name", node.peerName()},    {"text", textOf(node)},
          {"plain", plainTextOf(node)}, {"sprite", spriteOf(node)},
          {"enabled", isEnabled(node)}, {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}}};
}

class Driver {
 public:
  explicit Driver(QQuickWindow& window) : window_(window), automation_(window) {}

  // Looks up the first word and passes the rest of the line, uncut, to the member function. The
  // handler spans the whole body, so a CommandError from any depth becomes a reply; other
  // exceptions pass through.
  Json answer(std::string line) try {
    static const std::map<std::string, Json (Driver::*)(std::string)> kCommands{
        {"wait", &Driver::wait}, {"gone", &Driver::gone},   {"tap", &Driver::tap},
        {"drag", &Driver::drag}, {"type", &Driver::type},   {"get", &Driver::get},
        {"tree", &Driver::tree}, {"open", &Driver::open},   {"record", &Driver::record},
        {"shot", &Driver::shot}, {"sleep", &Driver::sleep},
    };
    const std::string word = takeWord(line);
    const auto command = kCommands.find(word);
    if (command == kCommands.end()) throw CommandError("no such command: " + word);
    Json answer{{"ok", true}};
    // Commands with nothing to report return {}, which is a null and not an object, so the reply
    // stays {"ok":true}.
    if (const Json result = (this->*command->second)(line); result.is_object()) answer.update(result);
    return answer;
  } catch (const CommandError& error) {
    return {{"ok", false}, {"error", error.what()}};
  }

 private:
  Json wait(std::string words) {
    const std::string path = takeWord(words);
    // With no TEXT `words` is empty and is found in any text, so the wait ends as soon as the path
    // is shown.
    const auto says = [&](const Node* node) { return allTextOf(*node).find(words) != std::string::npos; };
    if (waitUntil([&] { return std::ranges::any_of(findAll(path), says); })) return {};
    // If nothing matches the path by now, shown() throws its own error first. Otherwise the
    // message quotes the first match.
    throw CommandError(host::concat(path, " shows \"", allTextOf(shown(path)), '"'));
  }

  Json gone(std::string path) {
    if (!waitUntil([&] { return !find(path); })) throw CommandError(path + " is still shown");
    return {};
  }

  Json tap(std::string path) {
    return act(path, [&](Node& node) { return automation_.tap(node); });
  }

  Json drag(std::string words) {
    const std::string path = takeWord(words);
    // Braces evaluate their items from left to right, which makes the first number DX; parentheses
    // would not promise that order.
    const QPointF distance{takeNumber(words), takeNumber(words)};
    return act(path, [&](Node& node) { return automation_.drag(node, distance); });
  }

  Json type(std::string words) {
    const std::string path = takeWord(words);
    return act(path, [&](Node& node) { return automation_.type(node, QString::fromStdString(words)); });
  }

  Json act(const std::string& path, const std::function<Failure(Node&)>& action) {
    // The result can be ignored: if the node never came, shown() below throws.
    waitUntil([&] { return find(path) != nullptr; });
    Failure failure;
    // Repeats the action every 5 ms until it succeeds or a second has passed. That cannot tap
    // twice, because an action that fails has sent no pointer or key events yet. The path is
    // looked up for each try, as the node may have been replaced, and `failure` keeps the last
    // reason.
    if (!waitUntil([&] { return !(failure = action(shown(path))); }, kPatienceWithCover)) {
      throw CommandError(path + ": " + *failure);
    }
    return {};
  }

  Json get(std::string path) { return describe(shown(path)); }

  Json tree(std::string path) {
    Node& root = path.empty() ? qthost::Canvas::get() : shown(path);
    std::vector<Located> all = shownBelow(root, path);
    // shownBelow() leaves out its root, so a named one is put in front. Without a path the canvas
    // itself is not listed.
    if (!path.empty()) all.insert(all.begin(), {path, &root});
    Json objects = Json::array();
    for (const Located& located : all) objects.emplace_back(describe(*located.node))["path"] = located.path;
    return {{"objects", objects}};
  }

  Json open(std::string name) {
    client::UIManager::ShowUI(name);
    if (!client::UIManager::GetUI(name)) throw CommandError("no screen is named " + name);
    return {};
  }

  Json record(std::string words) {
    const std::string table = takeWord(words);
    // `words` now holds the ID.
    const auto fields = client::StcMgr::getFields(table, words);
    if (!fields) throw CommandError(host::concat(table, " has no row ", words));
    Json list = Json::array();
    for (const auto& [name, cell] : *fields) {
      // Pairs of name and value in a list keep the fields in the order they came.
      list.push_back(Json::array({name, cell.isText() ? Json(cell.text()) : Json(cell.number())}));
    }
    return {{"fields", list}};
  }

  Json shot(std::string file) {
    // The format is PNG whatever the file's suffix.
    if (!window_.grabWindow().save(QString::fromStdString(file), "PNG"))
      throw CommandError("cannot write " + file);
    return {};
  }

  Json sleep(std::string words) {
    // The clamp keeps the cast within an int: -5 becomes 0, and 1e9 still fits. Fractions are
    // dropped, so 2.7 waits 2 ms.
    letTimePass(std::chrono::milliseconds(static_cast<int>(std::clamp(takeNumber(words), 0.0, 1e9))));
    return {};
  }

  QQuickWindow& window_;
  Automation automation_;
};

int serveCommands(qthost::Application& application, qthost::EndOnSignals& ending) {
  // One driver serves the whole session, so event timestamps keep growing from one command to the
  // next.
  Driver driver(application.stage().window());
  Input input;
  // A signal ends the driver as the end of its input does.
  ending.setEnd([&] { input.close(); });
  while (const auto line = input.nextLine()) {
    if (line->empty()) continue;
    // Lets what the last command set off, such as a screen's load, come to pass.
    letTimePass(1ms);
    // An indent of -1 keeps the reply on one line, and `replace` stops text that is not valid
    // UTF-8 from throwing. std::endl flushes, or a client on a pipe could wait for a reply still
    // in the buffer.
    std::cout << driver.answer(*line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  ending.setEnd({});  // the input is about to go
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
  const QSize canvas = QSizeF(host::kCanvasWidth, host::kCanvasHeight).toSize();
  return qthost::runProgram(argc, argv, drive::kDescription, canvas, drive::serveCommands);
}
