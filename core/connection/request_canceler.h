#pragma once

// Cancellation of the requests one screen started through any cancelable
// client: the screen records each request in its RequestCanceler and cancels
// them all at once when it goes away. A cancelled request still completes,
// but its callbacks no longer run. Clients are held weakly, so a canceler
// that outlives a client does nothing for it. Frame-loop only.

#include <cstdint>
#include <memory>
#include <vector>

namespace core {

class ICancelableClient {
 public:
  virtual ~ICancelableClient() = default;
  // Drops the callbacks of one of the client's requests; unknown indexes are ignored.
  virtual void CancelRequest(int32_t request_index) = 0;
};

class CancelableRequest {
 public:
  CancelableRequest(std::weak_ptr<ICancelableClient> client, int32_t request_index)
      : client_(std::move(client)), request_index_(request_index) {}

  // Tells the client to cancel the request, when the client still exists.
  void Cancel() const;
  int32_t RequestIndex() const { return request_index_; }

 private:
  std::weak_ptr<ICancelableClient> client_;
  int32_t request_index_;
};

class RequestCanceler {
 public:
  void Add(std::weak_ptr<ICancelableClient> client, int32_t request_index);
  // Cancels every recorded request in the order added. The list stays, so a second call cancels the
  // same requests again (clients ignore indexes they no longer know).
  void CancelRequests() const;
  size_t Count() const { return requests_.size(); }

 private:
  std::vector<CancelableRequest> requests_;
};

}  // namespace core
