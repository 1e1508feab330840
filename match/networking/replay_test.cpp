/*
 * Round-trips replays through ReplaySerializer and edits the written bytes to pin the file layout
 * and the two ways a file is turned down. A version or hash mismatch answers nothing and logs one
 * event; damage throws FormatError and is checked by exception. The helpers build a fixed match
 * whose texts, ticks and versions the tests repeat as literals, so a changed value there breaks
 * expectations further down. Tests that need a field at a known place compute its offset from the
 * sizes of the fields before it. The fixture routes the process-wide logger into a recording sink
 * for the length of each test.
 */
#include "match/networking/replay.h"

#include <gtest/gtest.h>

#include <random>

#include "core/config/defines.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/network_writer_wrappers.h"

namespace networking {
namespace {

using gameplay_data::BasicGameplayProfile;
using gameplay_data::BasicMatchData;

// Texts and trophies are derived from the id, and only id 2 is left-handed, so two profiles
// swapped or mixed up in the file would not compare equal. The level 70000 does not fit the 16
// bits the file gives it, which the round-trip test relies on. The name holds a non-ASCII letter,
// so its length in UTF-8 bytes differs from its length in characters.
BasicGameplayProfile Profile(int16_t id, gameplay_data::Team team) {
  auto physics = std::make_shared<gameplay_data::PhysicsAttributes>();
  physics->Stamina = 100;
  physics->MaxShotSpeed = 21.5f;
  physics->Reach = 1.25f;
  physics->BackwardSpeedMultiplier = 0.75f;
  physics->LeftHanded = id == 2;
  physics->AttackAttributes = {3, 4};
  physics->SettingAttributes = {7, 8};
  physics->BallScoreAttributes.ReceivingInputScoreConstant = 0.5f;
  physics->BallScoreAttributes.ScoreByBallDistanceCurveType = 3;
  physics->BallScoreAttributes.NormalizedScoreByNormalizedHandicapTimeCurveType = 4;
  auto deck = std::make_shared<gameplay_data::DeckDependentAttributes>();
  deck->MaxRecoverTime = 1.5f;
  deck->MaxScoreHandicapScorePenalty = 0.25f;
  deck->MinLongCatchScoreOverride = -3;
  deck->MaxQuickCatchScoreOverride = 9;
  auto skills = std::make_shared<gameplay_data::StringSkillsAttributes>();
  skills->QuickCatch.SetUnableToSwingMultiplier(std::make_shared<const std::vector<float>>(std::vector{0.5f, 0.75f}));
  skills->LongCatch = gameplay_data::LongCatchAttributes(std::make_shared<const std::vector<float>>(std::vector{1.2f}));
  skills->StaminaBuff.StaminaMultiplier = 1.1f;
  skills->CriticalBuff = gameplay_data::CriticalBuffAttributes(0.05f, 1.5f);
  return BasicGameplayProfile(id, "player-" + std::to_string(id), "https://pic/" + std::to_string(id), team, "Näme",
                              1200 + id, 1500, {{"racket", 7}, {"shoes", 70000}}, "skin-" + std::to_string(id),
                              gameplay_data::AttributesWrapper(physics, deck, skills), 25, 8);
}

// The gameplay version is always the current one, while hash and version text can be replaced to
// provoke one mismatch at a time. A version text with a full stop also changes the layout, because
// the gameplay-version field is then left out.
Replay MakeReplay(std::vector<BasicGameplayProfile> profiles, std::string hash = "hash-1",
                  std::string version = std::string(core::Defines::replayVersion)) {
  BasicMatchData data;
  data.seed = 42;
  // The file does not store the delay; a value other than 0 makes that visible, since a parsed
  // replay has 0 here.
  data.delay = 3;
  data.poinsToWinMatch = 5;
  data.matchId = "match-7";
  data.timeScale = 1.25f;
  data.tourId = "tour-2";
  data.profiles = std::move(profiles);
  data.matchType = "botMatch";
  // Contradicts the match type on purpose of the check: IsBotMatch must answer true from
  // "botMatch" although this flag is false.
  data.isBotMatch = false;
  InputMessageHistory history;
  history.AddInputMessage(
      12, InputMessage({{InputMessageType::Transmission,
                         std::make_shared<TransmissionInput>(1, true, std::vector<uint8_t>{1, 2, 3})}}));
  // Ticks must not go back, or Parse refuses the file: 30 follows 12. Both fit in one byte, which
  // the offset test uses when it rewrites this tick. The forfeit map names team A only, so the
  // parsed message differs from this one by an added false for team B.
  history.AddInputMessage(
      30, InputMessage(
              {{InputMessageType::MatchEnd,
                std::make_shared<ReplayMatchEndedMessage>(
                    OrderedMap<gameplay_data::Team, int32_t>{{gameplay_data::Team::A, 2}, {gameplay_data::Team::B, 5}},
                    OrderedMap<gameplay_data::Team, bool>{{gameplay_data::Team::A, true}})}}));
  // The inputs list stays empty; the two messages above live in the history, which is stored as a
  // separate list.
  return Replay(core::Defines::gameplayVersion, std::move(version), std::move(hash), std::move(data),
                GameplayRemoteConfig(2.5f, 0.02f, 1.5f, 0.75f, 0.125f, 0.625f), {}, std::move(history));
}

Replay TwoPlayerReplay() {
  return MakeReplay({Profile(1, gameplay_data::Team::A), Profile(2, gameplay_data::Team::B)});
}

// Renders the one logged event's template with its properties.
std::string LoggedText(const core::RecordingLogSink& sink) {
  // Any count but one gives "events: N", which matches no expected message, so comparing the text
  // also checks that exactly one event was logged. Clear the sink between two checks in the same
  // test.
  const std::vector<core::LogEvent> events = sink.Events();
  if (events.size() != 1) return "events: " + std::to_string(events.size());
  std::string text = events[0].message_template;
  for (const core::LogProperty& property : events[0].properties) {
    const std::string hole = "{" + property.name + "}";
    // A string is taken as it is, because dump() would put JSON quotes around it: hash-2 must not
    // become "hash-2". Other values, such as the number 2111, go through dump().
    const std::string value = property.value.is_string() ? property.value.get<std::string>() : property.value.dump();
    // Replaces the first occurrence of the placeholder only, and a property the template does not
    // name is skipped.
    if (const size_t at = text.find(hole); at != std::string::npos) text.replace(at, hole.size(), value);
  }
  return text;
}

// The logger is global, so the sink is installed before each test and removed after it. GoogleTest
// makes a new fixture object per test, so sink_ starts empty every time. Verbose is the lowest
// level, so an empty sink means that nothing was logged at any level.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  void TearDown() override { core::Logger::Install(nullptr); }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
};

// Covers the stored fields, and also the members that come back as defaults or altered because the
// file has no room for them. A field added to the file needs its own expectation here where the
// comparison goes member by member, as for the physics attributes.
TEST_F(ReplayTest, SerializedReplayParsesBackWithoutTheUnstoredMembers) {
  const Replay written = TwoPlayerReplay();
  const std::optional<Replay> read = ReplaySerializer::Parse(ReplaySerializer::Serialize(written), "hash-1");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(sink_->Events().empty());

  EXPECT_EQ(read->GameplayVersion(), 2110);
  EXPECT_EQ(read->ReplayVersion(), "2110");
  EXPECT_EQ(read->Hash(), "hash-1");
  const BasicMatchData& data = read->MatchData();
  EXPECT_EQ(data.seed, 42);
  EXPECT_EQ(data.delay, 0);  // not stored
  EXPECT_EQ(data.poinsToWinMatch, 5);
  EXPECT_EQ(data.matchId, "match-7");
  EXPECT_EQ(data.timeScale, 1.25f);
  EXPECT_EQ(data.tourId, "tour-2");
  EXPECT_EQ(data.matchType, "botMatch");
  EXPECT_FALSE(data.isBotMatch);
  EXPECT_TRUE(read->IsBotMatch());  // from the match type, not the flag

  const IGameplayRemoteConfig& config = read->GameplayRemoteConfig();
  EXPECT_EQ(config.MaxTTL(), 2.5f);
  EXPECT_EQ(config.FixedDeltaTime(), 0.02f);
  EXPECT_EQ(config.GeneralLatencyTolerance(), 1.5f);
  EXPECT_EQ(config.ReceiveLatencyTolerance(), 0.75f);
  EXPECT_EQ(config.MinStrokeTime(), 0.125f);
  EXPECT_EQ(config.StrokeTimeTolerance(), 0.625f);

  ASSERT_EQ(data.profiles.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // A copy, not a reference, because the item level is adjusted below to what the file can hold.
    BasicGameplayProfile expected = written.MatchData().profiles[i];
    const BasicGameplayProfile& actual = data.profiles[i];
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.playerId, expected.playerId);
    EXPECT_EQ(actual.providerUserPicUrl, expected.providerUserPicUrl);
    EXPECT_EQ(actual.team, expected.team);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.trophies, expected.trophies);
    EXPECT_EQ(actual.maxTrophies, expected.maxTrophies);
    // Only the low 16 bits survive: 70000 - 65536 = 4464.
    expected.equippedItems[1].Level = static_cast<int16_t>(70000);  // cut to 16 bits
    EXPECT_EQ(actual.equippedItems, expected.equippedItems);
    EXPECT_EQ(actual.equippedSkin, expected.equippedSkin);
    EXPECT_EQ(actual.mu, 0);  // not stored
    EXPECT_EQ(actual.sigma, 0);
    const auto& p = actual.physicsAttributes;
    const auto& q = expected.physicsAttributes;
    EXPECT_EQ(p.Stamina, q.Stamina);
    EXPECT_EQ(p.MaxShotSpeed, q.MaxShotSpeed);
    EXPECT_EQ(p.Reach, q.Reach);
    EXPECT_EQ(p.BackwardSpeedMultiplier, q.BackwardSpeedMultiplier);
    EXPECT_EQ(p.LeftHanded, q.LeftHanded);
    EXPECT_EQ(p.AttackAttributes, q.AttackAttributes);
    EXPECT_EQ(p.SettingAttributes, q.SettingAttributes);
    EXPECT_EQ(p.BallScoreAttributes, q.BallScoreAttributes);
    EXPECT_EQ(actual.deckDependentAttributes, expected.deckDependentAttributes);
    const auto& s = actual.stringSkillsAttributes;
    // Dereferenced to compare the numbers: parsing builds its own vectors, so comparing the
    // pointers would compare addresses.
    EXPECT_EQ(*s.QuickCatch.UnableToSwingMultiplier(), (std::vector{0.5f, 0.75f}));
    EXPECT_EQ(*s.LongCatch.MaxSpeedBoost(), (std::vector{1.2f}));
    EXPECT_EQ(s.StaminaBuff.StaminaMultiplier, 1.1f);
    EXPECT_EQ(s.CriticalBuff.CriticalChance, 0.05f);
    EXPECT_EQ(s.CriticalBuff.PowerMultiplier, 1.5f);
  }

  const auto& history = read->MessageHistory().Messages();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].globalClockTick, 12);
  ASSERT_EQ(history[0].inputMessage.Inputs.size(), 1u);
  EXPECT_EQ(history[0].inputMessage.Inputs[0].Type, InputMessageType::Transmission);
  // The cast gives null for any other message class, and the assertion after it stops the test
  // before the pointer is used.
  const auto* transmission = dynamic_cast<const TransmissionInput*>(history[0].inputMessage.Inputs[0].Message.get());
  ASSERT_NE(transmission, nullptr);
  EXPECT_EQ(*transmission, TransmissionInput(1, true, {1, 2, 3}));
  EXPECT_EQ(history[1].globalClockTick, 30);
  ASSERT_EQ(history[1].inputMessage.Inputs.size(), 1u);
  const auto* end = dynamic_cast<const ReplayMatchEndedMessage*>(history[1].inputMessage.Inputs[0].Message.get());
  ASSERT_NE(end, nullptr);
  // The writer adds the false flag of the team without a forfeit.
  EXPECT_EQ(*end, ReplayMatchEndedMessage({{gameplay_data::Team::A, 2}, {gameplay_data::Team::B, 5}},
                                          {{gameplay_data::Team::A, true}, {gameplay_data::Team::B, false}}));
  EXPECT_TRUE(read->Inputs().empty());
}

