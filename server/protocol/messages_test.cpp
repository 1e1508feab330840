// The generated messages against the contract: descriptor names, field numbers of the quirky fields, and bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "server/protocol/Assets/GameServer/volder-protos/server_match_delete.pb.h"
#include "server/protocol/create_match.pb.h"
#include "server/protocol/create_match_response.pb.h"
#include "server/protocol/doc.pb.h"
#include "server/protocol/docmsg.pb.h"
#include "server/protocol/match_cancelled.pb.h"
#include "server/protocol/match_ended.pb.h"
#include "server/protocol/metagame.pb.h"
#include "server/protocol/on_close.pb.h"
#include "server/protocol/player_profile.pb.h"
#include "server/protocol/protodescriptor.pb.h"
#include "server/protocol/response.pb.h"
#include "server/protocol/simple_response.pb.h"

namespace protocol {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Pairs a generated type with the .proto file it must come from. The instance is the type's shared
// default object, so it is not owned here and must not be changed.
struct ContractMessage {
  const Message* instance;
  // The path under which the file was given to protoc, directories included, because the
  // descriptor reports exactly that.
  const char* file;
};

// Feeds both the package test and the empty-message test below. A message left out of this list is
// checked by neither, so a new contract message needs a row here.
std::vector<ContractMessage> ContractMessages() {
  return {
      {&protos::TeamPlayerItem::default_instance(), "create_match.proto"},
      {&protos::TeamPlayer::default_instance(), "create_match.proto"},
      {&protos::CreateMatchArg::default_instance(), "create_match.proto"},
      {&protos::CreateMatchResponse::default_instance(), "create_match_response.proto"},
      {&protos::MatchEndedArg::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedTeamPlayerItem::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedTeamPlayer::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedTourInfo::default_instance(), "match_ended.proto"},
      {&protos::IndividualMatchStats::default_instance(), "match_ended.proto"},
      {&protos::MatchChest::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedPlayerItem::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedPlayer::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedResponsePayload::default_instance(), "match_ended.proto"},
      {&protos::MatchEndedResponse::default_instance(), "match_ended.proto"},
      {&protos::BuyInfo::default_instance(), "match_ended.proto"},
      {&protos::PurchaseReward::default_instance(), "match_ended.proto"},
      {&protos::PurchasePack::default_instance(), "match_ended.proto"},
      {&protos::MatchCancelledArg::default_instance(), "match_cancelled.proto"},
      {&protos::MetagameGetArg::default_instance(), "metagame.proto"},
      {&protos::MetagameGetResponse::default_instance(), "metagame.proto"},
      {&protos::MetagameGetResponsePayload::default_instance(), "metagame.proto"},
      {&protos::MetagameGetResponseFile::default_instance(), "metagame.proto"},
      {&protos::MetagameListResponse::default_instance(), "metagame.proto"},
      {&protos::MetagameListResponsePayload::default_instance(), "metagame.proto"},
      {&protos::PlayerProfileArg::default_instance(), "player_profile.proto"},
      {&protos::Player::default_instance(), "player_profile.proto"},
      {&protos::PlayerProfilePayload::default_instance(), "player_profile.proto"},
      {&protos::PlayerProfileResponse::default_instance(), "player_profile.proto"},
      {&protos::Doc::default_instance(), "doc.proto"},
      {&protos::DocMsg::default_instance(), "docmsg.proto"},
      {&protos::ProtoDescriptor::default_instance(), "protodescriptor.proto"},
      {&protos::ProtoName::default_instance(), "protodescriptor.proto"},
      {&protos::Response::default_instance(), "response.proto"},
      {&protos::SimpleResponse::default_instance(), "simple_response.proto"},
      {&protos::OnClose::default_instance(), "on_close.proto"},
      {&protos::ServerMatchesDeleteArg::default_instance(),
       "Assets/GameServer/volder-protos/server_match_delete.proto"},
  };
}

TEST(ContractMessages, LiveInPackageProtosUnderTheirFileNames) {
  for (const ContractMessage& m : ContractMessages()) {
    const auto* descriptor = m.instance->GetDescriptor();
    EXPECT_EQ(descriptor->file()->name(), m.file) << descriptor->full_name();
    EXPECT_EQ(descriptor->file()->package(), "protos") << descriptor->full_name();
    // Zero dependencies means that no .proto file imports another, so every message type a file
    // uses is declared in that same file.
    EXPECT_EQ(descriptor->file()->dependency_count(), 0) << descriptor->full_name();
  }
}

TEST(ContractMessages, AllDefaultMessageIsEmptyOnTheWireAndZeroBytesDecodeToIt) {
  for (const ContractMessage& m : ContractMessages()) {
    // Unset fields take no bytes, so an untouched message serializes to nothing at all.
    EXPECT_EQ(m.instance->SerializeAsString(), "") << m.instance->GetTypeName();
    // New() creates an empty object of the same concrete type and hands over its ownership.
    // Parsing needs such a copy because the default instance is const and shared.
    std::unique_ptr<Message> decoded(m.instance->New());
    ASSERT_TRUE(decoded->ParseFromString("")) << m.instance->GetTypeName();
    // Parsing succeeding is not enough: a size of 0 also shows that decoding left no field set
    // that would be written back.
    EXPECT_EQ(decoded->ByteSizeLong(), 0u) << m.instance->GetTypeName();
  }
}

// Looks fields up by their case-sensitive .proto names, not by the lowercased C++ accessors. The
// spelling differs between messages, as with softCurrency in Player and SoftCurrency in BuyInfo.
// Numbers and types differ too: softCurrency is an INT64 in MatchEndedPlayer but an INT32 in
// Player, so a row cannot be copied from one message to another.
TEST(ContractMessages, FieldsKeepTheWireNamesNumbersAndTypes) {
  struct Field {
    const char* message;
    const char* name;
    int number;
    FieldDescriptor::Type type;
  };
  const Field fields[] = {
      {"protos.TeamPlayer", "accessToken", 3, FieldDescriptor::TYPE_STRING},
      {"protos.TeamPlayer", "providerUserPicURL", 9, FieldDescriptor::TYPE_STRING},
      {"protos.TeamPlayer", "paymentMethod", 17, FieldDescriptor::TYPE_STRING},
      {"protos.CreateMatchArg", "slowdownFactor", 6, FieldDescriptor::TYPE_DOUBLE},
      {"protos.CreateMatchResponse", "maxConnectionAttempt", 7, FieldDescriptor::TYPE_UINT32},
      {"protos.CreateMatchResponse", "maxTTL", 12, FieldDescriptor::TYPE_FLOAT},
      {"protos.CreateMatchResponse", "connectionAPI", 18, FieldDescriptor::TYPE_STRING},
      {"protos.MatchEndedArg", "ignoredId", 10, FieldDescriptor::TYPE_STRING},
      {"protos.MatchEndedTeamPlayer", "stats", 8, FieldDescriptor::TYPE_MESSAGE},
      {"protos.IndividualMatchStats", "longcatchWonRally", 5, FieldDescriptor::TYPE_INT32},
      {"protos.MatchChest", "SubType", 1, FieldDescriptor::TYPE_STRING},
      {"protos.MatchChest", "TourId", 2, FieldDescriptor::TYPE_STRING},
      {"protos.MatchChest", "Position", 3, FieldDescriptor::TYPE_INT32},
      {"protos.MatchEndedPlayer", "softCurrency", 5, FieldDescriptor::TYPE_INT64},
      {"protos.MatchEndedPlayer", "newTourPackValidUntil", 9, FieldDescriptor::TYPE_STRING},
      {"protos.MatchEndedPlayer", "tourInfo", 14, FieldDescriptor::TYPE_MESSAGE},
      {"protos.MatchEndedResponsePayload", "Players", 1, FieldDescriptor::TYPE_MESSAGE},
      {"protos.BuyInfo", "ProductSku", 1, FieldDescriptor::TYPE_STRING},
      {"protos.BuyInfo", "HardCurrency", 2, FieldDescriptor::TYPE_INT32},
      {"protos.BuyInfo", "SoftCurrency", 3, FieldDescriptor::TYPE_INT32},
      {"protos.PurchaseReward", "SoftCurrency", 1, FieldDescriptor::TYPE_INT32},
      {"protos.PurchaseReward", "HardCurrency", 2, FieldDescriptor::TYPE_INT32},
      {"protos.PurchasePack", "PackID", 1, FieldDescriptor::TYPE_STRING},
      {"protos.PurchasePack", "BuyInfo", 4, FieldDescriptor::TYPE_MESSAGE},
      {"protos.PurchasePack", "Metadata", 6, FieldDescriptor::TYPE_STRING},
      {"protos.MetagameGetResponseFile", "hash", 4, FieldDescriptor::TYPE_STRING},
      {"protos.Player", "softCurrency", 4, FieldDescriptor::TYPE_INT32},
      {"protos.Player", "tutorials", 7, FieldDescriptor::TYPE_STRING},
      {"protos.DocMsg", "getProtos", 1, FieldDescriptor::TYPE_BOOL},
      {"protos.ProtoDescriptor", "desc", 1, FieldDescriptor::TYPE_BYTES},
      {"protos.Response", "code", 1, FieldDescriptor::TYPE_STRING},
      {"protos.OnClose", "sessionData", 2, FieldDescriptor::TYPE_BYTES},
  };
  // The generated pool knows the types compiled into this binary, and finds them by full name,
  // package included.
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  for (const Field& f : fields) {
    const auto* message = pool->FindMessageTypeByName(f.message);
    // A failed lookup yields null. ASSERT ends the test there, since the next lines would
    // dereference the pointer, while the EXPECT checks let the remaining rows run.
    ASSERT_NE(message, nullptr) << f.message;
    const auto* field = message->FindFieldByName(f.name);
    ASSERT_NE(field, nullptr) << f.message << "." << f.name;
    EXPECT_EQ(field->number(), f.number) << f.message << "." << f.name;
    EXPECT_EQ(field->type(), f.type) << f.message << "." << f.name;
  }
  // This system's Response is not the cluster envelope: it has the code alone.
  EXPECT_EQ(protos::Response::descriptor()->field_count(), 1);
}

// A map field is compiled to a repeated nested message whose name is the field name in CamelCase
// plus "Entry", so tourInfo gives TourInfoEntry. Two messages can both have a FilesEntry because
// each is nested in its owner.
TEST(ContractMessages, MapEntriesAreNamedAfterTheirFields) {
  struct MapField {
    const Message* owner;
    const char* field;
    const char* entry;
  };
  const MapField maps[] = {
      {&protos::MatchEndedPlayer::default_instance(), "tourInfo", "TourInfoEntry"},
      {&protos::MatchEndedResponsePayload::default_instance(), "Players", "PlayersEntry"},
      {&protos::PurchaseReward::default_instance(), "Items", "ItemsEntry"},
      {&protos::PurchaseReward::default_instance(), "Chests", "ChestsEntry"},
      {&protos::MetagameGetArg::default_instance(), "files", "FilesEntry"},
      {&protos::MetagameGetResponsePayload::default_instance(), "files", "FilesEntry"},
  };
  for (const MapField& m : maps) {
    const auto* field = m.owner->GetDescriptor()->FindFieldByName(m.field);
    ASSERT_NE(field, nullptr) << m.field;
    // Must hold before the name is read: message_type() gives null for a field of scalar type.
    ASSERT_TRUE(field->is_map()) << m.field;
    EXPECT_EQ(field->message_type()->name(), m.entry);
  }
}

TEST(CreateMatchResponse, ConflictAloneIsTheTagAndTextOfFieldOne) {
  protos::CreateMatchResponse response;
  response.set_code("ZET-409");
  // 0A is field 1 with wire type 2 (1 << 3 | 2), and 07 is the length of "ZET-409". Equality with
  // the whole string proves that no other field was written.
  EXPECT_EQ(response.SerializeAsString(), std::string("\x0A\x07ZET-409"));

  protos::CreateMatchResponse decoded;
  ASSERT_TRUE(decoded.ParseFromString(std::string("\x0A\x07ZET-409")));
  EXPECT_EQ(decoded.code(), "ZET-409");
  // The fields from here on were absent from the bytes, so their accessors return the defaults:
  // empty text or zero.
  EXPECT_EQ(decoded.msg(), "");
  EXPECT_EQ(decoded.pingtimeout(), 0u);
  EXPECT_EQ(decoded.maxttl(), 0.0f);
  EXPECT_EQ(decoded.connectionapi(), "");
}

TEST(MatchEndedTeamPlayer, EmptyStatsTravelAsFieldEightOfLengthZero) {
  protos::MatchEndedTeamPlayer member;
  // Calling the mutable accessor is enough to mark the submessage as present, even though nothing
  // is set inside it.
  member.mutable_stats();
  // 42 is 8 << 3 | 2, followed by length 0. The explicit count of 2 is needed because a string
  // built from the bare literal would stop at the zero byte and hold 42 alone.
  EXPECT_EQ(member.SerializeAsString(), std::string("\x42\x00", 2));

  protos::MatchEndedTeamPlayer decoded;
  ASSERT_TRUE(decoded.ParseFromString(std::string("\x42\x00", 2)));
  // Presence has to survive the trip: an absent stats would give the same zeros in the checks
  // below, so only has_stats() tells the two apart.
  ASSERT_TRUE(decoded.has_stats());
  EXPECT_EQ(decoded.stats().serverwinner(), 0);
  EXPECT_EQ(decoded.stats().powerbuffwonrally(), 0);
}

TEST(MatchEndedPlayer, SoftCurrencyBeyondThirtyTwoBitsSurvives) {
  protos::MatchEndedPlayer player;
  // 2^40 has all of its low 32 bits zero, so narrowing it to 32 bits anywhere on the way would
  // turn it into 0. The int64_t{1} operand matters as well, since shifting a 32-bit int by 40 is
  // undefined.
  player.set_softcurrency(int64_t{1} << 40);
  protos::MatchEndedPlayer decoded;
  ASSERT_TRUE(decoded.ParseFromString(player.SerializeAsString()));
  EXPECT_EQ(decoded.softcurrency(), int64_t{1} << 40);
}

TEST(DocMsg, TrueIsTagOfFieldOneAndValueOne) {
  protos::DocMsg message;
  // A false flag is not written, so the message stays empty until it is set to true.
  EXPECT_EQ(message.SerializeAsString(), "");
  message.set_getprotos(true);
  // 08 is 1 << 3 with wire type 0, then the value 1. Neither byte is zero, so this literal needs
  // no explicit length.
  EXPECT_EQ(message.SerializeAsString(), std::string("\x08\x01"));
}

TEST(BytesFields, ArbitraryOctetsIncludingZeroSurvive) {
  // Zero bytes stand at both ends, hence the length of 5. FF and 80 do not form valid UTF-8 here,
  // so these octets suit a bytes field but not a text field.
  const std::string octets("\x00\xff\x01\x80\x00", 5);
  protos::ProtoDescriptor descriptor;
  descriptor.set_desc(octets);
  protos::ProtoDescriptor decodedDescriptor;
  ASSERT_TRUE(decodedDescriptor.ParseFromString(descriptor.SerializeAsString()));
  EXPECT_EQ(decodedDescriptor.desc(), octets);

  // The same octets go through the second message with a bytes field, where sessionData is field 2
  // rather than field 1.
  protos::OnClose onClose;
  onClose.set_sessiondata(octets);
  protos::OnClose decodedOnClose;
  ASSERT_TRUE(decodedOnClose.ParseFromString(onClose.SerializeAsString()));
  EXPECT_EQ(decodedOnClose.sessiondata(), octets);
}

TEST(MetagameGetArg, EntryWithoutValueDecodesToEmptyHash) {
  // files { key: "items" } with no field 2.
  protos::MetagameGetArg arg;
  // The outer 0A 07 opens a files entry of seven bytes: the inner 0A 05 and the five letters of
  // "items". The entry ends there, with no value field.
  ASSERT_TRUE(arg.ParseFromString(std::string("\x0A\x07\x0A\x05items")));
  // The key must be present before at() is called, because at() on a missing key aborts the
  // program instead of failing the test.
  ASSERT_EQ(arg.files().count("items"), 1u);
  EXPECT_EQ(arg.files().at("items"), "");
}

TEST(ContractMessages, UnknownFieldsAreCarriedAlong) {
  // SimpleResponse{code:"ZET-200"} followed by field 15 as varint 7.
  const std::string bytes("\x0A\x07ZET-200\x78\x07");
  protos::SimpleResponse response;
  ASSERT_TRUE(response.ParseFromString(bytes));
  EXPECT_EQ(response.code(), "ZET-200");
  // Known fields are written first and unknown ones after them. Since field 15 already stands last
  // in the input, the output can be compared byte for byte.
  EXPECT_EQ(response.SerializeAsString(), bytes);
}

}  // namespace
}  // namespace protocol
