/*
 * Checks that the codec carries messages between the client's compiled types and a server whose
 * descriptors differ, matching fields by name. A test changes the descriptor set, calls start, and
 * then compares what one side reads of a text written by the other; dynamic messages built from
 * the changed set play the server. The rest covers descriptor sets that cannot be used, the
 * registered replies and the text dump for logs.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <unistd.h>

#include <fstream>

#include "host/Log.h"
#include "proto/abyss.pb.h"
#include "proto/chat.pb.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "wire/CMD.h"
#include "wire/Codec.h"

namespace wire {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptorProto;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto kOwnSet = BUILD_DIR "/data/proto/client2server.pb";

template <class Message>
Message fromText(const std::string& text) {
  Message message;
  EXPECT_TRUE(pb::TextFormat::ParseFromString(text, &message));
  return message;
}

// A server whose descriptor set starts as ours and is then changed by the test.
class ForeignServer : public testing::Test {
 protected:
  ForeignServer() {
    std::ifstream file(kOwnSet, std::ios::binary);
    set_.ParseFromIstream(&file);
  }
  ~ForeignServer() override { std::filesystem::remove(path_); }

  // Finds top-level messages only, by their name without the package. The reference points into
  // the set, so changes through it take effect once start has run. A misspelt name throws rather
  // than letting a test pass unchanged.
  pb::DescriptorProto& message(const std::string& name) {
    for (auto& file : *set_.mutable_file()) {
      for (auto& type : *file.mutable_message_type()) {
        if (type.name() == name) return type;
      }
    }
    throw std::invalid_argument(name);
  }

  Field& field(const std::string& type, const std::string& name) {
    for (auto& field : *message(type).mutable_field()) {
      if (field.name() == name) return field;
    }
    throw std::invalid_argument(name);
  }

  std::unique_ptr<Codec> load(const std::string& content) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the codec reads it.
    std::ofstream(path_, std::ios::binary) << content;
    return Codec::load(path_);
  }

  void start() {
    // BuildFile wants a file's imports built before it, so the pool takes the set in its given
    // order. Only then is the order reversed for the codec, which has to cope with a file that
    // precedes its imports.
    for (const auto& file : set_.file()) ASSERT_TRUE(pool_.BuildFile(file));
    std::reverse(set_.mutable_file()->begin(), set_.mutable_file()->end());
    codec_ = load(set_.SerializeAsString());
    ASSERT_TRUE(codec_);
  }

  // What the client makes of a message that the server writes as `text`.
  template <class Message>
  std::string clientReads(const std::string& text) {
    Message message;
    const auto sent = newTwinOf(message);
    pb::TextFormat::Parser parser;
    // A test may leave out fields that the server's descriptors require, so both parsing and
    // serializing allow a partial message here.
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text, sent.get()));
    EXPECT_TRUE(codec_->decode(sent->SerializePartialAsString(), message));
    return message.ShortDebugString();
  }

  // What the server's strict parser makes of a message that the client writes as `text`.
  template <class Message>
  std::string serverReads(const std::string& text) {
    const auto message = fromText<Message>(text);
    const auto received = newTwinOf(message);
    // ParseFromString fails when a required field is missing, so the encoder has to fill in what
    // the client never set.
    EXPECT_TRUE(received->ParseFromString(codec_->encode(message).value()));
    return received->ShortDebugString();
  }

  // Looks the type up by its full name in the server's pool, so it works only for messages that
  // the test has not renamed.
  std::unique_ptr<pb::Message> newTwinOf(const pb::Message& message) {
    return std::unique_ptr<pb::Message>(
        factory_.GetPrototype(pool_.FindMessageTypeByName(message.GetTypeName()))->New());
  }

  std::filesystem::path path_ = host::concat(testing::TempDir(), "descriptors-", getpid(), ".pb");
  pb::FileDescriptorSet set_;
  pb::DescriptorPool pool_;
  // Declared after the pool so that it is destroyed first: its message types refer to the pool's
  // descriptors.
  pb::DynamicMessageFactory factory_;
  std::unique_ptr<Codec> codec_;
};

TEST_F(ForeignServer, NumbersEveryFieldItsOwnWay) {
  for (auto& file : *set_.mutable_file()) {
    for (auto& type : *file.mutable_message_type()) {
      // Shifting all by one keeps the numbers distinct within a message, but bytes passed on
      // untranslated would land in the wrong fields.
      for (auto& field : *type.mutable_field()) field.set_number(field.number() + 1);
    }
  }
  start();
  // Holds an id that a double would round, a count beyond 32 bits, a zero that is set, a repeated
  // field and an empty message; each must survive both ways.
  const std::string text =
      "playerInfo { player { id: 9007199254740993 name: \"Aria\" playerHero { prop { crit_ratio: 0.05 } } } "
      "} "
      "babelStatus: 0 pgsh { horseid: 3 horseid: 4 } playerdata { source { kind: 1 count: 5000000000 } info "
      "{ } }";
  EXPECT_EQ(clientReads<proto::GetPlayerOnlineDataRes>(text), text);
  EXPECT_EQ(serverReads<proto::GetPlayerOnlineDataRes>(text), text);
}

TEST_F(ForeignServer, GivesFieldsOtherKinds) {
  field("LoginReq", "district").set_type(Field::TYPE_UINT32);
  field("LoginReq", "adult").set_type(Field::TYPE_BOOL);
  field("LoginReq", "time").set_type(Field::TYPE_INT32);
  field("LoginReq", "resolution").set_type(Field::TYPE_STRING);
  field("LoginReq", "ip").set_label(Field::LABEL_REPEATED);
  field("PlayerInfo", "id").set_type(Field::TYPE_STRING);
  field("PlayerInfo", "suit").set_type(Field::TYPE_INT64);
  field("PlayerInfo", "wing").set_label(Field::LABEL_REPEATED);
  field("FightProp", "crit_ratio").set_type(Field::TYPE_FLOAT);
  field("GetShenYuanInfoRes", "box").set_type(Field::TYPE_INT32);
  field("GetShenYuanInfoRes", "monster").set_type(Field::TYPE_INT32);
  // A number field must not keep the name of a message type, or building the file fails.
  field("GetShenYuanInfoRes", "monster").clear_type_name();
  start();

  // The district fits 32 bits only without a sign. The time "soon" is no number, so that field is
  // left out while the others still arrive.
  EXPECT_EQ(
      serverReads<proto::LoginReq>("district: '2251420001' adult: '1' time: 'soon' resolution: 9 ip: 'a'"),
      "district: 2251420001 adult: true resolution: \"9\" ip: \"a\"");
  // Of a list sent for a single field the last element stays, so wing is 2. The suit of 5000000000
  // does not fit the client's field and is dropped.
  EXPECT_EQ(
      clientReads<proto::PlayerInfo>(
          "id: '9007199254740993' playerHero { prop { crit_ratio: 0.05 } } suit: 5000000000 wing: [1, 2]"),
      "id: 9007199254740993 playerHero { prop { crit_ratio: 0.05 } } wing: 2");
  // A number cannot fill a message, but the count is kept: two numbers give two empty monsters.
  EXPECT_EQ(clientReads<proto::GetShenYuanInfoRes>("box: 0 monster: [7, 8]"),
            "box: false monster { } monster { }");
}

TEST_F(ForeignServer, UsesEnums) {
  *message("OnlineSceneNotify").add_enum_type() = fromText<pb::EnumDescriptorProto>(
      "name: 'Code' value { name: 'en' number: 1 } value { name: 'cn' number: 100 }");
  for (const char* name : {"sceneId", "langNow"}) {
    field("OnlineSceneNotify", name).set_type(Field::TYPE_ENUM);
    field("OnlineSceneNotify", name).set_type_name("Code");
  }
  start();
  // The client's field decides the form: a number field takes the enum's number, a text field its
  // name.
  EXPECT_EQ(clientReads<proto::OnlineSceneNotify>("sceneId: cn langNow: en"), "sceneId: 100 langNow: \"en\"");
  EXPECT_EQ(serverReads<proto::OnlineSceneNotify>("sceneId: 1 langNow: 'cn'"), "sceneId: en langNow: cn");
  // Neither 5 nor "fr" belongs to the enum, so both fields stay unset.
  EXPECT_EQ(serverReads<proto::OnlineSceneNotify>("sceneId: 5 langNow: 'fr'"), "");
}

TEST_F(ForeignServer, RequiresFieldsThatWeLack) {
  *message("ChatContent").add_field() =
      fromText<Field>("name: 'font' number: 9 label: LABEL_REQUIRED type: TYPE_INT32");
  field("PublicTalkReq", "content").set_label(Field::LABEL_REQUIRED);
  start();
  // The client set no content, yet the server requires it and, inside it, a font unknown to the
  // client. The encoder creates both, the font as 0.
  EXPECT_EQ(serverReads<proto::PublicTalkReq>("pindao: 3"), "pindao: 3 content { font: 0 }");
  EXPECT_EQ(clientReads<proto::ChatContent>("content: 'hi' font: 2"), "content: \"hi\"");
  // A required field missing from the server's bytes does not stop the client from reading the
  // rest.
  EXPECT_EQ(clientReads<proto::ChatContent>("content: 'hi'"), "content: \"hi\"");
}

TEST_F(ForeignServer, LacksAMessageOrSendsRubbish) {
  message("LoginReq").set_name("EnterReq");
  start();
  proto::LoginReq login;
  EXPECT_FALSE(codec_->encode(login));
  EXPECT_FALSE(codec_->decode("", login));
  proto::ChatContent chat;
  // The bytes announce a text of 127 bytes in field 1, and nine follow. The literal is split
  // because the c of "cut" would otherwise be read as another hex digit.
  EXPECT_FALSE(
      codec_->decode("\x0a\x7f"
                     "cut short",
                     chat));
}

TEST_F(ForeignServer, ABrokenDescriptorSetGivesOneErrorThatNamesIt) {
  // Taken before the next line gives a field a type that does not exist, so the truncated and the
  // doubled content fail for their own reasons.
  const std::string good = set_.SerializeAsString();
  field("PlayerInfo", "playerHero").set_type_name(".proto.Nobody");
  for (const std::string& content :
       {std::string(), std::string("plain text"), good.substr(0, good.size() - 3), good + good,
        set_.SerializeAsString()}) {
    std::vector<std::string> lines;
    const host::LogSink sink([&](host::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(load(content));
    EXPECT_THAT(lines, ElementsAre(StartsWith(path_.string() + ": ")));
  }
  EXPECT_FALSE(Codec::load(BUILD_DIR "/missing.pb"));
}

TEST(Codec, PassesTextThatIsNotUtf8InSilence) {
  const auto codec = Codec::load(kOwnSet);
  proto::ChatContent sent;
  proto::ChatContent received;
  sent.set_content("\xff\xfe");
  // Capturing starts before the encoding, since protobuf may complain about such bytes when
  // writing as well as when reading.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(codec->decode(codec->encode(sent).value(), received));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(received.content(), sent.content());
}

TEST(Replies, EachNumberIsRegisteredOnceAndBothEditionsDescribeItsMessage) {
  for (const char* path : {kOwnSet, BUILD_DIR "/data/proto/client2server_cn.pb"}) {
    const auto codec = Codec::load(path);
    for (const Reply& reply : allReplies()) {
      // Compares addresses: if two entries shared a number, the lookup could return only one of
      // them and the other would fail here.
      EXPECT_EQ(findReply(reply.number), &reply);
      // An empty message encodes only if the edition's descriptors know its type. A reply
      // registered without a message has nothing to check.
      EXPECT_TRUE(!reply.prototype || codec->encode(*reply.prototype)) << reply.number;
    }
  }
  EXPECT_EQ(findReply(CMD::Login.number)->prototype->GetTypeName(), "proto.PTChatExtraNotify");
  // A number registered without a message still has an entry, whereas an unregistered one has
  // none.
  EXPECT_EQ(findReply(CMD::RETRIVAL_REWARD.number)->prototype, nullptr);
  EXPECT_EQ(findReply(CMD::CLOTHES_WEAR.number), nullptr);
}

TEST(TableToString, DumpsWhatIsSetOnOneLine) {
  EXPECT_EQ(TableToString(proto::HeartBeat()), "{}");
  EXPECT_EQ(TableToString(fromText<proto::GetShenYuanInfoRes>("buff { id: 5 buy: true } num: 0")),
            R"({["buff"] = {[1] = {["id"] = 5,["buy"] = true,},},["num"] = 0,})");
  // Control characters and bytes that are not UTF-8 appear as three decimal digits: the tab as
  // 009, the byte ff as 255.
  EXPECT_EQ(TableToString(fromText<proto::ChatContent>(R"(content: 'a"\\\n\t' extraContent: '\xff')")),
            R"({["content"] = "a\"\\\n\009",["extraContent"] = "\255",})");
}

TEST(TableToString, HidesTokensAndCutsLongTextsBetweenLetters) {
  proto::LoginReq login;
  login.set_token("secret");
  EXPECT_EQ(TableToString(login), "{}");
  // Each letter takes three bytes in UTF-8, so a cut at an arbitrary byte could split one.
  for (int i = 0; i < 1000; ++i) *login.mutable_account() += "龙";
  EXPECT_THAT(TableToString(login), HasSubstr("龙...\""));
  EXPECT_LT(TableToString(login).size(), 300u);
}

}  // namespace
}  // namespace wire