// An intact body must parse first, so that each refusal that follows can be put down to its one
// change in type or length.
TEST_F(ReplayTest, UnknownInputTypesAndCutBodiesAreRefused) {
  // One history entry after an empty inputs list: tick, an InputMessage of one entry.
  auto file_with_entry = [](int32_t type, std::vector<uint8_t> body) {
    BasicMatchData data;
    const Replay base(2110, "2110", "h", data, GameplayRemoteConfig(1, 1, 1, 1, 1, 1), {}, {});
    std::vector<uint8_t> file = ReplaySerializer::Serialize(base);
    // Serialize ends the file with the history's int32 count, 0 here. Those 4 bytes are replaced
    // by a count of 1 and a hand-written entry, which lets the test write types and bodies that no
    // message object would produce.
    file.erase(file.end() - 4, file.end());  // the empty history's count
    LegacyNetNetworkWriterWrapper writer;
    writer.Write(int32_t{1});  // history count
    writer.Write(int32_t{7});  // tick
    writer.Write(int32_t{1});  // entries
    writer.Write(type);
    // The body goes in raw, with no length in front, so a short body ends the file in the middle
    // of a field.
    writer.Write(std::span<const uint8_t>(body));
    const std::vector<uint8_t> tail = writer.ToArray();
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
  };
  const std::vector<uint8_t> transmission = {1, 1, 2, 0, 9, 9};  // seat, reliable, 2 bytes
  ASSERT_TRUE(ReplaySerializer::Parse(file_with_entry(1, transmission), std::nullopt).has_value());
  // Each row breaks one thing. Type 3 comes with the body that was just accepted, so only the type
  // can be at fault. The cut transmission announces 2 data bytes and has 1; the next one stops
  // before the data's count.
  const struct {
    const char* name;
    int32_t type;
    std::vector<uint8_t> body;
  } refused[] = {
      {"unknown type", 3, transmission},        {"type 0", 0, {}},
      {"cut transmission", 1, {1, 1, 2, 0, 9}}, {"transmission without its data", 1, {1, 1}},
      {"cut match end", 2, {1, 0, 1, 0}},
  };
  for (const auto& c : refused) {
    EXPECT_THROW(ReplaySerializer::Parse(file_with_entry(c.type, c.body), std::nullopt), FormatError) << c.name;
  }
}

