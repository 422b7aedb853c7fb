// World chat: what a player says goes to everyone online, and the other characters talk now and then.
#include "sandbox/features/Chat.h"

#include <zlib.h>

#include <algorithm>
#include <deque>

#include "host/Concat.h"
#include "proto/chat.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

// The bounds of the pause between two lines of chatter. The shorter one is also the wait before
// the first line after a login.
constexpr auto kShortestSilence = 20s;
constexpr auto kLongestSilence = 40s;
constexpr size_t kBacklogSize = 30;
// Counted in bytes of the serialized content, extra content included, and not in characters.
constexpr size_t kLongestMessage = 4096;

enum Channel {
  kWorld = 0,
  kGuild = 3,
  kTeam = 4,
  kCrossServer = 5,
  kBattlefield = 7,
  kLegion = 10,
  kNation = 20
};
// A player may speak on these channels only; talk refuses any other number.
constexpr int kOpenChannels[] = {kWorld, kGuild, kTeam, kCrossServer, kBattlefield, kLegion, kNation};

// Rows of static_item.
constexpr int kShownSword = 16110;
constexpr int kShownTreasure = 18030;

// One prepared message. With a link set, the words and the face are not used; without one, the
// words are picked by edition and language, and a face of 0 means none.
struct Line {
  size_t speaker = 0;  // among the rivals
  Channel channel = kWorld;
  std::string_view english = {};
  std::string_view chinese = {};
  int face = 0;  // after the words
  std::string_view link = {};
};

// Both lists end on, and the chatter starts with, lines short enough to stand still in the ticker.
constexpr Line kBacklog[] = {
    {0, kWorld, "Good day, Solmere!", "大家好！", 1},
    {.speaker = 1, .link = "item"},
    {4, kWorld, "What a blade! I have run the Abyss for three weeks and all I found was dust",
     "好剑！我刷了整整三个星期的深渊，结果只捡到一堆粉尘，太难了", 15},
    {.speaker = 3, .channel = kGuild, .link = "TeamGuajiInvite:4107"},
    {.speaker = 5, .channel = kBattlefield, .link = "battlefieldInviteKind:88"},
    {.speaker = 2, .link = "baowu"},
    {7, kLegion, "Legion, meet at the east gate", "军团的兄弟东门集合"},
    {1, kNation, "We hold the capital tonight", "今晚死守王城", 36},
    {.speaker = 8, .link = "AMStealSendChatKind:2030007"},
    {.speaker = 6, .channel = kGuild, .link = "AM_HELP_REVENGE_CHAT_KIND:3020013:Corvin"},
    {3, kGuild, "On my way", "马上到"},
    {0, kWorld, "Welcome back!", "欢迎回来！", 3},
};

// Played in order and then from the start again. The speakers are indices into the rivals, so the
// roster needs at least 12 of them.
constexpr Line kChatter[] = {
    {2, kWorld, "今天运气真好", "今天运气真好", 23},
    {.speaker = 2, .link = "baowu"},
    {4, kWorld, "Congratulations!", "恭喜恭喜！", 37},
    {.speaker = 0, .link = "item"},
    {11, kWorld, "In my day we walked", "想当年我们都是走路的", 19},
    {.speaker = 3, .channel = kGuild, .link = "TeamGuajiInvite:4112"},
    {10, kGuild, "Count me in", "算我一个", 4},
    {.speaker = 8, .link = "AMStealSendChatKind:1050002"},
    {5, kWorld, "That one is mine!", "那是我的矿！", 17},
    {.speaker = 5, .channel = kGuild, .link = "AM_HELP_REVENGE_CHAT_KIND:1050002:Nyx"},
    {8, kWorld, "Not any more", "现在不是了", 25},
    {.speaker = 1, .channel = kBattlefield, .link = "battlefieldInviteKind:91"},
    {9, kBattlefield, "冲啊", "冲啊", 35},
};

std::string compressed(const google::protobuf::Message& record) {
  const std::string bytes = record.SerializeAsString();
  // compressBound gives the most that the stream can take. compress then writes the real length
  // back into size, and the buffer is cut down to it.
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  stream.resize(size);
  return stream;
}

