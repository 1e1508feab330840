#pragma once

// Replay is one recorded match as the match server writes it at a match end
// or a crash: the match descriptor with both players' profiles and
// attributes, the gameplay tolerances, the recorded inputs and the input
// message history. ReplaySerializer writes it to and reads it from the
// ".vrp" file (FORMAT.md, "Replay files"), the LegacyNet encoding with no
// magic number, length or checksum.
//
// Parse is the one entry point for outside bytes: it takes the whole file and
// answers the replay, nothing when the version or the configuration hash does
// not match (logged at error level), or throws FormatError for a damaged
// file: every count and length is checked against the bytes that remain
// before anything is allocated, so no file can make it crash or allocate
// without bound.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/network_reader.h"
#include "match/networking/network_writer.h"

namespace networking {

class InputMessageHistory {
 public:
  struct Entry {
    int32_t globalClockTick = 0;
    InputMessage inputMessage;
    size_t fileOffset = 0;  // where a parsed entry starts in its file, to name it in an error; 0 otherwise
  };

  void AddInputMessage(int32_t globalClockTick, InputMessage inputMessage, size_t fileOffset = 0) {
    messages_.push_back({globalClockTick, std::move(inputMessage), fileOffset});
  }
  const std::vector<Entry>& Messages() const { return messages_; }

 private:
  std::vector<Entry> messages_;
};

class Replay {
 public:
  struct Input {
    int32_t tick = 0;
    InputMessageType type{};
    std::shared_ptr<const IMessageBase> message;  // absent on a parsed replay
  };

  Replay(int32_t gameplayVersion, std::string replayVersion, std::string hash, gameplay_data::BasicMatchData matchData,
         GameplayRemoteConfig gameplayRemoteConfig, std::vector<Input> inputs, InputMessageHistory messageHistory)
      : gameplay_version_(gameplayVersion),
        replay_version_(std::move(replayVersion)),
        hash_(std::move(hash)),
        match_data_(std::move(matchData)),
        gameplay_remote_config_(gameplayRemoteConfig),
        inputs_(std::move(inputs)),
        message_history_(std::move(messageHistory)) {}

  int32_t GameplayVersion() const { return gameplay_version_; }
  const std::string& ReplayVersion() const { return replay_version_; }
  const std::string& Hash() const { return hash_; }
  const gameplay_data::BasicMatchData& MatchData() const { return match_data_; }
  const IGameplayRemoteConfig& GameplayRemoteConfig() const { return gameplay_remote_config_; }
  const std::vector<Input>& Inputs() const { return inputs_; }
  const InputMessageHistory& MessageHistory() const { return message_history_; }
  // From the match type alone; the stored isBotMatch flag is not read.
  bool IsBotMatch() const { return match_data_.matchType == "botMatch"; }

 private:
  int32_t gameplay_version_;
  std::string replay_version_;
  std::string hash_;
  gameplay_data::BasicMatchData match_data_;
  networking::GameplayRemoteConfig gameplay_remote_config_;
  std::vector<Input> inputs_;
  InputMessageHistory message_history_;
};

class ReplaySerializer {
 public:
  // The whole file. Throws FormatError when a text is too long to store
  // (32,768 UTF-8 bytes or more); nothing is returned then.
  static std::vector<uint8_t> Serialize(const Replay& replay);
  // Everything before the inputs, to a LegacyNet writer.
  static void SerializeBase(const Replay& replay, INetworkWriter& writer);

  // The replay, or nothing when the versions or, with a `localHash`, the
  // hashes differ. Throws FormatError when the file is damaged: a cut or bad
  // field, a history entry whose tick goes back, or bytes after the history
  // (a file holding two replays), the last two naming their offset.
  static std::optional<Replay> Parse(std::span<const uint8_t> buffer, const std::optional<std::string>& localHash);
  static std::vector<Replay::Input> ParseInputs(INetworkReader& reader);
  // `fileBytes`: the whole file's size, for the entries' offsets.
  static InputMessageHistory ParseMessageHistory(INetworkReader& reader, size_t fileBytes);
};

}  // namespace networking
