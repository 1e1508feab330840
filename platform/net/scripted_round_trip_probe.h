#pragma once

// ScriptedRoundTripProbe stands for the platform's probe in tests: it sends
// nothing anywhere. Each host answers as scripted (a time in milliseconds, a
// failure, or never until Finish); an unscripted host fails at once. It
// records every host started, in order. Frame-loop only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/round_trip_probe.h"

namespace net {

class ScriptedRoundTripProbe final : public IRoundTripProbe {
 public:
  // Every later probe of `host` finishes at once with `timeMs` (negative: failed).
  void Answer(const std::string& host, double timeMs) { times_[host] = timeMs; }
  // Every later probe of `host` stays unfinished until FinishPending.
  void Hold(const std::string& host) { times_[host] = std::nullopt; }
  // Finishes every held probe of `host` with `timeMs`.
  void FinishPending(const std::string& host, double timeMs) {
    for (auto& [name, trip] : pending_) {
      if (name == host && !trip->IsDone()) trip->Finish(timeMs);
    }
  }

  std::shared_ptr<const RoundTrip> Start(const std::string& host) override {
    started_.push_back(host);
    auto trip = std::make_shared<RoundTrip>();
    const auto it = times_.find(host);
    if (it == times_.end()) {
      trip->Finish(-1);
    } else if (it->second) {
      trip->Finish(*it->second);
    } else {
      pending_.emplace_back(host, trip);
    }
    return trip;
  }

  const std::vector<std::string>& Started() const { return started_; }

 private:
  std::map<std::string, std::optional<double>> times_;
  std::vector<std::pair<std::string, std::shared_ptr<RoundTrip>>> pending_;
  std::vector<std::string> started_;
};

}  // namespace net
