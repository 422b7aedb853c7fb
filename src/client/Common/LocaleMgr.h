// Turns text ids into the texts of the player's language, ready for a label.
#pragma once

#include "client/Common/TextTemplate.h"
#include "client/Common/Texts/Shared.h"  // whoever shows texts has the shared ids
#include "client/Stc/Cell.h"
#include "host/Single.h"

namespace client {

class LocaleMgr : public Single<LocaleMgr> {
 public:
  // An id without a row gives "language:" and the id.
  static std::string getStr(const Cell& textId, const TextParams& params = {});
  // The same for a stored text that is already at hand.
  static std::string format(std::string_view storedText, const TextParams& params);

  // For the few texts that have no id.
  static std::string getVersionLang(std::string_view international, std::string_view chinese);

  // Links name players and wealth, which only the models know; they hand their builder down to here.
  static void setLinkBuilder(TokenExpander builder) { get().buildLink_ = std::move(builder); }

 private:
  static std::optional<std::string> expandToken(const TextToken& token, const TextParam& param);

  TokenExpander buildLink_;
};

}  // namespace client
