#pragma once

// RegionClient measures, for as long as the player is logged in, how far the
// player is from each matchmaking region and picks the region to be matched
// in. One pass asks the backend for the rooms (region name to host names,
// straight on the connection), hands them to the region cache, probes every
// host of each region in the answer's order, and averages each region's
// answered round trips in milliseconds. A pass with at least one region makes
// its map the cache's pings, stores the lowest region as the detected one (of
// equal averages the later in the answer) and waits the remote PingTTL; a
// pass without one (the rooms request failed or did not read, no region had
// hosts, nobody answered) leaves the cache's pings and detected region as
// they were and waits the growing back-off of PingBackOffDelay and
// PingBackOffMaxDelay. While a pass runs the cache keeps the last pass's
// pings, so a match request never goes out without them.
//
// Lookups and probes run off the frame loop (IRoundTripProbe) and are polled
// once per frame; each probe has its own time-out. Analytics, when given,
// hears each pass's outcome. Dispose stops the loop for good; the client can
// be destroyed while a rooms answer is outstanding. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
#include "metagame/caches/region_cache.h"
#include "platform/net/round_trip_probe.h"

namespace telemetry {
class IAnalytics;
}

namespace metagame {

class IRegionClient {
 public:
  virtual ~IRegionClient() = default;
  virtual void StartPinging(RegionCache& regionCache) = 0;
};

class RegionClient final : public IRegionClient {
 public:
  static constexpr const char* kRoomsRoute = "metagame.matchmakingHandler.getRoomsForPing";
  // Between looks at an outstanding pass.
  static constexpr float kPassPollSeconds = 0.5f;

  // Reads PingBackOffDelay and PingBackOffMaxDelay now. REQUIRES: all but
  // `analytics` (may be null) are set and outlive the client.
  RegionClient(std::shared_ptr<core::IMetagameClient> metagameClient,
               const core::IRuntimeConfiguration& runtimeConfiguration, telemetry::IAnalytics* analytics,
               core::CoroutineWrapper& coroutineWrapper, net::IRoundTripProbe& probe);
  ~RegionClient() override { Dispose(); }
  RegionClient(const RegionClient&) = delete;
  RegionClient& operator=(const RegionClient&) = delete;

  // Starts the loop (its first pass at once) unless one was started or the
  // client is disposed. REQUIRES: `regionCache` outlives the client.
  void StartPinging(RegionCache& regionCache) override;
  void Dispose();

  // The rooms, straight on the connection: `success` with the payload,
  // `failure` with the error message.
  void GetRoomsForPing(std::function<void(const core::Json&)> success, std::function<void(const std::string&)> failure);

 private:
  struct Pass;
  engine::Routine PingRegions(RegionCache& regionCache);
  engine::Routine PingHosts(RegionRooms rooms, std::shared_ptr<Pass> pass);

  const std::shared_ptr<core::IMetagameClient> _metagameClient;
  const core::IRuntimeConfiguration& _runtimeConfiguration;
  telemetry::IAnalytics* const _analytics;
  core::CoroutineWrapper& _coroutineWrapper;
  net::IRoundTripProbe& probe_;
  const float _pingBackOffDelay;
  const float _pingBackOffMaxDelay;
  bool _disposed = false;
  bool started_ = false;
  engine::RoutineHandle _pingRegionsRoutine;
  engine::RoutineHandle _pingHostsRoutine;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace metagame
