/*
 * Turns a replay into bytes and back, using the LegacyNet encoding in both directions. The stream
 * has no field names or tags: a value is known only by its place and width, so a change to a
 * writer needs the same change in its reader. The order is versions and config hash, match data
 * and tolerances, profiles, inputs, then message history. Parse settles versions and hash first
 * and answers nullopt when they do not match, while damaged bytes end in a FormatError.
 */
#include "match/networking/replay.h"

#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "match/networking/byte_reader.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/replay_format.h"

namespace networking {
namespace {

using gameplay_data::BasicGameplayProfile;
using gameplay_data::FloatSequence;

// A null sequence is written as count 0, just like an empty one, so the two cannot be told apart
// in the file and both come back as an empty, non-null sequence.
void WriteFloats(INetworkWriter& writer, const FloatSequence& values) {
  const int32_t count = values ? static_cast<int32_t>(values->size()) : 0;
  writer.Write(count);
  for (int32_t i = 0; i < count; ++i) writer.Write((*values)[static_cast<size_t>(i)]);
}

FloatSequence ReadFloats(INetworkReader& reader) {
  const int32_t count = reader.ReadInt32();
  // Must come before the reserve: the count is file data, and a negative one cast to size_t would
  // ask for an enormous block.
  RequireCount(reader, count, replay_format::kMinFloatBytes);
  std::vector<float> values;
  values.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) values.push_back(reader.ReadSingle());
  return std::make_shared<const std::vector<float>>(std::move(values));
}

void WriteStroke(INetworkWriter& writer, const gameplay_data::StrokeAttributes& stroke) {
  writer.Write(stroke.Power);
  writer.Write(stroke.Accuracy);
}

gameplay_data::StrokeAttributes ReadStroke(INetworkReader& reader) {
  // Power lies first in the file, so it is read in a statement of its own before Accuracy.
  const float power = reader.ReadSingle();
  return {power, reader.ReadSingle()};
}

// Writes one profile in the exact order ReadProfile takes it back. The fields mu and sigma are not
// written, so they do not survive a round trip.
void WriteProfile(INetworkWriter& writer, const BasicGameplayProfile& profile) {
  writer.Write(profile.id);
  writer.Write(profile.playerId);
  writer.Write(static_cast<int16_t>(profile.team));
  writer.Write(profile.name);
  writer.Write(profile.trophies);
  writer.Write(profile.maxTrophies);
  writer.Write(profile.providerUserPicUrl);
  writer.Write(static_cast<int16_t>(profile.equippedItems.size()));
  for (const gameplay_data::ServerItem& item : profile.equippedItems) {
    writer.Write(item.Id);
    writer.Write(static_cast<int16_t>(item.Level));
  }
  writer.Write(profile.equippedSkin);

  const gameplay_data::PhysicsAttributes& physics = profile.physicsAttributes;
  // The order of this list is the order in the file; ReadProfile lists the same eight fields in
  // the same sequence. Swapping two of them on one side would still parse, with the values
  // silently exchanged.
  for (float value : {physics.Stamina, physics.MaxShotSpeed, physics.CharacterSpeed, physics.Height, physics.Reach,
                      physics.VerticalReachFactor, physics.ForwardSpeedMultiplier, physics.BackwardSpeedMultiplier}) {
    writer.Write(value);
  }
  writer.Write(physics.LeftHanded);
  WriteStroke(writer, physics.DefenseAttributes);
  WriteStroke(writer, physics.AttackAttributes);
  WriteStroke(writer, physics.ServeAttributes);
  WriteStroke(writer, physics.SettingAttributes);
  const gameplay_data::BallScoringAttributes& scoring = physics.BallScoreAttributes;
  writer.Write(scoring.ReceivingAngleScoreConstant);
  writer.Write(scoring.ReceivingInputScoreConstant);
  writer.Write(scoring.ScoreByBallSpeedCurveType);
  writer.Write(scoring.ScoreByBallRelativeHeightCurveType);
  writer.Write(scoring.ScoreByBallDistanceCurveType);
  writer.Write(scoring.NormalizedScoreByNormalizedHandicapTimeCurveType);

  const gameplay_data::DeckDependentAttributes& deck = profile.deckDependentAttributes;
  for (float value : {deck.MaxRecoverTime, deck.MinRecoverTime, deck.ReceiveTimeSurplusThreshold, deck.ResponseTime,
                      deck.UnableToSwing, deck.MaxPenalizedHandicapTime, deck.MaxScoreHandicapScorePenalty}) {
    writer.Write(value);
  }
  // The overrides need a loop of their own: Write picks its encoding by the argument's type, so
  // passing them as floats would store different bytes from the ones ReadInt32 expects.
  for (int32_t value : {deck.MinLongCatchScoreOverride, deck.MaxLongCatchScoreOverride, deck.MinQuickCatchScoreOverride,
                        deck.MaxQuickCatchScoreOverride}) {
    writer.Write(value);
  }

  const gameplay_data::StringSkillsAttributes& skills = profile.stringSkillsAttributes;
  // Holds a place in the layout: the reader has to step over these four bytes to reach the
  // QuickCatch floats.
  writer.Write(static_cast<int32_t>(skills.Counters.size()));
  WriteFloats(writer, skills.QuickCatch.UnableToSwingMultiplier());
  WriteFloats(writer, skills.LongCatch.MaxSpeedBoost());
  writer.Write(skills.StaminaBuff.StaminaMultiplier);
  writer.Write(skills.CriticalBuff.PowerMultiplier);
  writer.Write(skills.CriticalBuff.CriticalChance);
}

// Reads each field into a local or a member in its own statement and builds the profile only at
// the end. C++ leaves the evaluation order of constructor arguments open, so reads placed inside
// that call could take the bytes in the wrong order.
BasicGameplayProfile ReadProfile(INetworkReader& reader) {
  const int16_t id = reader.ReadInt16();
  std::string player_id = reader.ReadString();
  const auto team = static_cast<gameplay_data::Team>(static_cast<uint8_t>(reader.ReadInt16()));
  std::string name = reader.ReadString();
  const int32_t trophies = reader.ReadInt32();
  const int32_t max_trophies = reader.ReadInt32();
  std::string picture = reader.ReadString();
  const int16_t item_count = reader.ReadInt16();
  // Checked before the reserve, with the least bytes an item can take, so that a damaged count is
  // refused here and not turned into a huge allocation.
  RequireCount(reader, item_count, replay_format::kMinItemBytes);
  std::vector<gameplay_data::ServerItem> items;
  items.reserve(static_cast<size_t>(item_count));
  for (int16_t i = 0; i < item_count; ++i) {
    std::string item_id = reader.ReadString();
    items.push_back({std::move(item_id), reader.ReadInt16()});
  }
  std::string skin = reader.ReadString();

  auto physics = std::make_shared<gameplay_data::PhysicsAttributes>();
  for (float* value :
       {&physics->Stamina, &physics->MaxShotSpeed, &physics->CharacterSpeed, &physics->Height, &physics->Reach,
        &physics->VerticalReachFactor, &physics->ForwardSpeedMultiplier, &physics->BackwardSpeedMultiplier}) {
    *value = reader.ReadSingle();
  }
  physics->LeftHanded = reader.ReadBoolean();
  physics->DefenseAttributes = ReadStroke(reader);
  physics->AttackAttributes = ReadStroke(reader);
  physics->ServeAttributes = ReadStroke(reader);
  physics->SettingAttributes = ReadStroke(reader);
  gameplay_data::BallScoringAttributes& scoring = physics->BallScoreAttributes;
  scoring.ReceivingAngleScoreConstant = reader.ReadSingle();
  scoring.ReceivingInputScoreConstant = reader.ReadSingle();
  scoring.ScoreByBallSpeedCurveType = reader.ReadInt16();
  scoring.ScoreByBallRelativeHeightCurveType = reader.ReadInt16();
  scoring.ScoreByBallDistanceCurveType = reader.ReadInt16();
  scoring.NormalizedScoreByNormalizedHandicapTimeCurveType = reader.ReadInt16();

  auto deck = std::make_shared<gameplay_data::DeckDependentAttributes>();
  for (float* value :
       {&deck->MaxRecoverTime, &deck->MinRecoverTime, &deck->ReceiveTimeSurplusThreshold, &deck->ResponseTime,
        &deck->UnableToSwing, &deck->MaxPenalizedHandicapTime, &deck->MaxScoreHandicapScorePenalty}) {
    *value = reader.ReadSingle();
  }
  for (int32_t* value : {&deck->MinLongCatchScoreOverride, &deck->MaxLongCatchScoreOverride,
                         &deck->MinQuickCatchScoreOverride, &deck->MaxQuickCatchScoreOverride}) {
    *value = reader.ReadInt32();
  }

  auto skills = std::make_shared<gameplay_data::StringSkillsAttributes>();
  reader.ReadInt32();  // the counter count: the counters themselves are not stored
  skills->QuickCatch.SetUnableToSwingMultiplier(ReadFloats(reader));
  skills->LongCatch = gameplay_data::LongCatchAttributes(ReadFloats(reader));
  skills->StaminaBuff.StaminaMultiplier = reader.ReadSingle();
  skills->CriticalBuff.PowerMultiplier = reader.ReadSingle();
  skills->CriticalBuff.CriticalChance = reader.ReadSingle();

  // The deck is stored once in the file but reached by two paths, through the physics attributes
  // and through the wrapper. Both get the one object filled above.
  physics->DeckDependentAttributes = deck;
  const gameplay_data::AttributesWrapper attributes(physics, deck, skills);
  // Supplies mu and sigma, which the file does not hold, from a default-built profile.
  BasicGameplayProfile defaults;
  return BasicGameplayProfile(id, std::move(player_id), std::move(picture), team, std::move(name), trophies,
                              max_trophies, std::move(items), std::move(skin), attributes, defaults.mu, defaults.sigma);
}

}  // namespace

