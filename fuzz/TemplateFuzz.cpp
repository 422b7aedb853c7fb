// Any stored text with any parameters, through the templates, the link builders and the markup parser.
// The input is the text, and then a parameter on each further line.
#include "Fuzz.h"
#include "HeadlessClient.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "host/Markup.h"
#include "proto/player.pb.h"

namespace {

using namespace client;

TextParam paramOf(const std::string& line) {
  if (const auto number = strings::toNumber(line)) return *number;
  if (line.starts_with(',')) {
    const auto pieces = strings::split(line, ",");
    return TextParam::listOf({pieces.begin(), pieces.end()});
  }
  if (!line.starts_with('@')) return line;
  proto::PlayerInfo player;
  player.set_id(1);
  player.set_name(line);
  return player;
}

}  // namespace

void fuzz(std::string_view input) {
  static const HeadlessClient client;
  const auto lines = strings::split(input, "\n");
  TextParams params;
  std::transform(lines.begin() + 1, lines.end(), std::back_inserter(params), paramOf);
  host::parseMarkup(LocaleMgr::format(lines.front(), params), host::Faces::AsImages);

  const std::string shown = LocaleMgr::format("[ff0000]@{value}[-]", {host::escapeMarkup(input)});
  // Only the controls of writing direction are left out.
  require(host::plainText(shown, host::Faces::AsImages) == host::unescapeMarkup(host::escapeMarkup(input)),
          "an escaped parameter is drawn letter for letter");
}
