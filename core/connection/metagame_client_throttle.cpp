/*
 * Turns the moment a request is made into a departure time and hands the forwarding to a timer on
 * the host. Both Request overloads end in the long one, which reads the clock, draws a random
 * value and lets NextDelay queue the request behind the previous departure.
 */
#include "core/connection/metagame_client_throttle.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace core {

namespace {

// The engine is held by shared_ptr so that the const call can advance it and copies of the
// function continue one sequence.
std::function<float()> OwnGenerator() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*engine); };
}

}  // namespace

MetagameClientThrottle::MetagameClientThrottle(std::shared_ptr<IMetagameClient> client, float latency, float variance,
                                               CoroutineWrapper& routines, std::function<float()> random)
    : client_(std::move(client)),
      latency_(latency),
      variance_(variance),
      routines_(routines),
      random_(random ? std::move(random) : OwnGenerator()) {
  assert(client_ != nullptr);
  assert(routines_.Host() != nullptr);
}

double MetagameClientThrottle::NextDelay(double now, float r01) {
  const double pending = std::max(last_departure_ - now, 0.0);
  const double one_way = (static_cast<double>(latency_) + static_cast<double>(r01 * variance_)) * 0.5;
  // With latency 0.2 and variance 0, two requests at 10.0 get 0.1 and then 0.1 + 0.02 = 0.12.
  double delay = one_way > pending + kMinSpacingSeconds ? one_way : pending + kMinSpacingSeconds;
  delay = std::max(0.0, delay);
  last_departure_ = now + delay;
  return delay;
}

void MetagameClientThrottle::Request(const std::string& route, const Json& parameters, MetagameSuccess success,
                                     MetagameFailure failure) {
  Request(route, parameters, kDefaultTimeout, std::move(success), std::move(failure));
}

void MetagameClientThrottle::Request(const std::string& route, const Json& parameters, int32_t timeout,
                                     MetagameSuccess success, MetagameFailure failure) {
  engine::Component* host = routines_.Host();
  // Leaves before NextDelay, so no departure is recorded and neither callback runs.
  if (host == nullptr) return;
  const double delay = NextDelay(host->GetWorld().GetTime().GameTimeAsDouble(), random_());
  routines_.DispatchAsync(
      [client = client_, route, parameters, timeout, success = std::move(success),
       failure = std::move(failure)]() mutable {
        client->Request(route, parameters, timeout, std::move(success), std::move(failure));
      },
      static_cast<float>(delay));
}

}  // namespace core