// Writes all that comes before the inputs. The replay version goes first because the reader needs
// it to know whether a gameplay version follows.
void ReplaySerializer::SerializeBase(const Replay& replay, INetworkWriter& writer) {
  writer.Write(replay.ReplayVersion());
  // Parse makes the same search on the version text it has read. If the two tests differed, the
  // reader would take the first bytes of the hash as a number, or the number as part of the hash.
  if (replay.ReplayVersion().find(replay_format::kVersionWithoutGameplayVersionMark) == std::string::npos) {
    writer.Write(replay.GameplayVersion());
  }
  writer.Write(replay.Hash());

  const gameplay_data::BasicMatchData& data = replay.MatchData();
  writer.Write(data.seed);
  writer.Write(data.timeScale);
  writer.Write(data.matchId);
  writer.Write(data.tourId);
  writer.Write(data.poinsToWinMatch);
  writer.Write(data.matchType);
  writer.Write(data.isBotMatch);

  const IGameplayRemoteConfig& config = replay.GameplayRemoteConfig();
  // These six go out in the order in which Parse fills its array and hands it to
  // GameplayRemoteConfig.
  for (float value : {config.MaxTTL(), config.FixedDeltaTime(), config.GeneralLatencyTolerance(),
                      config.ReceiveLatencyTolerance(), config.MinStrokeTime(), config.StrokeTimeTolerance()}) {
    writer.Write(value);
  }

  writer.Write(static_cast<int16_t>(data.profiles.size()));
  for (const BasicGameplayProfile& profile : data.profiles) WriteProfile(writer, profile);
}

