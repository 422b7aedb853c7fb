// Any bytes as a stranger's chat message, and as the player's own typing. A zero byte starts the payload.
#include <zlib.h>

#include "Fuzz.h"
#include "HeadlessClient.h"
#include "client/Model/Chat/ChatUtils.h"
#include "client/Model/Chat/ChatWireText.h"
#include "host/Markup.h"

namespace {

using namespace client::ChatUtils;

// Packs the bytes as a zlib stream. compressBound gives room for the worst case, so compress
// cannot run out of space; it then sets size to the length used, and the rest is cut off.
std::string deflated(std::string_view bytes) {
  std::string stream(compressBound(bytes.size()), '\0');
  uLongf size = stream.size();
  compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  return stream.substr(0, size);
}

void requirePlain(const std::string& markup) {
  for (const host::TextRun& run : host::parseMarkup(markup, host::Faces::AsImages)) {
    require(run.style == host::TextStyle{}, "words carry no style of their own");
  }
}

}  // namespace

void fuzz(std::string_view input) {
  static const HeadlessClient client;
  // "ab", a zero byte and "cd" give the text "ab" and the payload "cd". Without a zero byte all is
  // text, and min keeps the payload's start within the input.
  const std::string_view text = input.substr(0, input.find('\0'));
  const std::string_view payload = input.substr(std::min(input.size(), text.size() + 1));

  for (const bool isCN : {false, true}) {
    requirePlain(ChatServerToClient(text, isCN));
    const std::string sent = ChatClientToServer(text, isCN);
    // Up to five pieces are asked for, so that one beyond the four allowed can show.
    require(leadingPieces(sent, "^#@", 5).size() <= 4, "typing adds no field");
    requirePlain(ChatServerToClient(sent, isCN));
  }

  proto::PublicTalkNotify talk;
  talk.set_name(std::string(text));
  talk.mutable_content()->set_content(std::string(text));
  // Raw bytes seldom form a valid zlib stream, so the packed copy carries the same payload past
  // unpacking.
  for (const std::string& stream : {std::string(payload), deflated(payload)}) {
    talk.mutable_content()->set_extracontent(stream);
    host::parseMarkup(headerOf(talk) + parseContent(talk).txt, host::Faces::AsImages);
  }
}
