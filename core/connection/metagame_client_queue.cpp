/*
 * Drives each request through numbered attempts on one IMetagameClient. Start sends an attempt,
 * whose answer arrives in OnAttemptSuccess or OnAttemptFailure; a failure with retries left waits
 * in a coroutine and returns to Start through AfterPause, and otherwise FailForGood applies the
 * error strategy. Listeners and callbacks may dispose or resume the queue in the middle of a step,
 * so the answer and pause handlers ask IsCurrent before they go on. Nothing here watches the
 * connection: after it comes up the owner has to call ResumeRequests, or requests made while
 * offline keep waiting.
 */
#include "core/connection/metagame_client_queue.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "core/connection/network_utils.h"
#include "core/logging/logger.h"

namespace core {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned during the wait.
engine::Routine AfterRealSeconds(float seconds, std::function<void()> action) {
  co_await engine::WaitRealSeconds{seconds};
  action();
}

}  // namespace

// Any message text is enough, whatever the code. The code is searched, not compared, so "1500"
// counts as well. An empty message with "404" gives false, which turns Recover into Retry.
bool IsServerError(const std::string& message, const std::string& code) {
  return !message.empty() || code.find("500") != std::string::npos || code.find("400") != std::string::npos;
}

std::string MetagameClientQueueRequest::ToString() const { return route_ + " (#" + std::to_string(identifier_) + ")"; }

// The request stays where it is, so a success still on its way takes it off and lets the next one
// start. With no retries left, a pause in progress ends in FailForGood instead of another send.
void MetagameClientQueueRequest::Cancel() {
  success_ = nullptr;
  failure_ = nullptr;
  remaining_retries_ = 0;
  error_strategy_ = MetagameErrorHandlingStrategy::None;
}

// The callback is empty when the caller gave none or after Cancel, and calling an empty
// std::function would throw.
void MetagameClientQueueRequest::Succeeded(const Json& data) const {
  if (success_) success_(data);
}

void MetagameClientQueueRequest::Failed(const std::string& code, const Json& data) const {
  if (failure_) failure_(code, data);
}

// The routine host is kept by reference and must outlive the queue, while the client is shared.
MetagameClientQueue::MetagameClientQueue(std::shared_ptr<IMetagameClient> client, CoroutineWrapper& routines,
                                         std::function<float()> random)
    : client_(std::move(client)),
      routines_(routines),
      random_(random ? std::move(random) : std::function<float()>(&NetworkUtils::RandomUnit)) {
  assert(client_ != nullptr);
}

// life_ expires with the members, so answers the client still holds find nothing to lock and leave
// the queue alone.
MetagameClientQueue::~MetagameClientQueue() { Dispose(); }

// The counter is raised first, so 0 is never an identifier. MaxRetries counts repeats only: 2
// allows three attempts, and a missing value allows one.
MetagameClientQueue::RequestPtr MetagameClientQueue::Build(const std::string& route, const RequestOptions& options,
                                                           QueueParameters parameters, QueueSuccess success,
                                                           QueueFailure failure,
                                                           MetagameErrorHandlingStrategy default_strategy) {
  auto request = std::make_shared<MetagameClientQueueRequest>();
  request->identifier_ = ++counter_;
  request->max_retries_ = options.MaxRetries.value_or(0);
  request->remaining_retries_ = request->max_retries_;
  request->parameters_ = std::move(parameters);
  request->route_ = route;
  request->timeout_ = options.Timeout.value_or(IMetagameClient::kDefaultTimeout);
  request->error_strategy_ = options.ErrorHandlingStrategy.value_or(default_strategy);
  request->custom_error_strategy_ = options.CustomErrorHandlingStrategy;
  request->success_ = std::move(success);
  request->failure_ = std::move(failure);
  return request;
}

int32_t MetagameClientQueue::Request(const std::string& route, QueueParameters parameters, QueueSuccess success,
                                     QueueFailure failure) {
  return Request(route, RequestOptions{}, std::move(parameters), std::move(success), std::move(failure));
}

int32_t MetagameClientQueue::Request(const std::string& route, const RequestOptions& options,
                                     QueueParameters parameters, QueueSuccess success, QueueFailure failure) {
  RequestPtr request = Build(route, options, std::move(parameters), std::move(success), std::move(failure),
                             MetagameErrorHandlingStrategy::Abort);
  request->queued_ = true;
  // Read before the push, since only a request that becomes the head may start here. Behind
  // another one it waits until RemoveQueued makes it the head.
  const bool was_empty = queue_.empty();
  queue_.push_back(request);
  if (was_empty && client_->IsConnected()) Start(request);
  return request->identifier_;
}