// An input record holds just a tick and a type, so a null message can be written and comes back
// null.
TEST_F(ReplayTest, InputRecordsWithoutBodiesReadBack) {
  BasicMatchData data;
  const Replay written(2110, "2110", "h", data, GameplayRemoteConfig(1, 1, 1, 1, 1, 1),
                       {{5, InputMessageType::MatchEnd, nullptr}, {9, InputMessageType::Transmission, nullptr}}, {});
  const auto read = ReplaySerializer::Parse(ReplaySerializer::Serialize(written), std::nullopt);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->Inputs().size(), 2u);
  EXPECT_EQ(read->Inputs()[1].tick, 9);
  EXPECT_EQ(read->Inputs()[1].type, InputMessageType::Transmission);
  EXPECT_EQ(read->Inputs()[1].message, nullptr);

  // The cast makes a type outside the known values 1 and 2; the same rule as for history entries
  // applies to input records.
  const Replay unknown(2110, "2110", "h", data, GameplayRemoteConfig(1, 1, 1, 1, 1, 1),
                       {{5, static_cast<InputMessageType>(3), nullptr}}, {});
  EXPECT_THROW(ReplaySerializer::Parse(ReplaySerializer::Serialize(unknown), std::nullopt), FormatError);
}

// Without a local hash the stored one is accepted whatever it is. With one, a difference is no
// damage: Parse answers nothing instead of throwing.
TEST_F(ReplayTest, HashIsComparedOnlyWhenALocalHashIsGiven) {
  const std::vector<uint8_t> file = ReplaySerializer::Serialize(TwoPlayerReplay());
  EXPECT_TRUE(ReplaySerializer::Parse(file, std::nullopt).has_value());
  EXPECT_TRUE(sink_->Events().empty());

  EXPECT_FALSE(ReplaySerializer::Parse(file, "hash-2").has_value());
  // The local value stands first and the file's second. Both pairs are printed whichever differs,
  // so the equal versions appear too.
  EXPECT_EQ(LoggedText(*sink_),
            "Config hash or replay version mismatch:\n Hash: hash-2 vs hash-1\n Replay Version: 2110 vs 2110");
  EXPECT_EQ(sink_->Events()[0].level, core::LogEventLevel::Error);
}

