#pragma once

// ReplayClient downloads a match's replay file, checks it against the local
// configuration hash and keeps the parsed replay in the login's replay cache
// by URL. One download runs per client: asking for another URL cancels the
// running one (its callers hear nothing); asking again for the URL being
// downloaded starts nothing and gets the same answer when it comes; a cached
// URL answers inside the call. A file that another gameplay version,
// configuration hash or replay version made, or a damaged one, gives
// `failure` the localized "match_history_replay_fetch_error_version"; a
// download error gives the transport's error text. Downloads are bounded by
// the HTTP wrapper's time-out and size limit. Nothing failed is cached. A
// cancelled request or a destroyed client calls nobody. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/connection/http_client_wrapper.h"
#include "core/connection/request_canceler.h"
#include "metagame/caches/battle_log_cache.h"
#include "metagame/clients/client_life.h"
#include "metagame/models/metagame_localization.h"

namespace metagame {

class IReplayClient {
 public:
  using Success = std::function<void(const std::shared_ptr<const networking::Replay>& replay)>;
  using Failure = std::function<void(const std::string& error)>;
  virtual ~IReplayClient() = default;
  // The download's request id, or 0 when the cache answered inside the call.
  virtual int32_t GetReplay(const std::string& url, const std::string& localHash, Success success, Failure failure) = 0;
};

class ReplayClient final : public IReplayClient, public core::ICancelableClient {
 public:
  static constexpr const char* kVersionErrorKey = "match_history_replay_fetch_error_version";

  // REQUIRES: httpClient != nullptr; the cache and localization outlive the client.
  ReplayClient(std::shared_ptr<core::HttpClientWrapper> httpClient, ReplayCache& replayCache,
               IMetagameLocalization& localization);

  int32_t GetReplay(const std::string& url, const std::string& localHash, Success success, Failure failure) override;
  // Cancels that download; when it is the running one, forgets it and its callers.
  void CancelRequest(int32_t request) override;

 private:
  struct Waiter {
    Success success;
    Failure failure;
  };
  void Completed(const std::vector<uint8_t>* body, const std::string& error, const std::string& url,
                 const std::string& localHash);

  // Fixed after construction.
  const std::shared_ptr<core::HttpClientWrapper> _httpClient;
  ReplayCache& _replayCache;
  IMetagameLocalization& localization_;
  ClientLife life_;

  // Frame-loop state.
  core::RequestCanceler _requestCanceler;
  std::optional<std::string> _lastURLRequested;
  int32_t running_request_ = 0;
  // Everyone who asked for the running download.
  std::vector<Waiter> waiters_;
};

}  // namespace metagame
