/*
 * Turns a received talk message into markup, either a link or plain words. parseContent() looks
 * for a link word in the marker field, and linkText() passes the message to the builder for that
 * word. A builder gives nothing when the id, the packed record or the game's tables don't bear the
 * link out, and parseContent() reports that as an error instead of showing the raw text.
 */
#include "client/Model/Chat/ChatUtils.h"

#include "client/Common/PeerWarnings.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Shared.h"
#include "client/Logic/Network.h"
#include "client/Model/Chat/ChatConsts.h"
#include "client/Model/Chat/ChatWireText.h"
#include "client/Model/Link/LinkUtils.h"
#include "client/Stc/StcMgr.h"
#include "host/Compression.h"
#include "host/Markup.h"
#include "proto/item.pb.h"

namespace client::ChatUtils {
namespace {

using Shown = std::optional<std::string>;

constexpr std::size_t kMostNameLetters = 40;

// A marker field reads "marker:id:name".
enum MarkerPiece { kId = 1, kName, kPiecesRead };

// Reading stops after three pieces, so a name is cut at a colon of its own: "x:12:a:b" gives the
// id 12 and the name "a". A piece that is there but empty still counts as present.
std::optional<std::string_view> pieceOf(std::string_view marker, MarkerPiece piece) {
  const auto pieces = leadingPieces(marker, ":", kPiecesRead);
  return std::ssize(pieces) > piece ? std::optional(pieces[piece]) : std::nullopt;
}

std::optional<int64_t> idOf(std::string_view marker) {
  return strings::toNumber(pieceOf(marker, kId).value_or(""));
}

// The area becomes part of a text id, so a made-up one could show any text of the game. The names of the
// areas stand one after another in the language table; the first id without a text ends them, and the ids
// after it mean other things.
bool isNamedArea(int64_t area) {
  // Looking up the area's own id alone would accept a text beyond the gap. Since the loop ends at
  // the first gap, a huge area costs no more steps than there are names. A negative area would
  // pass without a lookup, so minePointOf() turns down negative ids beforehand.
  for (int64_t named = 0; named <= area; ++named) {
    if (!StcMgr::has<StcLanguageVo>(Text::MineAreaBase + named)) return false;
  }
  return true;
}

std::optional<MinePointId> minePointOf(std::string_view marker) {
  const auto id = idOf(marker);
  if (!id || *id < 0) return std::nullopt;
  const MinePointId point{*id};
  if (isNamedArea(point.area())) return point;
  PeerWarnings::warn("A chat message names a mine area that has no name: ", point.area());
  return std::nullopt;
}

// The record may be used only when this returns true; bytes that don't decompress are never
// decoded.
bool unpack(const proto::ChatContent& content, google::protobuf::Message& record) {
  const auto bytes = host::deCompressBytes(content.extracontent());
  return bytes && Network::Decode(*bytes, record);
}

Shown itemLink(const proto::ChatContent& content) {
  proto::Item item;
  // The item id comes out of the message, so it must be in the item table before a name is built
  // from it.
  if (!unpack(content, item) || !StcMgr::has<StcItemVo>(item.itemid())) return std::nullopt;
  return LinkUtils::itemName(item);
}

Shown treasureLink(const proto::ChatContent& content) {
  proto::BaoWu treasure;
  if (!unpack(content, treasure) || !StcMgr::has<StcItemVo>(treasure.baseid())) return std::nullopt;
  return LinkUtils::treasureName(treasure);
}

Shown invitation(std::string_view marker, std::string (*invite)(int64_t teamId)) {
  const auto team = idOf(marker);
  return team ? Shown(invite(*team)) : std::nullopt;
}

Shown mineToRaid(std::string_view marker) {
  const auto point = minePointOf(marker);
  return point ? Shown(LinkUtils::minePublicStealSendChat(*point)) : std::nullopt;
}

Shown mineToDefend(std::string_view marker) {
  const auto point = minePointOf(marker);
  const auto raider = pieceOf(marker, kName);
  if (!point || !raider) return std::nullopt;
  return LinkUtils::minePublicHelpSendChat(*point, printable(*raider, kMostNameLetters));
}

// The marker of the link that the message carries, by the first word found in this order; empty for words.
std::string_view linkOf(std::string_view marker) {
  static constexpr std::string_view kLinks[] = {ChatConsts::ITEM_KIND,
                                                ChatConsts::TEAM_GUAJI_INVITE_KIND,
                                                ChatConsts::BATTLEFIELD_INVITE_KIND,
                                                ChatConsts::AM_STEAL_SEND_CHAT_KIND,
                                                ChatConsts::AM_HELP_REVENGE_CHAT_KIND,
                                                ChatConsts::ITEM_TREAUSRE};
  for (const std::string_view link : kLinks) {
    // The word may stand anywhere in the field, so a marker with both "item" and "baowu" is read
    // as an item. The view returned is of the constant, not of the message, which lets brokenLink
    // outlive the talk.
    if (marker.find(link) != std::string_view::npos) return link;
  }
  return {};
}

Shown linkText(std::string_view link, std::string_view marker, const proto::ChatContent& content) {
  if (link == ChatConsts::ITEM_KIND) return itemLink(content);
  if (link == ChatConsts::TEAM_GUAJI_INVITE_KIND) return invitation(marker, LinkUtils::teamGuajiPublicInvite);
  if (link == ChatConsts::BATTLEFIELD_INVITE_KIND)
    return invitation(marker, LinkUtils::battlefieldPublicInvite);
  if (link == ChatConsts::AM_STEAL_SEND_CHAT_KIND) return mineToRaid(marker);
  if (link == ChatConsts::AM_HELP_REVENGE_CHAT_KIND) return mineToDefend(marker);
  // Only ITEM_TREAUSRE is left here. A word added to kLinks needs its own branch above, or it
  // would be read as a treasure.
  return treasureLink(content);
}

}  // namespace

ParsedContent parseContent(const proto::PublicTalkNotify& talk) {
  const proto::ChatContent& content = talk.content();
  const std::string_view marker = markerField(content.content());
  const std::string_view link = linkOf(marker);
  // The whole text goes on, not just the words, because ChatServerToClient() splits it again to
  // find the faces.
  if (link.empty()) return {NORMAL_CONTENT, ChatServerToClient(content.content(), AppConst::isCN())};
  Shown shown = linkText(link, marker, content);
  if (!shown) return {ERROR_CONTENT, "", link};
  return {NORMAL_CONTENT, std::move(*shown)};
}

std::string headerOf(const proto::PublicTalkNotify& talk) {
  // Cut first and escaped afterwards: the limit then counts letters of the name, and no escape
  // sequence can be cut in two.
  return strings::colorText(host::escapeMarkup(printable(talk.name(), kMostNameLetters)), ColorLib::GOLD);
}

}  // namespace client::ChatUtils