TEST_F(ReplayTest, VersionChecks) {
  // A version text with a full stop has no gameplay-version field.
  LegacyNetNetworkWriterWrapper dotted;
  // SerializeBase stops before the inputs, so the two zero counts written next, for inputs and
  // history, complete the file.
  ReplaySerializer::SerializeBase(MakeReplay({}, "h", "1.0"), dotted);
  dotted.Write(int32_t{0});
  dotted.Write(int32_t{0});
  const auto old = ReplaySerializer::Parse(dotted.ToArray(), "h");
  ASSERT_TRUE(old.has_value());
  // With no field to read, the gameplay version stays 0 and is not held against the current one;
  // the replay is still accepted.
  EXPECT_EQ(old->GameplayVersion(), 0);
  EXPECT_EQ(old->ReplayVersion(), "1.0");
  // The version text takes bytes 0 to 4: a 2-byte count and 3 characters. Byte 5 is therefore the
  // low byte of the hash's count, 1 for "h". A gameplay version of 2110 (0x083E) in this place
  // would show 0x3E.
  EXPECT_EQ(dotted.ToArray()[5], 1);  // "1.0" is followed by the hash's count at once

  // "2109" has no full stop, so it must equal the current version text. No local hash is given,
  // and its place in the message stays blank.
  EXPECT_FALSE(ReplaySerializer::Parse(ReplaySerializer::Serialize(MakeReplay({}, "h", "2109")), std::nullopt));
  EXPECT_EQ(LoggedText(*sink_), "Config hash or replay version mismatch:\n Hash:  vs h\n Replay Version: 2110 vs 2109");
  // Without this, LoggedText would see two events below and answer "events: 2".
  sink_->Clear();

  // Version text and hash both match, so only the gameplay version can cause the refusal, which
  // has a message of its own.
  const Replay other_gameplay(2111, "2110", "h", {}, GameplayRemoteConfig(1, 1, 1, 1, 1, 1), {}, {});
  EXPECT_FALSE(ReplaySerializer::Parse(ReplaySerializer::Serialize(other_gameplay), "h"));
  EXPECT_EQ(LoggedText(*sink_), "Gameplay version from replay (2111) does not match current gameplay version (2110)");
}

