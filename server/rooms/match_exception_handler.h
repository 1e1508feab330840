#pragma once

// What a server game loop does with a failure of one of its steps. The loop
// has already stopped itself when HandleException runs, on the main loop
// inside the failed step; inputs and message history may be absent.
//
// NullMatchExceptionHandler, every loop's default (client rooms keep it):
// logs "{message}\n{stackTrace}" at error level and throws the same
// exception again, so it leaves the loop's step.
//
// MatchExceptionHandler, installed for every room of the match server:
//  1. runs the room's action (cancel it: CancelMatch to its players, the
//     backend told, the room destroyed), so they learn of it whatever fails
//     after;
//  2. logs "[Match Crash]" and "Match Crash:: {error}\n{stackTrace}";
//  3. stores a crash replay (the descriptor, the settings, the inputs
//     given or none) as "<match id>_crashed.vrp" through the uploader;
//  4. counts "game_server_room_crash_count" once.
// It never throws: a failing action or replay is logged and the remaining
// steps still run. No other room is touched. The stack trace is the thrown
// type's name: C++ exceptions carry no trace of where they were thrown.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/match_data.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/replay.h"
#include "server/rooms/i_replay_uploader.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

class IMatchExceptionHandler {
 public:
  virtual ~IMatchExceptionHandler() = default;
  // REQUIRES: `e` holds an exception.
  virtual void HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>* inputs,
                               const networking::InputMessageHistory* messageHistory) = 0;
};

class NullMatchExceptionHandler final : public IMatchExceptionHandler {
 public:
  // Logs, then rethrows `e`.
  void HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>* inputs,
                       const networking::InputMessageHistory* messageHistory) override;
};

class MatchExceptionHandler final : public IMatchExceptionHandler {
 public:
  static constexpr const char* CrashCounter = "game_server_room_crash_count";
  static constexpr const char* CrashedReplaySuffix = "_crashed.vrp";

  // REQUIRES: `replayUploader` is not null; `metrics` outlives the handler.
  MatchExceptionHandler(std::shared_ptr<const gameplay_data::MatchData> matchData, std::string localHash,
                        std::shared_ptr<IReplayUploader> replayUploader,
                        networking::GameplayRemoteConfig gameplayRemoteConfig, std::function<void()> onException,
                        IRoomMetrics& metrics);

  void HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>* inputs,
                       const networking::InputMessageHistory* messageHistory) override;

 private:
  void StoreCrashReplay(const std::vector<networking::Replay::Input>* inputs,
                        const networking::InputMessageHistory* messageHistory);

  // Fixed after construction.
  const networking::GameplayRemoteConfig gameplay_remote_config_;
  const std::string local_hash_;
  const std::shared_ptr<const gameplay_data::MatchData> match_data_;
  const std::function<void()> on_exception_;
  const std::shared_ptr<IReplayUploader> replay_uploader_;
  IRoomMetrics& metrics_;
};

// The message and the "stack trace" (the thrown type) of `e`.
struct ExceptionText {
  std::string message;
  std::string stackTrace;
};
ExceptionText DescribeException(const std::exception_ptr& e);

}  // namespace server::rooms
