/*
 * Puts an artificial delay between the game and the inner client it owns. Delayed outgoing calls
 * pass through ScheduleDeparture, and incoming notices are wrapped by Arriving, which ends in
 * ScheduleArrival; both draw a delay from Sample and hand the work to RunAfter. Each direction
 * keeps its own timestamp of the last due moment, so traffic one way never holds up the other.
 * Event forwards live in two subscription lists, one filled by the constructor and one by Connect.
 */
#include "match/networking/gameplay_client_throttle.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "core/coroutine_wrapper.h"
#include "platform/engine/time.h"

namespace networking {

GameplayClientThrottle::GameplayClientThrottle(std::unique_ptr<IGameplayClient> client, float latency, float variance,
                                               const engine::Time& time, core::CoroutineWrapper& host, Random random)
    : client_(std::move(client)),
      latency_(latency),
      variance_(variance),
      time_(time),
      host_(host),
      random_(std::move(random)),
      last_arrival_timestamp_(time.GameTimeAsDouble()),
      last_departure_timestamp_(time.GameTimeAsDouble()) {
  assert(client_ != nullptr);
  if (!random_) {
    // The engine sits in a shared_ptr because std::function needs a copyable target, and copies
    // then continue one sequence instead of repeating it.
    random_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
      return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine);
    };
  }
  // The subscription lists are declared after client_, so they are destroyed first, while the
  // events they point to still exist.
  Forward(client_->OnCancelledHandler(), on_cancelled_, construction_forwarders_);
  Forward(client_->OnUnableToReconnectHandler(), on_unable_to_reconnect_, construction_forwarders_);
  Forward(client_->OnReconnectedHandler(), on_reconnected_, construction_forwarders_);
  Forward(client_->OnConnectErrorHandler(), on_connect_error_, construction_forwarders_);
}

void GameplayClientThrottle::Forward(core::Event<>& from, core::Event<>& to, std::vector<core::Subscription>& into) {
  into.push_back(from.Subscribe([&to] { to.Raise(); }));
}

// Half a round trip, since each call covers one direction: latency 0.5, variance 0.25 and a draw
// of 0.8 give (0.5 + 0.2) * 0.5 = 0.35 s.
float GameplayClientThrottle::Sample() { return (latency_ + random_() * variance_) * 0.5f; }

void GameplayClientThrottle::RunAfter(float delay, std::function<void()> action) {
  host_.DispatchAsync(
      [life = std::weak_ptr<const int>(life_), action = std::move(action)] {
        // The host outlives the throttle and departures capture a raw `this`, so an action that
        // comes due after destruction must be dropped here.
        if (!life.expired()) action();
      },
      delay);
}

// The delay is the larger of a fresh sample and the wait for the previous departure plus the gap.
// With a sample of 0.25 s, three calls at time 0 leave at 0.25, 0.27 and 0.29 s. An idle throttle
// has no wait left, but the gap still applies, so even zero latency costs 0.02 s.
void GameplayClientThrottle::ScheduleDeparture(std::function<void(IGameplayClient&)> action) {
  const double now = time_.GameTimeAsDouble();
  const double remaining = std::max(last_departure_timestamp_ - now, 0.0);
  const double delay = std::max({static_cast<double>(Sample()), remaining + kMinDepartureGap, 0.0});
  RunAfter(static_cast<float>(delay), [this, action = std::move(action)] { action(*client_); });
  last_departure_timestamp_ = now + delay;
}

void GameplayClientThrottle::ScheduleArrival(std::function<void()> action) {
  const double now = time_.GameTimeAsDouble();
  const double remaining = std::max(last_arrival_timestamp_ - now, 0.0);
  // No gap here: if the previous arrival is due in 0.1 s and the sample is 0.06 s, this one also
  // waits 0.1 s, so it cannot overtake.
  const double delay = std::max({static_cast<double>(Sample()), remaining, 0.0});
  RunAfter(static_cast<float>(delay), std::move(action));
  last_arrival_timestamp_ = now + delay;
}

template <typename T>
std::function<void(const T&)> GameplayClientThrottle::Arriving(std::function<void(const T&)> callback) {
  return [this, callback = std::move(callback)](const T& message) {
    // The message is copied because the reference may not outlive this call. The callback is
    // copied too, so resetting handlers does not withdraw notices already scheduled.
    ScheduleArrival([callback, message] {
      if (callback) callback(message);
    });
  };
}