// Write errors collect in the writer, so the steps need no checks of their own; the single test
// before the return keeps a partly written replay from ever being handed out.
std::vector<uint8_t> ReplaySerializer::Serialize(const Replay& replay) {
  LegacyNetNetworkWriterWrapper writer;
  SerializeBase(replay, writer);
  writer.Write(static_cast<int32_t>(replay.Inputs().size()));
  for (const Replay::Input& input : replay.Inputs()) {
    writer.Write(input.tick);
    writer.Write(static_cast<int16_t>(input.type));
    if (input.message) WriteMessage(writer, *input.message);
  }
  const auto& history = replay.MessageHistory().Messages();
  writer.Write(static_cast<int32_t>(history.size()));
  for (const InputMessageHistory::Entry& entry : history) {
    writer.Write(entry.globalClockTick);
    WriteMessage(writer, entry.inputMessage);
  }
  if (writer.Failed()) throw FormatError("replay not written: " + writer.Error());
  return writer.ToArray();
}

std::vector<Replay::Input> ReplaySerializer::ParseInputs(INetworkReader& reader) {
  const int32_t count = reader.ReadInt32();
  RequireCount(reader, count, replay_format::kMinInputBytes);
  std::vector<Replay::Input> inputs;
  inputs.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t tick = reader.ReadInt32();
    const int16_t type = reader.ReadInt16();
    // Refuses other numbers before the cast, so code that later looks at the type meets only these
    // two named values.
    if (type != static_cast<int16_t>(InputMessageType::Transmission) &&
        type != static_cast<int16_t>(InputMessageType::MatchEnd)) {
      throw FormatError("unknown input type " + std::to_string(type));
    }
    inputs.push_back({tick, static_cast<InputMessageType>(type), nullptr});
  }
  return inputs;
}