TEST_F(ReplayTest, EmptyListsEndTheFileAfterTheThreeCountsAndTeamIsTwoBytes) {
  const std::vector<uint8_t> empty = ReplaySerializer::Serialize(MakeReplay({}));
  const Replay no_history(2110, "2110", "hash-1", {}, GameplayRemoteConfig(1, 1, 1, 1, 1, 1), {}, {});
  const std::vector<uint8_t> bare = ReplaySerializer::Serialize(no_history);
  ASSERT_GE(bare.size(), 10u);
  // The profile count takes 2 bytes, the input count 4 and the history count 4: 10 zero bytes,
  // with nothing after them.
  EXPECT_EQ(std::vector<uint8_t>(bare.end() - 10, bare.end()), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(ReplaySerializer::Parse(empty, std::nullopt).has_value());

  LegacyNetNetworkWriterWrapper base;
  ReplaySerializer::SerializeBase(MakeReplay({Profile(1, gameplay_data::Team::B)}), base);
  LegacyNetNetworkWriterWrapper head;
  ReplaySerializer::SerializeBase(MakeReplay({}), head);
  const std::vector<uint8_t> bytes = base.ToArray();
  // The profile list comes last in the base, and its count has the same size for no profile and
  // for one. The file without profiles therefore ends exactly where the first profile begins. From
  // there: 2 bytes of id, 2 of text count and 8 of "player-1" put the team 12 bytes in, low byte
  // first.
  const size_t team_at = head.ToArray().size() + 2 /* id */ + 2 + std::string("player-1").size();
  EXPECT_EQ(bytes[team_at], 0x02);
  EXPECT_EQ(bytes[team_at + 1], 0x00);
}

// 32,768 bytes is the smallest length refused, one more than the longest text that can be stored.
TEST_F(ReplayTest, TooLongTextIsNotWritten) {
  Replay replay = MakeReplay({}, std::string(32768, 'x'));
  EXPECT_THROW(ReplaySerializer::Serialize(replay), FormatError);
}

// A damaged file is refused with FormatError or fails a check; it never
// crashes, hangs or allocates without bound.
TEST_F(ReplayTest, DamagedFilesAreRefused) {
  const std::vector<uint8_t> file = ReplaySerializer::Serialize(TwoPlayerReplay());
  // Every proper prefix, from 0 bytes to one short of the whole, must throw. Answering nothing
  // would fail too, so a cut may not pass for a version mismatch.
  for (size_t size = 0; size < file.size(); ++size) {
    const std::span<const uint8_t> cut(file.data(), size);
    EXPECT_THROW(ReplaySerializer::Parse(cut, std::nullopt), FormatError) << "cut at " << size;
  }

  // A fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> damaged = file;
    const int flips = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < flips; ++i) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
    try {
      // The outcome is not checked, because a changed byte in a name or a float can still leave a
      // readable file. FormatError is the only exception caught; another one leaves the test body
      // and fails it.
      ReplaySerializer::Parse(damaged, std::nullopt);
    } catch (const FormatError&) {
    }
  }
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 399, so the empty buffer can occur.
    std::vector<uint8_t> noise(random() % 400);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    try {
      ReplaySerializer::Parse(noise, std::nullopt);
    } catch (const FormatError&) {
    }
  }

  // Counts far beyond what remains are refused before anything is allocated.
  LegacyNetNetworkWriterWrapper huge;
  ReplaySerializer::SerializeBase(MakeReplay({}), huge);
  std::vector<uint8_t> bytes = huge.ToArray();
  // The base ends with the profile count, low byte first: FF 7F reads as 32,767 profiles with no
  // bytes left to hold even one.
  bytes[bytes.size() - 2] = 0xFF;
  bytes[bytes.size() - 1] = 0x7F;
  EXPECT_THROW(ReplaySerializer::Parse(bytes, std::nullopt), FormatError);
  std::vector<uint8_t> inputs = ReplaySerializer::Serialize(MakeReplay({}));
  const size_t inputs_at = inputs.size() - 4 - 8 - 4 - 4 - 4;  // input count, history of two entries
  inputs[inputs_at + 3] = 0x7F;
  EXPECT_THROW(ReplaySerializer::Parse(inputs, std::nullopt), FormatError);
}

