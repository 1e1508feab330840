/*
 * Runs one bundle request as a small state machine that leaves kInProgress only through Finish.
 * SendWebRequest picks the source: a cached key is read on a later frame and falls back to
 * StartDownload if it does not open, any other key is downloaded at once. OnResponse filters the
 * reply and stores it, and both paths open the bytes through Check. Posted tasks and the HTTP
 * callback hold weak pointers, so a request dropped by its owner simply never completes. A
 * non-zero transfer_id_ marks a running transfer.
 */
#include "platform/net/asset_bundle_web_request.h"

#include <cassert>
#include <utility>

#include "platform/engine/hash128.h"
#include "platform/engine/later_frame.h"
#include "platform/engine/world.h"

namespace net {

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::Get(engine::World& world,
                                                                  std::shared_ptr<IHttpClient> http, std::string url,
                                                                  engine::CachedAssetBundle key, uint32_t crc,
                                                                  uint64_t expected_size) {
  assert(http);
  // The constructor is private, out of reach of make_shared. Shared ownership is required because
  // the methods rely on weak_from_this.
  return std::shared_ptr<AssetBundleWebRequest>(
      new AssetBundleWebRequest(world, std::move(http), std::move(url), std::move(key), crc, expected_size));
}

AssetBundleWebRequest::AssetBundleWebRequest(engine::World& world, std::shared_ptr<IHttpClient> http, std::string url,
                                             engine::CachedAssetBundle key, uint32_t crc, uint64_t expected_size)
    : world_(world),
      http_(std::move(http)),
      url_(std::move(url)),
      key_(std::move(key)),
      crc_(crc),
      expected_size_(expected_size) {}

AssetBundleWebRequest::~AssetBundleWebRequest() {
  // The callback's weak pointer has already expired here, so cancelling only stops the transfer.
  if (transfer_id_ != 0) http_->Cancel(transfer_id_);
}

void AssetBundleWebRequest::SendWebRequest() {
  if (sent_) return;
  sent_ = true;
  engine::BundleCache& cache = engine::BundleCache::Of(world_);
  if (!cache.IsVersionCached(key_)) {
    StartDownload();
    return;
  }
  std::weak_ptr<AssetBundleWebRequest> weak = weak_from_this();
  engine::PostToLaterFrame(world_, [weak] {
    auto self = weak.lock();
    // Abort may have been called between the post and this frame; its own posted task then
    // finishes the request.
    if (!self || self->IsDone() || self->aborting_) return;
    engine::BundleCache& held = engine::BundleCache::Of(self->world_);
    if (std::optional<std::vector<uint8_t>> bytes = held.Read(self->key_)) {
      if (self->Check(std::move(*bytes)).empty()) {
        self->from_cache_ = true;
        self->Finish(WebRequestResult::kSuccess, {});
        return;
      }
    }
    // A cached copy that no longer opens is dropped and fetched again.
    held.Remove(self->key_);
    self->StartDownload();
  });
}

void AssetBundleWebRequest::StartDownload() {
  HttpRequest request;
  request.method = HttpMethod::kGet;
  request.url = url_;
  request.timeout_s = kDefaultTimeoutS;
  // The expected size doubles as the limit, so a longer body need not be received in full.
  request.max_response_bytes = expected_size_ > 0 ? static_cast<int64_t>(expected_size_) : kDefaultMaxBytes;
  std::weak_ptr<AssetBundleWebRequest> weak = weak_from_this();
  transfer_id_ = http_->Send(std::move(request), [weak](const HttpResponse& response) {
    if (auto self = weak.lock()) self->OnResponse(response);
  });
}

void AssetBundleWebRequest::OnResponse(const HttpResponse& response) {
  // Cleared first, so that DownloadedBytes reads done_bytes_ and neither Abort nor the destructor
  // cancels a finished transfer.
  transfer_id_ = 0;
  if (IsDone() || aborting_) return;
  response_code_ = response.status;
  done_bytes_ = response.body.size();
  // Tested before the status, since a failed transfer may have no meaningful one.
  if (response.error != HttpError::kNone) {
    Finish(WebRequestResult::kConnectionError, response.ErrorText());
    return;
  }
  if (!response.Ok()) {
    Finish(WebRequestResult::kProtocolError, response.ErrorText());
    return;
  }
  std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
  if (expected_size_ > 0 && bytes.size() != expected_size_) {
    Finish(WebRequestResult::kDataProcessingError, "Downloaded bundle is " + std::to_string(bytes.size()) +
                                                       " bytes, expected " + std::to_string(expected_size_));
    return;
  }
  // An invalid hash in the key skips this comparison.
  if (key_.hash.IsValid() && engine::Hash128::Md5Of(bytes.data(), bytes.size()) != key_.hash) {
    Finish(WebRequestResult::kDataProcessingError, "Downloaded bundle does not match its hash");
    return;
  }
  // Stored only once it opens: the check must pass before anything reaches the cache.
  const std::vector<uint8_t> copy = bytes;
  if (std::string reason = Check(std::move(bytes)); !reason.empty()) {
    Finish(WebRequestResult::kDataProcessingError, "Downloaded bundle is refused: " + reason);
    return;
  }
  engine::BundleCache::Of(world_).Store(key_, copy);
  Finish(WebRequestResult::kSuccess, {});
}

// Consumes the bytes, which is why OnResponse keeps a copy for the cache. bundle_ and done_bytes_
// change only when the bundle opens, so a refused cached copy leaves no trace before the download.
std::string AssetBundleWebRequest::Check(std::vector<uint8_t> bytes) {
  const size_t size = bytes.size();
  engine::OpenedAssetBundle opened = engine::AssetBundle::Open(std::move(bytes), crc_);
  if (!opened) return opened.Error();
  bundle_ = *std::move(opened);
  done_bytes_ = size;
  return {};
}

void AssetBundleWebRequest::Abort() {
  if (IsDone() || !sent_ || aborting_) return;
  // The result stays kInProgress until the posted task runs. Meanwhile this flag makes OnResponse
  // and the cache read return early, so Finish is not reached twice.
  aborting_ = true;
  if (transfer_id_ != 0) {
    // The count is saved before the id is given up, because DownloadedBytes falls back to
    // done_bytes_ once the id is 0.
    done_bytes_ = static_cast<uint64_t>(http_->BytesReceived(transfer_id_));
    http_->Cancel(std::exchange(transfer_id_, 0));
  }
  std::weak_ptr<AssetBundleWebRequest> weak = weak_from_this();
  engine::PostToLaterFrame(world_, [weak] {
    if (auto self = weak.lock()) self->Finish(WebRequestResult::kConnectionError, "Request aborted");
  });
}

void AssetBundleWebRequest::Finish(WebRequestResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  if (result != WebRequestResult::kSuccess) bundle_ = nullptr;
  // The list is emptied before the calls, and result_ is already set. A completion that adds
  // another one therefore posts it to a later frame instead of growing the list being walked.
  for (auto& completion : std::exchange(completions_, {})) completion(*this);
}

void AssetBundleWebRequest::AddCompletion(std::function<void(AssetBundleWebRequest&)> completion) {
  if (!completion) return;
  if (!IsDone()) {
    completions_.push_back(std::move(completion));
    return;
  }
  // A late completion is posted too, so it never runs inside AddCompletion. It is dropped if the
  // request is gone by then.
  std::weak_ptr<AssetBundleWebRequest> weak = weak_from_this();
  engine::PostToLaterFrame(world_, [weak, completion = std::move(completion)] {
    if (auto self = weak.lock()) completion(*self);
  });
}

uint64_t AssetBundleWebRequest::DownloadedBytes() const {
  if (transfer_id_ != 0) return static_cast<uint64_t>(http_->BytesReceived(transfer_id_));
  return done_bytes_;
}

float AssetBundleWebRequest::DownloadProgress() const {
  if (IsDone()) return 1.0f;
  if (expected_size_ == 0) return 0.0f;
  // With 300 of 1200 expected bytes received this gives 0.25.
  return static_cast<float>(DownloadedBytes()) / static_cast<float>(expected_size_);
}

}  // namespace net
