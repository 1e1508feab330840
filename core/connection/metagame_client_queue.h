#pragma once

// MetagameClientQueue is the one path of the backend clients' metagame
// requests. Queued requests run strictly one after another in the order
// asked for; off-queue requests run beside them at once. A failed attempt is
// repeated after a randomised growing pause (NetworkUtils, base
// kRetryBaseDelayMs, cap kRetryMaxDelayMs, in unscaled time on the host),
// and after the last one the request's error strategy decides:
//   Retry    force-disconnect; the request, and every queued request behind
//            it in order, is sent again when the queue is resumed;
//   Abort    the abort callback runs; the request stays (a queued one blocks
//            the queue) until resumed or disposed;
//   Recover  Abort for a server error (IsServerError), otherwise Retry;
//   None     the request is dropped (the queue moves on).
// The request's failure callback then runs once, whatever the strategy. The
// next queued request goes out before the previous one's success callback
// runs. Only the latest attempt of a request counts: an answer to an attempt
// that a later one replaced (ResumeRequests sent it again) completes
// nothing. Every request gets an identifier (1, 2, ...) by which it can be
// cancelled: a cancelled request keeps its turn but calls nothing back and
// is not retried. Frame-loop only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
#include "core/event.h"
#include "core/json/json_object_extensions.h"

namespace core {

enum class MetagameErrorHandlingStrategy : int32_t { Retry = 0, Abort = 1, Recover = 2, None = 3 };

// Decides instead of the request's strategy: (message, code, the failure's JSON object).
using MetagameCustomErrorHandlingStrategy =
    std::function<MetagameErrorHandlingStrategy(const std::string& message, const std::string& code, const Json& data)>;
// The body, built anew for every attempt.
using QueueParameters = std::function<Json()>;
using QueueSuccess = std::function<void(const Json& payload)>;
// The code and the JSON object of the failure (the whole answer, or the one made from a transport error).
using QueueFailure = std::function<void(const std::string& code, const Json& data)>;

// True when the message is not empty or the code contains "500" or "400".
bool IsServerError(const std::string& message, const std::string& code);

class MetagameClientQueueRequest {
 public:
  int32_t Identifier() const { return identifier_; }
  int32_t MaxRetries() const { return max_retries_; }
  const std::string& Route() const { return route_; }
  int32_t Timeout() const { return timeout_; }
  int32_t RemainingRetries() const { return remaining_retries_; }
  MetagameErrorHandlingStrategy ErrorStrategy() const { return error_strategy_; }
  bool HasCustomErrorStrategy() const { return static_cast<bool>(custom_error_strategy_); }
  // "<route> (#<identifier>)".
  std::string ToString() const;

  // Replaces both callbacks with none, stops further retries and sets the strategy to None.
  void Cancel();
  void Succeeded(const Json& data) const;
  void Failed(const std::string& code, const Json& data) const;

 private:
  friend class MetagameClientQueue;

  int32_t identifier_ = 0;
  int32_t max_retries_ = 0;
  QueueParameters parameters_;
  std::string route_;
  int32_t timeout_ = IMetagameClient::kDefaultTimeout;
  int32_t remaining_retries_ = 0;
  MetagameErrorHandlingStrategy error_strategy_ = MetagameErrorHandlingStrategy::Abort;
  MetagameCustomErrorHandlingStrategy custom_error_strategy_;
  QueueSuccess success_;
  QueueFailure failure_;

  bool queued_ = false;
  bool owned_ = true;     // still in the queue or the off-queue map
  uint64_t attempt_ = 0;  // the latest attempt; answers to earlier ones are stale
};

class IMetagameClientQueue {
 public:
  struct RequestOptions {
    // Attempts after the first; default 0.
    std::optional<int32_t> MaxRetries;
    // Handed to IMetagameClient::Request; default -1.
    std::optional<int32_t> Timeout;
    // Default Abort for a queued request, None for an off-queue one.
    std::optional<MetagameErrorHandlingStrategy> ErrorHandlingStrategy;
    MetagameCustomErrorHandlingStrategy CustomErrorHandlingStrategy;
  };

  virtual ~IMetagameClientQueue() = default;

  // Each returns the request's identifier; the callbacks (may be empty) never run inside the call.
  virtual int32_t Request(const std::string& route, QueueParameters parameters, QueueSuccess success,
                          QueueFailure failure) = 0;
  virtual int32_t Request(const std::string& route, const RequestOptions& options, QueueParameters parameters,
                          QueueSuccess success, QueueFailure failure) = 0;
  virtual int32_t RequestOffQueue(const std::string& route, QueueParameters parameters, QueueSuccess success,
                                  QueueFailure failure) = 0;
  virtual int32_t RequestOffQueue(const std::string& route, const RequestOptions& options, QueueParameters parameters,
                                  QueueSuccess success, QueueFailure failure) = 0;
  // Unknown or finished identifiers are ignored.
  virtual void CancelRequest(int32_t index) = 0;
};

// Drops every request without calling back; identifiers still count up.
class NullMetagameClientQueue final : public IMetagameClientQueue {
 public:
  int32_t Request(const std::string&, QueueParameters, QueueSuccess, QueueFailure) override { return ++last_; }
  int32_t Request(const std::string&, const RequestOptions&, QueueParameters, QueueSuccess, QueueFailure) override {
    return ++last_;
  }
  int32_t RequestOffQueue(const std::string&, QueueParameters, QueueSuccess, QueueFailure) override { return ++last_; }
  int32_t RequestOffQueue(const std::string&, const RequestOptions&, QueueParameters, QueueSuccess,
                          QueueFailure) override {
    return ++last_;
  }
  void CancelRequest(int32_t) override {}

