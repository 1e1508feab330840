/*
 * Runs an endless measuring loop as two cooperating routines. PingRegions requests the rooms,
 * polls a shared Pass until it is over, publishes the result and sleeps; PingHosts, started from
 * the rooms answer, fills that Pass with one average per region that answered. Dispose ends both
 * routines and makes a late rooms answer harmless through a shared alive flag.
 */
#include "metagame/clients/region_client.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/connection/network_utils.h"
#include "core/logging/logger.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

// One pass: outstanding until its rooms answer and host probes are over.
struct RegionClient::Pass {
  // Has to be cleared on every way out of a pass (request failed, answer unreadable, no hosts,
  // probes finished); otherwise PingRegions would keep polling until Dispose.
  bool waiting = true;
  // Region averages in the rooms answer's order.
  std::vector<std::pair<std::string, double>> averages;
};

// The two back-off delays are fixed here, whereas PingTTL is looked up again after each good pass,
// so a changed remote value takes effect there.
RegionClient::RegionClient(std::shared_ptr<core::IMetagameClient> metagameClient,
                           const core::IRuntimeConfiguration& runtimeConfiguration, telemetry::IAnalytics* analytics,
                           core::CoroutineWrapper& coroutineWrapper, net::IRoundTripProbe& probe)
    : _metagameClient(std::move(metagameClient)),
      _runtimeConfiguration(runtimeConfiguration),
      _analytics(analytics),
      _coroutineWrapper(coroutineWrapper),
      probe_(probe),
      _pingBackOffDelay(runtimeConfiguration.RemoteConfig()->PingBackOffDelay()),
      _pingBackOffMaxDelay(runtimeConfiguration.RemoteConfig()->PingBackOffMaxDelay()) {}

void RegionClient::StartPinging(RegionCache& regionCache) {
  // started_ is never reset, so a second call is ignored even when it names another cache.
  if (started_ || _disposed) return;
  started_ = true;
  _pingRegionsRoutine = _coroutineWrapper.StartRoutine(PingRegions(regionCache));
}

// Also run by the destructor, so a repeated call must do nothing.
void RegionClient::Dispose() {
  if (_disposed) return;
  _disposed = true;
  *alive_ = false;
  _coroutineWrapper.StopRoutine(_pingHostsRoutine);
  _coroutineWrapper.StopRoutine(_pingRegionsRoutine);
  _pingHostsRoutine = {};
  _pingRegionsRoutine = {};
}

void RegionClient::GetRoomsForPing(std::function<void(const core::Json&)> success,
                                   std::function<void(const std::string&)> failure) {
  // Made once: a pass goes out every back-off for as long as the client runs.
  static const std::string kRouteText = kRoomsRoute;
  static const core::Json kNoParameters = core::Json::object();
  _metagameClient->Request(
      kRouteText, kNoParameters,
      [success = std::move(success)](const core::Json& payload) {
        if (success) success(payload);
      },
      [failure = std::move(failure)](const std::string& message, const std::string&, const core::Json&) {
        if (failure) failure(message);
      });
}

engine::Routine RegionClient::PingRegions(RegionCache& regionCache) {
  int32_t failedPasses = 0;
  // The cache holds the last good pass's map itself, and a new pass starts by emptying that map: the matchmaker
  // gets no pings while a pass runs, nor after a failed one.
  bool cacheHoldsPassMap = false;
  while (!_disposed) {
    // Shared by the loop, the request callbacks and PingHosts, so it stays valid for whichever of
    // them finishes last.
    auto pass = std::make_shared<Pass>();
    if (cacheHoldsPassMap) regionCache.SetPings({});
    GetRoomsForPing(
        [this, alive = alive_, pass, &regionCache](const core::Json& payload) {
          // The answer may arrive after the client is gone. The flag is the lambda's own shared
          // copy, so it can be tested before `this` or the cache is touched.
          if (!*alive) return;
          try {
            regionCache.UpdateCache(payload);
          } catch (const core::JsonError&) {
            core::Logger::LogError("The answer of {route} does not read", std::string(kRoomsRoute));
            pass->waiting = false;
            return;
          }
          const RegionRooms& rooms = regionCache.Rooms();
          // No host to probe: the pass is over now, without a routine (as a client that cannot ping retries).
          if (std::all_of(rooms.begin(), rooms.end(), [](const auto& entry) { return entry.second.empty(); })) {
            pass->waiting = false;
            return;
          }
          // PingHosts takes the rooms by value: its coroutine keeps a copy across its suspensions,
          // so later changes to the cache cannot disturb its iteration.
          _pingHostsRoutine = _coroutineWrapper.StartRoutine(PingHosts(rooms, pass));
        },
        [pass](const std::string& message) {
          core::Logger::LogError("Failed to get rooms for ping: {error}.", message);
          pass->waiting = false;
        });
    while (pass->waiting && !_disposed) co_await engine::WaitSeconds{kPassPollSeconds};
    // Dispose may have happened during the wait, so leave before touching the cache or analytics.
    if (_disposed) co_return;

    float wait = 0;
    if (!pass->averages.empty()) {
      const std::pair<std::string, double>* lowest = &pass->averages.front();
      RegionPings pings;
      for (const auto& entry : pass->averages) {
        // "Not less than" lets a tie move on to the later region: averages 40, 30, 30 end at the
        // third.
        if (!(lowest->second < entry.second)) lowest = &entry;
        pings[entry.first] = entry.second;
      }
      regionCache.SetAutoRegion(lowest->first);
      regionCache.SetPings(pings);
      cacheHoldsPassMap = true;
      if (_analytics) _analytics->PingsByRegion(pings);
      failedPasses = 0;
      wait = _runtimeConfiguration.RemoteConfig()->PingTTL();
    } else {
      if (_analytics) _analytics->FailedToPingRooms();
      // Counted before the back-off is calculated, so the first failure passes 1; a good pass sets
      // the count back to 0.
      ++failedPasses;
      wait = core::NetworkUtils::CalculateRetryBackoff(failedPasses, _pingBackOffDelay, _pingBackOffMaxDelay);
    }
    co_await engine::WaitSeconds{wait};
  }
}

engine::Routine RegionClient::PingHosts(RegionRooms rooms, std::shared_ptr<Pass> pass) {
  for (const auto& [region, hosts] : rooms) {
    if (hosts.empty()) continue;
    std::vector<std::shared_ptr<const net::RoundTrip>> trips;
    trips.reserve(hosts.size());
    // All hosts of a region are probed at once, but regions go one after another, so a region
    // takes as long as its slowest probe.
    for (const std::string& host : hosts) trips.push_back(probe_.Start(host));
    auto allDone = [&trips] {
      for (const auto& trip : trips) {
        if (!trip->IsDone()) return false;
      }
      return true;
    };
    while (!allDone()) co_await engine::NextFrame{};
    double sum = 0;
    int answered = 0;
    for (const auto& trip : trips) {
      // A negative time counts as no answer and stays out of both sum and count: 20, -1 and 40
      // average to 60 / 2 = 30.
      if (trip->TimeMs() >= 0) {
        sum += trip->TimeMs();
        ++answered;
      }
    }
    // A silent region is left out, which also avoids dividing by zero. If every region is silent,
    // the averages stay empty and PingRegions backs off.
    if (answered > 0) pass->averages.emplace_back(region, sum / answered);
  }
  // Must come last: PingRegions can resume while this routine is suspended, and would otherwise
  // publish only the regions measured so far.
  pass->waiting = false;
}

}  // namespace metagame
