/*
 * Fetches the characters of an account and passes them to the caller's callback, highest level
 * first. Outside the China edition one signed request is enough. The China edition asks two
 * services in turn: the reply with all servers starts the role request, and the roles are then
 * matched against those servers. Both ways share the same readers, which take the edition's status
 * and field names from a ListFormat. A failed request or a malformed reply ends in an empty list,
 * so the callback still runs.
 */
#include "client/Model/Login/ServerList.h"

#include <array>

#include "client/Common/define.h"
#include "client/Model/Login/WebService.h"

namespace client {
namespace {

using Characters = std::vector<CharacterRecord>;

constexpr int kOperatorId = 592;
constexpr int kOperatorIdCN = 1;
// Roles on these servers are dropped even when the server list contains them.
constexpr std::array kTestServersCN{"2171440001", "2171420001", "2171410001",
                                    "2171420002", "2171420003", "2171420007"};

// The two editions' services name the same things differently.
struct ListFormat {
  int successStatus;
  const char *list, *serverId, *name, *level;
};
constexpr ListFormat kInternational{0, "date", "game_server_id", "uname",
                                    "level"};  // "date" is the service's spelling
constexpr ListFormat kChina{1, "data", "server_id", "role_name", "grade"};

// Reads roles of both editions and also the China edition's servers. A text that an entry lacks
// becomes empty, and a level 0.
Characters readRecords(const Json& list, const ListFormat& format) {
  Characters records;
  for (const Json& entry : list) {
    if (!entry.is_object()) continue;
    const auto text = [&](const char* key) { return textOf(memberOf(entry, key)).value_or(""); };
    // The level may come as 57 or as "57". When the sex is absent or unreadable, the empty
    // optional differs from 1 and isMale is false.
    records.push_back({.serverId = text(format.serverId),
                       .serverName = text("server_name"),
                       .serverDomain = text("server_domain_name"),
                       .name = text(format.name),
                       .level = numberOf(memberOf(entry, format.level)).value_or(0),
                       .isMale = numberOf(memberOf(entry, "sex")) == 1});
  }
  return records;
}

// A null reply returns quietly, because askService has already logged the reason.
Characters readCharacters(std::string_view service, const Json* reply, const ListFormat& format) {
  if (!reply) return {};
  // This is also false for JSON that is not an object, so a bare array ends here.
  if (!reply->contains("status")) {
    warnOfShape(service, "a status");
    return {};
  }
  // The comparison is with a JSON number: a status sent as the text "1" would count as an error.
  if (memberOf(*reply, "status") != format.successStatus) {
    logWarn("-----serverList back error--------");
    return {};
  }
  const Json& list = memberOf(*reply, format.list);
  Characters characters = list.is_array() ? readRecords(list, format) : Characters();
  // An empty array is a valid answer and passes without a warning. An array such as [1, 2] has
  // entries but no objects, so it yields no characters and is reported.
  if (!list.is_array() || (characters.empty() && !list.empty())) warnOfShape(service, "a list of characters");
  // Being stable, the sort leaves characters of equal level in the service's order.
  std::ranges::stable_sort(characters, std::greater(), &CharacterRecord::level);
  return characters;
}

// A role counts once for each entry that its server has in the list of all servers.
Characters filterServer(const Characters& roles, const Characters& servers) {
  Characters kept;
  for (const CharacterRecord& role : roles) {
    if (std::ranges::count(kTestServersCN, role.serverId) > 0) continue;
    for (const CharacterRecord& server : servers) {
      // The name from the server list replaces the one in the role's entry. A role whose server is
      // not listed matches nothing and disappears. Roles keep their order, so the result stays
      // sorted by level.
      if (server.serverId == role.serverId) kept.emplace_back(role).serverName = server.serverName;
    }
  }
  return kept;
}

WebQuery serverDataQuery(const std::string& account) {
  const bool facebook = accountSdk().LoginLocalData() == host::LoginType::Facebook;
  // Read once, so that the signed text and the form carry the same time.
  const std::string time = concat(deviceTime());
  // The key follows the time directly, without a separator. The operator id is part of the signed
  // text for Facebook logins only, while the form carries it for both.
  const std::string signedText = concat("account=", account, "&game_id=", kGameId, "&limit=0",
                                        facebook ? concat("&op_id=", kOperatorId) : "", "&time=", time,
                                        facebook ? settings().keys.signB : settings().keys.signA);
  const host::Web::Form form{{"sign", NativeBridge().md5(signedText)},
                             {"game_id", concat(kGameId)},
                             {"time", time},
                             {"account", account},
                             {"limit", "0"},
                             {"op_id", concat(kOperatorId)}};
  if (facebook) return {"facebook_list", settings().services.facebookList + "/mySever/getDataForMob", form};
  return {"account_list", settings().services.accountList + "/Myserver/GetDataForMob", form};
}

// Has no form, so askService sends it as a GET; nothing is signed.
WebQuery allServersQuery() {
  return {"cn_servers", concat(settings().services.cnServers, "/enter/getServerList?game_id=", kGameIdCN,
                               "&op_id=", kOperatorIdCN)};
}

WebQuery roleListQuery(const std::string& account) {
  const std::string time = concat(deviceTime());
  // Here an '&' stands between the last parameter and the key, unlike in serverDataQuery.
  const std::string signedText = concat("game_id=", kGameIdCN, "&op_id=", kOperatorIdCN, "&timeline=", time,
                                        "&user_id=", account, '&', settings().keys.signC);
  return {"cn_roles", settings().services.cnRoles + "/webRole/list",
          host::Web::Form{{"sign", NativeBridge().md5(signedText)},
                          {"game_id", concat(kGameIdCN)},
                          {"timeline", time},
                          {"user_id", account},
                          {"op_id", concat(kOperatorIdCN)}}};
}

}  // namespace

// The first request starts during construction. Its handler reaches account_ and done_ through
// this, so both are set before.
ServerList::ServerList(std::string account, Done done)
    : account_(std::move(account)), done_(std::move(done)) {
  if (AppConst::isCN()) {
    CallAllServerList();
  } else {
    CallServerList();
  }
}

// The servers matter only in the China edition, as the list to match roles against; the other
// branch ignores them.
void ServerList::CallServerList(Characters servers) {
  if (AppConst::isCN()) {
    const WebQuery query = roleListQuery(account_);
    // The handler owns copies of the service name and the servers, since the local query may be
    // gone when the reply arrives.
    query_ =
        askService(query, [this, service = query.service, servers = std::move(servers)](const Json* reply) {
          done_(filterServer(readCharacters(service, reply, kChina), servers));
        });
    return;
  }
  const WebQuery query = serverDataQuery(account_);
  query_ = askService(query, [this, service = query.service](const Json* reply) {
    done_(readCharacters(service, reply, kInternational));
  });
}

void ServerList::CallAllServerList() {
  const WebQuery query = allServersQuery();
  query_ = askService(query, [this, service = query.service](const Json* reply) {
    // This reply is a bare array without a status around it, so it goes straight to readRecords.
    if (reply && reply->is_array()) return CallServerList(readRecords(*reply, kChina));
    if (reply) warnOfShape(service, "a list of servers");
    // Without a server list no role could be kept, so the second request is skipped.
    done_({});
  });
}

}  // namespace client