void GameplayClientThrottle::ResetHandlers() {
  construction_forwarders_.clear();
  client_->ResetHandlers();
}

void GameplayClientThrottle::Connect(const std::string& accessToken, std::function<void()> beforeJoinMatch,
                                     PrepareCallback success, FailureCallback failure,
                                     bool consumableSuggestionEnabled) {
  ScheduleDeparture([=](IGameplayClient& inner) {
    inner.Connect(accessToken, beforeJoinMatch, success, failure, consumableSuggestionEnabled);
  });
  connect_forwarders_.clear();  // a second Connect must not raise each event twice
  // These forwards attach at once, not when the delayed connect departs, so an error raised in
  // between already reaches listeners.
  Forward(client_->OnErrorHandler(), on_error_, connect_forwarders_);
  Forward(client_->OnDisconnectedHandler(), on_disconnected_, connect_forwarders_);
}

void GameplayClientThrottle::Reconnect() {
  ScheduleDeparture([](IGameplayClient& inner) { inner.Reconnect(); });
}

void GameplayClientThrottle::Disconnect() {
  // Cleared before the inner call, so a disconnected event raised by it is not passed on.
  // Departures already scheduled, even a Connect, still run afterwards.
  connect_forwarders_.clear();
  client_->Disconnect();
}

void GameplayClientThrottle::Equipped(const EquippingMessage& message) {
  ScheduleDeparture([message](IGameplayClient& inner) { inner.Equipped(message); });
}

void GameplayClientThrottle::OnEquipped(std::function<void(const OrderedMap<int32_t, std::string>&)> callback) {
  // Registering is itself a departure, so it keeps its place among the sends around it.
  ScheduleDeparture([callback = std::move(callback)](IGameplayClient& inner) { inner.OnEquipped(callback); });
}

void GameplayClientThrottle::SendReadyForMatch() {
  ScheduleDeparture([](IGameplayClient& inner) { inner.SendReadyForMatch(); });
}

void GameplayClientThrottle::SendInputs(const InputMessage& inputs) {
  ScheduleDeparture([inputs](IGameplayClient& inner) { inner.SendInputs(inputs); });
}

void GameplayClientThrottle::SendInput(std::vector<InputEntry> inputList) {
  ScheduleDeparture([inputList = std::move(inputList)](IGameplayClient& inner) { inner.SendInput(inputList); });
}

void GameplayClientThrottle::SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeited) {
  ScheduleDeparture([=](IGameplayClient& inner) { inner.SendEndMatch(playerScore, opponentScore, forfeited); });
}

void GameplayClientThrottle::SendCheat(const GameplayCheatFeatures& cheat) {
  ScheduleDeparture([cheat](IGameplayClient& inner) { inner.SendCheat(cheat); });
}

void GameplayClientThrottle::SendHealthCheck(std::function<void()> response) {
  // The request goes out at once and only the answer waits, so a health check gains one delayed
  // leg, not two.
  client_->SendHealthCheck([this, response = std::move(response)] {
    ScheduleArrival([response] {
      if (response) response();
    });
  });
}

void GameplayClientThrottle::OnMatchStarted(std::function<void(const StartGameMessage&)> callback) {
  // Registration is immediate; the delay starts when a notice comes in.
  client_->OnMatchStarted(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnMatchEnded(std::function<void(const MatchEndedMessage&)> callback) {
  client_->OnMatchEnded(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnReplayMatchEnded(std::function<void(const ReplayMatchEndedMessage&)> callback) {
  client_->OnReplayMatchEnded(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnMatchCancelled(std::function<void(const NullMessage&)> callback) {
  client_->OnMatchCancelled(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnJoinedMatch(std::function<void(const NullMessage&)> callback) {
  client_->OnJoinedMatch(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnLeftMatch(std::function<void(const LeftMatchMessage&)> callback) {
  client_->OnLeftMatch(Arriving(std::move(callback)));
}

void GameplayClientThrottle::OnLatencyLevelReceived(std::function<void(const LatencyLevelMessage&)> callback) {
  client_->OnLatencyLevelReceived(Arriving(std::move(callback)));
}

}  // namespace networking