// Reads the entries and gives each one its place in the file. The reader must have been opened on
// the whole file and fileBytes must be that file's size, or the offsets come out wrong.
InputMessageHistory ReplaySerializer::ParseMessageHistory(INetworkReader& reader, size_t fileBytes) {
  const int32_t count = reader.ReadInt32();
  RequireCount(reader, count, replay_format::kMinHistoryEntryBytes);
  InputMessageHistory history;
  // A recording's ticks only go forward, from 0: one going back is damage, not a recording.
  int32_t last_tick = 0;
  for (int32_t i = 0; i < count; ++i) {
    // Taken before the tick is read, so it points at the entry's first byte: in a 500-byte file
    // with 120 bytes left, the entry starts at 380.
    const size_t offset = fileBytes - reader.Remaining();
    const int32_t tick = reader.ReadInt32();
    // Equal ticks are allowed, as several messages may share one: 0, 5, 5, 7 passes, while 0, 5, 4
    // throws at the 4. A negative first tick throws too, because the comparison starts from 0.
    if (tick < last_tick) {
      throw FormatError("the history entry at offset " + std::to_string(offset) + " goes back to tick " +
                        std::to_string(tick) + " after tick " + std::to_string(last_tick));
    }
    last_tick = tick;
    history.AddInputMessage(tick, ReadMessage<InputMessage>(reader), offset);
  }
  return history;
}

// Without a localHash the stored hash is not compared, and only the versions decide whether the
// replay is accepted.
std::optional<Replay> ReplaySerializer::Parse(std::span<const uint8_t> buffer,
                                              const std::optional<std::string>& localHash) {
  LegacyNetNetworkReaderWrapper reader(buffer);
  std::string version = reader.ReadString();
  int32_t gameplay_version = 0;
  std::string expected_version;
  // Such a file stores no gameplay version, so the number stays 0. Expecting the file's own
  // version makes the version half of the check below pass, which leaves only the hash to compare.
  if (version.find(replay_format::kVersionWithoutGameplayVersionMark) != std::string::npos) {
    expected_version = version;
  } else {
    gameplay_version = reader.ReadInt32();
    // Checked before the hash is even read, so a replay from another gameplay version is reported
    // as that and not as a hash mismatch.
    if (gameplay_version != core::Defines::gameplayVersion) {
      core::Logger::LogError("Gameplay version from replay ({0}) does not match current gameplay version ({1})",
                             gameplay_version, core::Defines::gameplayVersion);
      return std::nullopt;
    }
    expected_version = std::string(core::Defines::replayVersion);
  }
  std::string hash = reader.ReadString();
  if ((localHash && *localHash != hash) || expected_version != version) {
    // The file's texts go into holes, never into the template.
    core::Logger::LogError(
        "Config hash or replay version mismatch:\n Hash: {localHash} vs {hash}\n Replay Version: {expected} vs "
        "{version}",
        localHash.value_or(""), hash, expected_version, version);
    return std::nullopt;
  }

  gameplay_data::BasicMatchData data;
  data.seed = reader.ReadInt32();
  data.timeScale = reader.ReadSingle();
  data.matchId = reader.ReadString();
  data.tourId = reader.ReadString();
  data.poinsToWinMatch = reader.ReadInt32();
  data.matchType = reader.ReadString();
  data.isBotMatch = reader.ReadBoolean();
  float tolerances[6];
  // The loop fixes the order of the six reads, which constructor arguments would not.
  for (float& value : tolerances) value = reader.ReadSingle();
  const GameplayRemoteConfig config(tolerances[0], tolerances[1], tolerances[2], tolerances[3], tolerances[4],
                                    tolerances[5]);

  const int16_t profile_count = reader.ReadInt16();
  // The count is an int16 and may be negative in a damaged file, so it is checked before the cast
  // to size_t below.
  RequireCount(reader, profile_count, replay_format::kMinProfileBytes);
  data.profiles.reserve(static_cast<size_t>(profile_count));
  for (int16_t i = 0; i < profile_count; ++i) data.profiles.push_back(ReadProfile(reader));

  // Inputs lie before the history, and both calls advance the same reader, so they must stay
  // separate statements in this order.
  std::vector<Replay::Input> inputs = ParseInputs(reader);
  InputMessageHistory history = ParseMessageHistory(reader, buffer.size());
  // Bytes left over mean that the file and this layout disagree, even though every read succeeded.
  // With 8 bytes left of 1000, the message names offset 992.
  if (reader.Remaining() != 0) {
    throw FormatError("the replay ends at offset " + std::to_string(buffer.size() - reader.Remaining()) +
                      " of the file's " + std::to_string(buffer.size()) + " bytes");
  }
  return Replay(gameplay_version, std::move(version), std::move(hash), std::move(data), config, std::move(inputs),
                std::move(history));
}

}  // namespace networking