int32_t MetagameClientQueue::RequestOffQueue(const std::string& route, QueueParameters parameters, QueueSuccess success,
                                             QueueFailure failure) {
  return RequestOffQueue(route, RequestOptions{}, std::move(parameters), std::move(success), std::move(failure));
}

int32_t MetagameClientQueue::RequestOffQueue(const std::string& route, const RequestOptions& options,
                                             QueueParameters parameters, QueueSuccess success, QueueFailure failure) {
  RequestPtr request = Build(route, options, std::move(parameters), std::move(success), std::move(failure),
                             MetagameErrorHandlingStrategy::None);
  // Stored before Start, so that a listener calling Dispose finds the request and clears owned_,
  // which stops the send.
  off_queue_.emplace(request->identifier_, request);
  if (client_->IsConnected()) Start(request);
  return request->identifier_;
}

void MetagameClientQueue::Start(const RequestPtr& request) {
  // A new number makes all earlier answers stale. If attempt 1 is out and a resume starts attempt
  // 2, the answer to 1 compares 1 with 2 and is dropped.
  const uint64_t attempt = ++request->attempt_;
  on_request_executed_.Raise(*request);
  if (!IsCurrent(*request, attempt)) return;  // a listener disposed or restarted the queue
  const Json body = request->parameters_ ? request->parameters_() : Json::object();
  // The callbacks own the request but not the queue, so the lock has to succeed before `this` is
  // used.
  std::weak_ptr<bool> life = life_;
  client_->Request(
      request->route_, body, request->timeout_,
      [this, life, request, attempt](const Json& payload) {
        if (life.lock()) OnAttemptSuccess(request, attempt, payload);
      },
      [this, life, request, attempt](const std::string& message, const std::string& code, const Json& data) {
        if (life.lock()) OnAttemptFailure(request, attempt, Failure{message, code, data});
      });
}

void MetagameClientQueue::OnAttemptSuccess(const RequestPtr& request, uint64_t attempt, const Json& payload) {
  if (!IsCurrent(*request, attempt)) return;
  on_request_success_.Raise(*request);
  // Asked again because a success listener may have disposed the queue or sent the request anew.
  if (!IsCurrent(*request, attempt)) return;
  if (request->queued_) {
    // Removal starts the next head, and the success callback then sees a queue without this
    // request.
    RemoveQueued(request);
    request->Succeeded(payload);
  } else {
    // Here the callback runs first, so GetOffQueueSize still counts the request during it. If the
    // callback disposes the queue, the removal finds nothing and returns.
    request->Succeeded(payload);
    RemoveOffQueue(request);
  }
}

void MetagameClientQueue::OnAttemptFailure(const RequestPtr& request, uint64_t attempt, Failure failure) {
  if (!IsCurrent(*request, attempt)) return;
  on_request_error_.Raise(*request, failure.message, failure.code);
  if (!IsCurrent(*request, attempt)) return;
  // Also holds after a resume: a request whose retries are used up gets one attempt per resume
  // before its strategy decides again.
  if (request->remaining_retries_ < 1) {
    FailForGood(request, failure);
    return;
  }
  // Counts from 1: with 3 retries allowed, 3 remaining gives retry 1 and 1 remaining gives retry
  // 3. The clamp keeps an injected draw within the range the backoff expects.
  const int32_t retry = request->max_retries_ - request->remaining_retries_ + 1;
  const int32_t pause_ms = NetworkUtils::CalculateRetryBackoffInMs(retry, kRetryBaseDelayMs, kRetryMaxDelayMs,
                                                                   std::clamp(random_(), 0.0f, 1.0f));
  std::weak_ptr<bool> life = life_;
  const engine::RoutineHandle pause = routines_.StartRoutine(
      AfterRealSeconds(static_cast<float>(pause_ms) / 1000.0f, [this, life, request, attempt, failure] {
        if (life.lock()) AfterPause(request, attempt, failure);
      }));
  // Without a host no pause can end: the request fails for good now rather than hang.
  if (!pause) FailForGood(request, failure);
}

void MetagameClientQueue::AfterPause(const RequestPtr& request, uint64_t attempt, const Failure& failure) {
  if (!IsCurrent(*request, attempt)) return;  // disposed, dropped, or sent again by a resume
  if (request->remaining_retries_ < 1) {      // cancelled during the pause
    FailForGood(request, failure);
    return;
  }
  // A retry is spent only when its pause has ended, so a resume during the pause costs none. With
  // 2 allowed, the three attempts start with 2, 1 and 0 remaining.
  --request->remaining_retries_;
  Start(request);
}