proto::ChatContent linkContent(std::string_view link) {
  proto::ChatContent content;
  // The content has four fields with "^#@" between them: words, link or face, length, and "web". A
  // link leaves the first and third empty, so "item" becomes "^#@item^#@^#@web".
  content.set_content(host::concat("^#@", link, "^#@^#@web"));
  // These two links need a record to show, which travels packed in the extra content. The others
  // carry their details in the link itself, after a colon.
  if (link == "item") {
    proto::Item item;
    item.set_itemid(kShownSword);
    content.set_extracontent(compressed(item));
  } else if (link == "baowu") {
    proto::BaoWu treasure;
    treasure.set_baseid(kShownTreasure);
    content.set_extracontent(compressed(treasure));
  }
  return content;
}

proto::ChatContent spokenContent(const Line& line, const Options& options) {
  const std::string_view words = options.isCN || options.language == "cn" ? line.chinese : line.english;
  const char* prefix = options.isCN ? "face" : "png::ui_ChannelChat_Face";
  // The number after the face is the length of the words in bytes: "Good day, Solmere!" with face
  // 1 gives 18. Without a face, a lone separator keeps the count of fields the same.
  const std::string faces = line.face ? host::concat(prefix, line.face, "^#@", words.size()) : "^#@";
  proto::ChatContent content;
  content.set_content(host::concat(words, "^#@", faces, "^#@web"));
  return content;
}

proto::PublicTalkNotify talkOf(const Character& speaker, int channel, const proto::ChatContent& content) {
  proto::PublicTalkNotify talk;
  talk.set_pindao(channel);
  talk.set_name(speaker.name);
  talk.set_playerid(speaker.id);
  *talk.mutable_content() = content;
  return talk;
}

proto::PublicTalkNotify talkOf(const Game& game, const Line& line) {
  // at() throws when a line names a speaker that the roster does not have.
  return talkOf(game.roster().rivals().at(line.speaker), line.channel,
                line.link.empty() ? spokenContent(line, game.options()) : linkContent(line.link));
}

// The latest talks, shared by all sessions of a game. It starts with the 12 prepared lines and
// grows only by what players say, as chatter is not kept; the 19th message from a player is the
// first to push an old one out.
struct Backlog {
  static Backlog initial(Game& game) {
    Backlog backlog;
    for (const Line& line : kBacklog) backlog.talks.push_back(talkOf(game, line));
    return backlog;
  }

  std::deque<proto::PublicTalkNotify> talks;
};

struct ChatterHeard {
  size_t count = 0;
};

void chatter(Session& session) {
  // Each session counts its own turns, starting from 0, so every player hears the chatter from its
  // first line.
  const size_t turn = session.state<ChatterHeard>().count++;
  session.push(CMD::PUBLIC_TALK, talkOf(session.game(), kChatter[turn % std::size(kChatter)]));
  // Not the game's own dice, whose throws must not depend on how long a player idles.
  std::mt19937 dice(turn);
  // Both ends are included, so a pause lasts 20 to 40 whole seconds. As the turn is the seed, the
  // same turn gives the same pause in every session.
  std::uniform_int_distribution silence(kShortestSilence.count(), kLongestSilence.count());
  // Books the next line, which keeps the chain going for as long as the session runs its timers.
  session.after(std::chrono::seconds(silence(dice)), chatter);
}

void talk(Session& session, const proto::PublicTalkReq& request) {
  if (std::ranges::count(kOpenChannels, request.pindao()) == 0) return session.refuse(EC::FORBIDDEN);
  if (request.content().ByteSizeLong() > kLongestMessage) return session.refuse(EC::PARAM_ERROR);
  auto& talks = session.game().state<Backlog>().talks;
  // The name and id come from the session's own character and not from the request, so a client
  // cannot speak as someone else.
  talks.push_back(talkOf(session.character(), request.pindao(), request.content()));
  if (talks.size() > kBacklogSize) talks.pop_front();
  // Trimming takes from the front, so back() is still the talk just added.
  session.game().broadcast(CMD::PUBLIC_TALK, talks.back());
}

}  // namespace

void pushChatBacklog(Session& session) {
  const auto& talks = session.game().state<Backlog>().talks;
  proto::PublicTalkMultiNotify batch;
  // Oldest first, in one message.
  batch.mutable_talk()->Add(talks.begin(), talks.end());
  session.push(CMD::PUBLIC_TALK_MULTI, batch);
}

void addChat(Game& game) {
  game.On(CMD::PUBLIC_TALK, talk);
  game.OnLogin([](Session& session) { session.after(kShortestSilence, chatter); });
}

}  // namespace sandbox