 private:
  int32_t last_ = 0;
};

class MetagameClientQueue final : public IMetagameClientQueue {
 public:
  using AbortCallback = std::function<void(const MetagameClientQueueRequest& request, const std::string& message,
                                           const std::string& code, const Json& data)>;

  // Why 1000 and 5000 ms: a first retry soon after a glitch, and never more than 5 s of waiting.
  static constexpr int32_t kRetryBaseDelayMs = 1000;
  static constexpr int32_t kRetryMaxDelayMs = 5000;

  // Retry pauses run on `routines`' host; `random` answers uniform draws in [0, 1] (empty:
  // NetworkUtils::RandomUnit). REQUIRES: client != nullptr.
  MetagameClientQueue(std::shared_ptr<IMetagameClient> client, CoroutineWrapper& routines,
                      std::function<float()> random = {});
  ~MetagameClientQueue() override;
  MetagameClientQueue(const MetagameClientQueue&) = delete;
  MetagameClientQueue& operator=(const MetagameClientQueue&) = delete;

  using IMetagameClientQueue::Request;
  using IMetagameClientQueue::RequestOffQueue;
  // Queued: sent at once when the queue was empty and the connection is connected, otherwise it waits.
  int32_t Request(const std::string& route, const RequestOptions& options, QueueParameters parameters,
                  QueueSuccess success, QueueFailure failure) override;
  int32_t Request(const std::string& route, QueueParameters parameters, QueueSuccess success,
                  QueueFailure failure) override;
  // Sent at once when the connection is connected, otherwise at the next ResumeRequests().
  int32_t RequestOffQueue(const std::string& route, const RequestOptions& options, QueueParameters parameters,
                          QueueSuccess success, QueueFailure failure) override;
  int32_t RequestOffQueue(const std::string& route, QueueParameters parameters, QueueSuccess success,
                          QueueFailure failure) override;
  void CancelRequest(int32_t index) override;

  // Raised at every attempt, before the body is built.
  Event<const MetagameClientQueueRequest&>& OnRequestExecuted() { return on_request_executed_; }
  Event<const MetagameClientQueueRequest&>& OnRequestSuccess() { return on_request_success_; }
  // Raised at every failed attempt, first: (request, message, code).
  Event<const MetagameClientQueueRequest&, const std::string&, const std::string&>& OnRequestError() {
    return on_request_error_;
  }

  const std::shared_ptr<IMetagameClient>& GetClient() const { return client_; }
  // Queued requests, the running head included.
  int32_t GetQueueSize() const { return static_cast<int32_t>(queue_.size()); }
  // Off-queue requests waiting or running.
  int32_t GetOffQueueSize() const { return static_cast<int32_t>(off_queue_.size()); }
  void SetAbortCallback(AbortCallback callback) { abort_callback_ = std::move(callback); }
  // Sends the head of the queue (also when it is already out) and every off-queue request again.
  void ResumeRequests();
  // Drops every request without calling back and the abort callback.
  void Dispose();
  // Kept for callers; has no effect.
  void SetVerbose(bool verbose) { verbose_ = verbose; }

 private:
  using RequestPtr = std::shared_ptr<MetagameClientQueueRequest>;
  struct Failure {
    std::string message;
    std::string code;
    Json data;
  };

  RequestPtr Build(const std::string& route, const RequestOptions& options, QueueParameters parameters,
                   QueueSuccess success, QueueFailure failure, MetagameErrorHandlingStrategy default_strategy);
  void Start(const RequestPtr& request);
  static bool IsCurrent(const MetagameClientQueueRequest& request, uint64_t attempt) {
    return request.owned_ && request.attempt_ == attempt;
  }
  void OnAttemptSuccess(const RequestPtr& request, uint64_t attempt, const Json& payload);
  void OnAttemptFailure(const RequestPtr& request, uint64_t attempt, Failure failure);
  void AfterPause(const RequestPtr& request, uint64_t attempt, const Failure& failure);
  void FailForGood(const RequestPtr& request, const Failure& failure);
  // Takes a queued request off; starts the next head when it was the head.
  void RemoveQueued(const RequestPtr& request);
  void RemoveOffQueue(const RequestPtr& request);

  // Fixed after construction.
  const std::shared_ptr<IMetagameClient> client_;
  CoroutineWrapper& routines_;
  const std::function<float()> random_;
  // Completions and pauses hold it weakly: none reaches a destroyed queue.
  const std::shared_ptr<bool> life_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::deque<RequestPtr> queue_;
  std::map<int32_t, RequestPtr> off_queue_;  // identifiers grow: map order is the order asked for
  AbortCallback abort_callback_;
  int32_t counter_ = 0;
  bool verbose_ = false;
  Event<const MetagameClientQueueRequest&> on_request_executed_;
  Event<const MetagameClientQueueRequest&> on_request_success_;
  Event<const MetagameClientQueueRequest&, const std::string&, const std::string&> on_request_error_;
};

}  // namespace core
