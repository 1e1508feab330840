#pragma once

// AnalyticsEventSender is the match's own small analytics sender: one scene
// object per world, kept across scene changes, that turns session, match and
// tutorial facts into named events with text parameters (in the order of
// each operation; integers in plain decimal, booleans "True" or "False") and
// hands each synchronously to the analytics module, with the one-time flag
// off. It sends "SessionStart" once, when it starts, and "SessionClose" at
// every pause of the application (going to the background) and at its quit,
// so a pause followed by a quit sends it twice.
// Instance finds the world's sender (the first one among the loaded objects)
// and keeps it while it lives. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace engine {
class World;
}

namespace simulation {

// Event parameters in the order they were added.
using AnalyticsEventParameters = std::vector<std::pair<std::string, std::string>>;

// The analytics module's event call: delivered to every configured sink, or
// dropped without error while the module is not initialized.
class IAnalyticsModule {
 public:
  virtual ~IAnalyticsModule() = default;
  virtual void SendEvent(const std::string& eventId, const std::optional<AnalyticsEventParameters>& parameters,
                         bool oneTime) = 0;
};

class NullAnalyticsModule final : public IAnalyticsModule {
 public:
  void SendEvent(const std::string&, const std::optional<AnalyticsEventParameters>&, bool) override {}
};

// Keeps every event it is handed, in order.
class RecordingAnalyticsModule final : public IAnalyticsModule {
 public:
  struct Event {
    std::string eventId;
    std::optional<AnalyticsEventParameters> parameters;
    bool oneTime = false;
  };
  void SendEvent(const std::string& eventId, const std::optional<AnalyticsEventParameters>& parameters,
                 bool oneTime) override {
    events.push_back({eventId, parameters, oneTime});
  }
  std::vector<Event> events;
};

// The platform's analytics session figures.
class IAnalyticsSessionInfo {
 public:
  virtual ~IAnalyticsSessionInfo() = default;
  // Sessions of this installation so far.
  virtual int64_t SessionCount() const = 0;
  // Elapsed time of the current session, ms.
  virtual int64_t SessionElapsedMilliseconds() const = 0;
};

class AnalyticsEventSender final : public engine::Component {
 public:
  // The world's sender: the stored one while it lives, else the first found
  // among the loaded objects (then stored); null when there is none.
  static AnalyticsEventSender* Instance(engine::World& world);

  // The module and the session figures (neither owned; null: nothing is
  // sent, and the session figures read 0). Set before the sender starts.
  void SetModule(IAnalyticsModule* module) { module_ = module; }
  void SetSessionInfo(const IAnalyticsSessionInfo* info) { sessionInfo_ = info; }

  void SendEvent(const std::string& eventName);
  void SessionStart();
  void SessionClose();
  void SendUltimatePowerShotStatistics(int32_t localPlayerActivations, int32_t opponentActivations,
                                       int32_t goalsScoredWithPowerShot);
  void SendShotsOnboardingStatistics(int32_t amountShots, int32_t amountGoals);
  void SendOnboardingBotMatchStatistics(int32_t playerShots, int32_t playerGoals, int32_t botGoals,
                                        int32_t matchDuration);
  void SendOnboardingBotMatchNotCompletedStatistics(int32_t playerShots, int32_t playerGoals, int32_t botGoals,
                                                    int32_t matchDuration);
  void SendDiveOnboardingStatistics(int32_t amountBotShots, int32_t amountValidDefense);
  void MatchStart(int32_t matchId, int32_t matchCount, bool isOpponentBot, int32_t matchFindingTime);
  void MatchWon(bool opponentAbandoned, int32_t opponentScore, int32_t elapsedTime, int32_t matchCount);
  void MatchLost(bool playerAbandoned, int32_t playerScore, int32_t elapsedTime, int32_t matchCount);
  void PlayPressed() { SendEvent("PlayPressed"); }
  void CancelOnMatchmakingPressed() { SendEvent("CancelOnMatchmakingPressed"); }

 protected:
  void Awake() override;
  void Start() override { SessionStart(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Send(const std::string& eventId, std::optional<AnalyticsEventParameters> parameters);

  // Fixed after construction.
  IAnalyticsModule* module_ = nullptr;
  const IAnalyticsSessionInfo* sessionInfo_ = nullptr;
};

}  // namespace simulation
