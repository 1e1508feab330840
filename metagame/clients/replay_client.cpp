/*
 * Turns a URL into a parsed replay, from the cache or by one HTTP download at a time. GetReplay
 * records the URL, the request id and the callers; Completed and CancelRequest clear the three
 * together, so a set URL means that a download is running. Completed gets either the body or the
 * error text, parses the body, fills the cache and then answers the callers.
 */
#include "metagame/clients/replay_client.h"

#include <cassert>
#include <span>

#include "core/format_error.h"
#include "core/logging/logger.h"

namespace metagame {

ReplayClient::ReplayClient(std::shared_ptr<core::HttpClientWrapper> httpClient, ReplayCache& replayCache,
                           IMetagameLocalization& localization)
    : _httpClient(std::move(httpClient)), _replayCache(replayCache), localization_(localization) {
  assert(_httpClient != nullptr);
}

int32_t ReplayClient::GetReplay(const std::string& url, const std::string& localHash, Success success,
                                Failure failure) {
  // A joining caller shares the running download whole, including the localHash given by the
  // caller who started it.
  if (_lastURLRequested == url) {
    waiters_.push_back({std::move(success), std::move(failure)});
    return running_request_;
  }
  // Comes before the cache lookup, so asking for a cached URL also ends the running download.
  _requestCanceler.CancelRequests();
  _lastURLRequested.reset();
  running_request_ = 0;
  waiters_.clear();
  if (_replayCache.HasReplay(url)) {
    if (success) success(_replayCache.GetReplay(url));
    return 0;
  }
  _lastURLRequested = url;
  waiters_.push_back({std::move(success), std::move(failure)});
  running_request_ = _httpClient->Request(
      url,
      life_.Guard([this, url, localHash](const std::vector<uint8_t>& body) { Completed(&body, "", url, localHash); }),
      life_.Guard([this, url, localHash](const std::string& error) { Completed(nullptr, error, url, localHash); }));
  _requestCanceler.Add(_httpClient, running_request_);
  return running_request_;
}

void ReplayClient::CancelRequest(int32_t request) {
  _httpClient->CancelRequest(request);
  // running_request_ is 0 while idle, so a request of 0 must not count as a match.
  if (request != 0 && request == running_request_) {
    _lastURLRequested.reset();
    running_request_ = 0;
    waiters_.clear();
  }
}

void ReplayClient::Completed(const std::vector<uint8_t>* body, const std::string& error, const std::string& url,
                             const std::string& localHash) {
  // Cleared before the callbacks run, so one that asks for the same URL does not join a download
  // that has ended.
  _lastURLRequested.reset();
  running_request_ = 0;
  const std::vector<Waiter> waiters = std::exchange(waiters_, {});
  std::shared_ptr<const networking::Replay> replay;
  std::string failure_text = error;
  if (body != nullptr) {
    try {
      if (auto parsed = networking::ReplaySerializer::Parse(std::span<const uint8_t>(*body), localHash)) {
        replay = std::make_shared<const networking::Replay>(std::move(*parsed));
      }
    } catch (const core::FormatError& e) {
      core::Logger::LogError("The replay file does not read: {error}", std::string(e.what()));
    }
    if (replay) {
      // Cached before the callers hear, so one that asks for the URL again is answered from the
      // cache.
      _replayCache.UpdateCache(url, replay);
    } else {
      failure_text = localization_.GetLocalizedString(kVersionErrorKey, {});
    }
  }
  // A callback may ask for another replay; the waiters were taken out first.
  for (const Waiter& waiter : waiters) {
    if (replay) {
      if (waiter.success) waiter.success(replay);
    } else if (waiter.failure) {
      waiter.failure(failure_text);
    }
  }
}

}  // namespace metagame
