// Putting a costume or a wing on, and taking it off.
#include <algorithm>

#include "client/Stc/StcMgr.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Possessions.h"

namespace sandbox {
namespace {

// Also compared with the request's kind, so a number other than these two is refused before the
// wardrobe is searched.
constexpr int kPutOff = 0;
constexpr int kPutOn = 1;

void wear(Session& session, const proto::ClothesWearReq& request) {
  if (request.kind() != kPutOn && request.kind() != kPutOff) return session.refuse(EC::PARAM_ERROR);
  Character& character = session.character();
  const auto piece = std::ranges::find(character.wardrobe, request.id(), &proto::Item::itemid);
  if (piece == character.wardrobe.end()) return session.refuse(EC::ITEM_NOT_EXIST);
  if (piece->place() == kNotActivated) return session.refuse(EC::ITEM_CANNOT_USE);

  // The item table needs a row for each wardrobe piece, as value() throws on an empty result.
  const bool isCloth = client::StcMgr::getItemVo(request.id()).value().kind == kClothKind;
  int& worn = isCloth ? character.suit : character.wing;
  // Without this check, taking off piece 7 while piece 9 is worn would strip piece 9.
  if (request.kind() == kPutOff && worn != request.id()) return session.refuse(EC::PARAM_ERROR);
  // 0 means that nothing is worn. Putting a piece on simply replaces the one in the same slot,
  // with no taking off first.
  worn = request.kind() == kPutOn ? request.id() : 0;
  session.confirm();
}

}  // namespace

void addFashion(Game& game) { game.On(CMD::CLOTHES_WEAR, wear); }

}  // namespace sandbox