// A custom strategy takes the place of the stored one and may itself answer Recover, which is
// resolved before the switch.
void MetagameClientQueue::FailForGood(const RequestPtr& request, const Failure& failure) {
  MetagameErrorHandlingStrategy strategy =
      request->custom_error_strategy_ ? request->custom_error_strategy_(failure.message, failure.code, failure.data)
                                      : request->error_strategy_;
  if (strategy == MetagameErrorHandlingStrategy::Recover) {
    strategy = IsServerError(failure.message, failure.code) ? MetagameErrorHandlingStrategy::Abort
                                                            : MetagameErrorHandlingStrategy::Retry;
  }
  switch (strategy) {
    case MetagameErrorHandlingStrategy::Retry:
      // Every queued request stays, in order, and goes out again after the resume.
      client_->ForceDisconnect();
      break;
    // Nothing is removed, so no next head starts: if A aborts with B behind it, B waits until A is
    // resumed and completes.
    case MetagameErrorHandlingStrategy::Abort:
      if (abort_callback_) abort_callback_(*request, failure.message, failure.code, failure.data);
      break;
    case MetagameErrorHandlingStrategy::None:
      if (request->queued_) {
        RemoveQueued(request);
      } else {
        RemoveOffQueue(request);
      }
      break;
    // Reached only by values outside the enum. A queued request is then treated as Abort, an
    // off-queue one as None.
    default:
      if (request->queued_) {
        Logger::LogError(
            "<MetagameClientQueue> Unknown error handling strategy for queued request {request} Defaults to "
            "MetagameErrorHandlingStrategy.Abort.",
            request->ToString());
        if (abort_callback_) abort_callback_(*request, failure.message, failure.code, failure.data);
      } else {
        Logger::LogError(
            "<MetagameClientQueue> Invalid error handling strategy for independent request {request} {strategy}. "
            "Defaults to MetagameErrorHandlingStrategy.Ignore.",
            request->ToString(), static_cast<int32_t>(strategy));
        RemoveOffQueue(request);
      }
      break;
  }
  request->Failed(failure.code, failure.data);
}

void MetagameClientQueue::RemoveQueued(const RequestPtr& request) {
  const auto it = std::find(queue_.begin(), queue_.end(), request);
  if (it == queue_.end()) return;
  // Has to be read before the erase, which invalidates the iterator. Removing a request further
  // back starts nothing, because the head keeps its turn.
  const bool was_head = it == queue_.begin();
  queue_.erase(it);
  request->owned_ = false;
  if (was_head && !queue_.empty()) Start(queue_.front());
}

void MetagameClientQueue::RemoveOffQueue(const RequestPtr& request) {
  const auto it = off_queue_.find(request->identifier_);
  if (it == off_queue_.end() || it->second != request) return;
  off_queue_.erase(it);
  request->owned_ = false;
}

void MetagameClientQueue::ResumeRequests() {
  if (!queue_.empty()) Start(queue_.front());
  // Start runs listeners that may add or drop off-queue requests, which could break a loop over
  // the map itself. The loop uses a copy and skips requests that have lost their owner since.
  std::vector<RequestPtr> off_queue;
  off_queue.reserve(off_queue_.size());
  for (const auto& [identifier, request] : off_queue_) off_queue.push_back(request);
  for (const RequestPtr& request : off_queue) {
    if (request->owned_) Start(request);
  }
}

// Both containers draw identifiers from one counter, so at most one request matches.
void MetagameClientQueue::CancelRequest(int32_t index) {
  if (const auto it = off_queue_.find(index); it != off_queue_.end()) {
    it->second->Cancel();
    return;
  }
  const auto it = std::find_if(queue_.begin(), queue_.end(),
                               [index](const RequestPtr& request) { return request->identifier_ == index; });
  if (it != queue_.end()) (*it)->Cancel();
}

void MetagameClientQueue::Dispose() {
  // Clients and pauses may still hold these requests through their own pointers, so clearing the
  // containers is not enough; the flag makes IsCurrent reject their late answers. The counter goes
  // on, so identifiers are not reused afterwards.
  for (const RequestPtr& request : queue_) request->owned_ = false;
  for (const auto& [identifier, request] : off_queue_) request->owned_ = false;
  queue_.clear();
  off_queue_.clear();
  abort_callback_ = nullptr;
}

}  // namespace core