TEST_F(ReplayTest, BytesAfterTheHistoryAndTicksGoingBackAreDamageNamedByOffset) {
  const std::vector<uint8_t> file = ReplaySerializer::Serialize(TwoPlayerReplay());
  const auto intact = ReplaySerializer::Parse(file, std::nullopt);
  ASSERT_TRUE(intact.has_value());
  // The second entry (tick 30) starts where the first (tick 12, a transmission of 3 bytes) ends.
  const auto& entries = intact->MessageHistory().Messages();
  ASSERT_EQ(entries.size(), 2u);
  // The first entry takes 19 bytes: tick 4, message count 4, type 4, seat 1, reliable flag 1, data
  // count 2 and data 3. A change to the entry layout must be carried over here.
  const size_t second = entries[0].fileOffset + 4 + 4 + 4 + 1 + 1 + 2 + 3;
  EXPECT_EQ(entries[1].fileOffset, second);

  std::vector<uint8_t> twice = file;
  twice.insert(twice.end(), file.begin(), file.end());
  std::vector<uint8_t> back = file;
  // One byte is enough: the tick is stored low byte first, and the upper three bytes of 30 are
  // already 0.
  back[second] = 11;  // tick 30 becomes 11, before the first entry's 12
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string error;
  } cases[] = {
      {"a replay twice", twice,
       "the replay ends at offset " + std::to_string(file.size()) + " of the file's " + std::to_string(twice.size()) +
           " bytes"},
      {"one byte more",
       [&] {
         std::vector<uint8_t> longer = file;
         longer.push_back(0);
         return longer;
       }(),
       "the replay ends at offset " + std::to_string(file.size()) + " of the file's " +
           std::to_string(file.size() + 1) + " bytes"},
      {"a tick going back", back,
       "the history entry at offset " + std::to_string(second) + " goes back to tick 11 after tick 12"},
  };
  // The exception is caught by hand because the exact text matters here, offsets included. A Parse
  // that returns at all, even with nothing, is reported as a failure.
  for (const auto& c : cases) {
    try {
      ReplaySerializer::Parse(c.bytes, std::nullopt);
      ADD_FAILURE() << c.name << " was read";
    } catch (const FormatError& error) {
      EXPECT_EQ(std::string(error.what()), c.error) << c.name;
    }
  }
}

}  // namespace
}  // namespace networking
