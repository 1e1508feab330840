/*
 * Turns a failure carried as an exception_ptr into log text and decides what happens to it next.
 * Both handlers take their text from DescribeException and log through WithException, and these
 * two rethrow the pointer internally to reach the exception object. The null handler then lets the
 * exception go on to its caller. The other one runs the room's action, logs, stores a replay and
 * counts the crash, in that order.
 */
#include "server/rooms/match_exception_handler.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "match/descriptors/match_data_factory.h"

namespace server::rooms {

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails, the
  // raw type name is used instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The logger attaches exceptions as std::exception; anything else gets a stand-in.
template <typename Log>
void WithException(const std::exception_ptr& e, Log&& log) {
  // The log callback runs inside the catch block, while the caught object is still alive.
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& thrown) {
    log(thrown);
  } catch (...) {
    log(std::runtime_error("unknown exception"));
  }
}

}  // namespace

ExceptionText DescribeException(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& thrown) {
    // typeid on a reference to a polymorphic class gives the thrown type, not std::exception:
    // std::out_of_range("x") yields "x" and "thrown as std::out_of_range".
    return {thrown.what(), "thrown as " + Demangled(typeid(thrown))};
  } catch (...) {
    // A thrown int has no what(), but its type can still be read while it is being handled, which
    // gives "thrown as int".
    const std::type_info* type = abi::__cxa_current_exception_type();
    return {"unknown exception", type != nullptr ? "thrown as " + Demangled(*type) : std::string()};
  }
}

void NullMatchExceptionHandler::HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>*,
                                                const networking::InputMessageHistory*) {
  assert(e != nullptr);
  const ExceptionText text = DescribeException(e);
  WithException(e, [&](const std::exception& thrown) {
    core::Logger::LogError(thrown, "{message}\n{stackTrace}", text.message, text.stackTrace);
  });
  std::rethrow_exception(e);
}

MatchExceptionHandler::MatchExceptionHandler(std::shared_ptr<const gameplay_data::MatchData> matchData,
                                             std::string localHash, std::shared_ptr<IReplayUploader> replayUploader,
                                             networking::GameplayRemoteConfig gameplayRemoteConfig,
                                             std::function<void()> onException, IRoomMetrics& metrics)
    : gameplay_remote_config_(gameplayRemoteConfig),
      local_hash_(std::move(localHash)),
      match_data_(std::move(matchData)),
      on_exception_(std::move(onException)),
      replay_uploader_(std::move(replayUploader)),
      metrics_(metrics) {
  assert(match_data_ != nullptr && replay_uploader_ != nullptr);
}

void MatchExceptionHandler::HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>* inputs,
                                            const networking::InputMessageHistory* messageHistory) {
  assert(e != nullptr);
  // The room goes first: its players and the backend hear of it even if the rest fails.
  if (on_exception_) {
    try {
      on_exception_();
    } catch (const std::exception& failure) {
      core::Logger::LogError(failure, "Cancelling the crashed match {matchId} failed", match_data_->MatchId);
    }
  }
  const ExceptionText text = DescribeException(e);
  WithException(e, [&](const std::exception& thrown) {
    core::Logger::LogError(thrown, "[Match Crash]");
    core::Logger::LogError("Match Crash:: {error}\n{stackTrace}", text.message, text.stackTrace);
  });
  StoreCrashReplay(inputs, messageHistory);
  metrics_.Count(CrashCounter, {});
}

void MatchExceptionHandler::StoreCrashReplay(const std::vector<networking::Replay::Input>* inputs,
                                             const networking::InputMessageHistory* messageHistory) {
  try {
    // Building, serializing and uploading the replay share one try, so a std::exception from any
    // of them is logged and the caller still goes on to count the crash. A missing input list or
    // history becomes an empty one.
    const networking::Replay replay(
        core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), local_hash_,
        match_descriptors::MatchDataFactory::CreateBasicMatchData(*match_data_), gameplay_remote_config_,
        inputs != nullptr ? *inputs : std::vector<networking::Replay::Input>{},
        messageHistory != nullptr ? *messageHistory : networking::InputMessageHistory{});
    const std::vector<uint8_t> bytes = networking::ReplaySerializer::Serialize(replay);
    replay_uploader_->Upload(match_data_->MatchId + CrashedReplaySuffix, bytes);
  } catch (const std::exception& failure) {
    core::Logger::LogError(failure, "The crash replay of {matchId} was not stored", match_data_->MatchId);
  }
}

}  // namespace server::rooms
