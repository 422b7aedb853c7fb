#include "client/Model/Notice/NoticeText.h"

#include <nlohmann/json.hpp>

#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/PeerWarnings.h"
#include "client/Common/ProtoUtils.h"
#include "client/Common/StringUtils.h"
#include "client/Model/Horse/HorseUtil.h"
#include "client/Stc/StcMgr.h"
#include "host/Log.h"
#include "host/Markup.h"

namespace client {
namespace {

constexpr std::array kSilentKinds{11, 12, 99, 657};
constexpr std::string_view kMarqueeChannel = "4";
// Its third parameter packs two numbers, as tens and ones.
constexpr int kPackedNumberKind = 630;

// A text may be a JSON object that holds it in several languages.
std::string inPlayersLanguage(const std::string& text) {
  const auto versions = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // An array names no languages, and a player may well be called "[42]".
  if (!versions.is_object()) return text;
  const std::string& language = ClientConfig::get().language;
  for (const std::string& code : {language == "common" ? "cn" : language, std::string("en")}) {
    const auto version = versions.find(code);
    if (version != versions.end() && version->is_string()) return version->get<std::string>();
  }
  return "";
}

// Any text of the server's may be a name that a player chose.
TextParams readyToShow(TextParams params) {
  for (TextParam& param : params) {
    if (const auto* list = param.as<TextParams>()) param = TextParam::listOf(readyToShow(*list));
    if (param.isText()) param = host::escapeMarkup(inPlayersLanguage(param.text()));
  }
  return params;
}

TextParam textOfId(const TextParam& id) { return LocaleMgr::getStr(id.text()); }
TextParam groupLeaderName(const TextParam& id) { return WealthUtil::getNpcGroupName(id.number()); }
TextParam mountName(const TextParam& id) { return HorseUtil::getHorseName(id.number()); }
TextParam itemName(const TextParam& id) { return WealthUtil::getItemColorName(id.number()); }

TextParam groupName(const TextParam& id) {
  const auto group = StcMgr::getNpcGroupVo(id.number());
  return group ? LocaleMgr::getStr(group->name) : id;
}

TextParam wealthAmount(const TextParam& entry) {
  const WealthVo wealth = WealthUtil::parseCostStr(entry.text());
  return concat(wealth.showName(), 'X', wealth.showCount());
}

// Which parameter of which kind of notice is an id, and how it becomes a name.
struct Translation {
  int kind;
  std::size_t position;  // from 0
  TextParam (*translate)(const TextParam&);
};

constexpr Translation kTranslations[] = {
    {543, 1, groupLeaderName}, {576, 1, groupLeaderName}, {545, 1, groupName},     {546, 1, groupName},
    {606, 1, textOfId},        {651, 1, textOfId},        {669, 1, textOfId},      {611, 0, textOfId},
    {671, 0, textOfId},        {610, 0, textOfId},        {610, 1, textOfId},      {612, 0, textOfId},
    {612, 1, textOfId},        {652, 0, textOfId},        {652, 1, textOfId},      {662, 2, textOfId},
    {685, 1, mountName},       {1000, 1, itemName},       {1002, 1, wealthAmount},
};

TextParams translated(int kind, TextParams params) {
  for (const auto& [ofKind, position, translate] : kTranslations) {
    if (ofKind == kind && position < params.size()) params[position] = translate(params[position]);
  }
  if (kind == kPackedNumberKind && params.size() > 2) {
    const std::int64_t packed = Cell(params[2].text()).number();
    params[2] = packed / 10;
    params.emplace_back(packed % 10);
  }
  return params;
}

}  // namespace

std::vector<std::string> marqueeTextsOf(const proto::EventNotify& notice) {
  if (std::ranges::count(kSilentKinds, notice.kind()) > 0) return {};
  // Asked quietly first: the server may send an unknown kind again and again.
  if (!StcMgr::has<StcSysNoticeVo>(notice.kind())) {
    PeerWarnings::warn("Not exist notice id:", notice.kind());
    return {};
  }
  const auto row = StcMgr::getSysNoticeVo(notice.kind());
  const auto times = std::ranges::count(strings::split(row->show.text(), ","), kMarqueeChannel);
  if (times == 0) return {};
  const TextParams params = translated(notice.kind(), readyToShow(ProtoUtils::parseParaArr(notice.param())));
  return std::vector(times, LocaleMgr::getStr(row->text, params));
}

}  // namespace client
