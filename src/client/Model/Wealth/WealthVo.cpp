/*
 * Answers how a wealth record looks and how much of it there is, by the record's kind. Items and
 * treasures share one table, heroes have their own, and everything else but NONE is a currency
 * without a row. The icon, name and quality each follow this split, and owned amounts come from
 * the player model at the time of the call.
 */
#include "client/Model/Wealth/WealthVo.h"

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Model/Hero/HeroInfoUtil.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"

namespace client {

using namespace WealthConsts;

namespace {

constexpr int kCurrencyQuality = 1;

// Defined by exclusion so that a kind unknown to the client still gets an icon, a name and a
// quality. A new kind with a table of its own must be added here.
bool isCurrency(int kind) { return kind != NONE && kind != ITEM && kind != TREASURE && kind != NPC; }

}  // namespace

std::optional<StcItemVo> WealthVo::getItemVo() const {
  if (kind != ITEM && kind != TREASURE) return std::nullopt;
  // The server's record wins over sid when both are present.
  return StcMgr::getItemVo(item ? item->itemid() : sid);
}

std::optional<StcNpcVo> WealthVo::getNpcVo() const {
  if (kind != NPC) return std::nullopt;
  return StcMgr::getNpcVo(sid);
}

std::string WealthVo::iconUrl() const {
  // The sprites of currencies are named by their kind, so diamonds use "3".
  if (isCurrency(kind)) return std::to_string(kind);
  if (kind == NPC) return sid > 0 ? HeroInfoUtil::getHeadIconUrl(std::nullopt, sid) : "";
  const auto row = getItemVo();
  return row ? std::to_string(row->icon) : "";
}

std::string WealthVo::showName() const {
  // Widened before adding, as a kind from the server may be large enough to overflow an int.
  if (isCurrency(kind)) return LocaleMgr::getStr(int64_t{LocaleConsts::CARDINAL_WEALTH} + kind);
  if (kind == NPC) return WealthUtil::getNpcName(sid);
  const auto row = getItemVo();
  return row ? LocaleMgr::getStr(row->name) : "";
}

int64_t WealthVo::showCount() const {
  // The flag comes first, so it also overrides the count of an attached item.
  if (useStcCount) return hadCount();
  return item ? item->count() : count;
}

int64_t WealthVo::hadCount() const { return PlayerModel::get().getCountByWealthVo(*this); }

// An item, treasure or hero without its row gives 0, as does NONE.
int WealthVo::getQuality() const {
  if (const auto row = getItemVo()) return static_cast<int>(row->quality);
  if (const auto row = getNpcVo()) return static_cast<int>(row->quality);
  return isCurrency(kind) ? kCurrencyQuality : 0;
}

}  // namespace client
