/*
 * Walks the recorded requests in order and hands each stored index to its client, provided the
 * weak reference can still be locked.
 */
#include "core/connection/request_canceler.h"

namespace core {

void CancelableRequest::Cancel() const {
  if (auto client = client_.lock()) client->CancelRequest(request_index_);
}

void RequestCanceler::Add(std::weak_ptr<ICancelableClient> client, int32_t request_index) {
  requests_.emplace_back(std::move(client), request_index);
}

void RequestCanceler::CancelRequests() const {
  for (const CancelableRequest& request : requests_) request.Cancel();
}

}  // namespace core
