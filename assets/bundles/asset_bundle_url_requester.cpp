/*
 * Finds the storage URL with one HEAD request and hands the checked result to the callers waiting
 * for it. Construction and address changes both pass through ChangeFileUrl, which sends the
 * request; OnAnswer then ends in RecordUrl or RecordFailure, which empty the waiting lists.
 * GetBundlesStorageUrl reads bundles_url_ and has_errored_ to choose between answering at once,
 * queueing, and queueing with a new request. Nothing here locks, so calls and HTTP answers must
 * come on the same thread.
 */
#include "assets/bundles/asset_bundle_url_requester.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "core/config/build_settings.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a
  // signed char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "scheme://authority" of an absolute URL, lower-cased; empty when it is not one or holds user info,
// white space or control characters.
std::string OriginOf(const std::string& url) {
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return {};
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string::npos || scheme_end == 0) return {};
  const size_t authority_end = url.find_first_of("/?#", scheme_end + 3);
  const std::string authority = url.substr(scheme_end + 3, authority_end - (scheme_end + 3));
  if (authority.empty() || authority.find('@') != std::string::npos) return {};
  return Lower(url.substr(0, scheme_end + 3) + authority);
}

struct RequesterHolder {
  std::unique_ptr<AssetBundleUrlRequester> requester;
};

}  // namespace

std::string AssetBundleUrlRequesterSettings::DefaultStorageOrigin() { return OriginOf(DP_CONTENT_DELIVERY_HOST); }

AssetBundleUrlRequester& AssetBundleUrlRequester::GetInstance(engine::World& world, const std::string& redirect_address,
                                                              std::shared_ptr<net::IHttpClient> http,
                                                              AssetBundleUrlRequesterSettings settings) {
  // The holder lets the per-world slot exist before the requester, which can only be built once
  // its arguments are at hand.
  RequesterHolder& holder = world.PerWorld<RequesterHolder>();
  if (!holder.requester) {
    holder.requester =
        std::make_unique<AssetBundleUrlRequester>(redirect_address, std::move(http), std::move(settings));
  }
  return *holder.requester;
}

AssetBundleUrlRequester::AssetBundleUrlRequester(std::string redirect_address, std::shared_ptr<net::IHttpClient> http,
                                                 AssetBundleUrlRequesterSettings settings)
    : http_(std::move(http)), settings_(std::move(settings)) {
  assert(http_);
  // self_ already exists here, since member initializers run before the constructor body; the
  // request sent by this call needs it.
  ChangeFileUrl(std::move(redirect_address));
}

AssetBundleUrlRequester::~AssetBundleUrlRequester() {
  if (transfer_id_ != 0) http_->Cancel(transfer_id_);
}

bool AssetBundleUrlRequester::IsAllowedStorageUrl(const std::string& url) const {
  const std::string origin = OriginOf(url);
  // Must precede the list test: an allowed entry that is itself empty would otherwise match a
  // malformed URL.
  if (origin.empty()) return false;
  // Entries are lower-cased but not parsed, so one with a trailing slash or a path matches
  // nothing.
  const bool listed = std::any_of(settings_.AllowedStorageOrigins.begin(), settings_.AllowedStorageOrigins.end(),
                                  [&origin](const std::string& allowed) { return Lower(allowed) == origin; });
  if (!listed) return false;
  if (origin.starts_with("https://")) return true;
  // Plain http only for a listed loopback origin: a test's server, never the network.
  return origin.starts_with("http://127.0.0.1:") || origin == "http://127.0.0.1";
}

void AssetBundleUrlRequester::ChangeFileUrl(std::string redirect_address) {
  file_url_ = std::move(redirect_address);
  // Cleared so that callers arriving before the new answer queue instead of getting the old
  // address's URL. Callers already waiting stay queued and get the new request's answer.
  bundles_url_.clear();
  RequestAssetBundleStorageUrl();
}

void AssetBundleUrlRequester::RequestAssetBundleStorageUrl() {
  if (transfer_id_ != 0) http_->Cancel(std::exchange(transfer_id_, 0));
  net::HttpRequest request;
  request.method = net::HttpMethod::kHead;
  request.url = file_url_;
  request.timeout_s = settings_.TimeoutSeconds;
  request.connect_timeout_s = settings_.TimeoutSeconds;
  // The request may outlive this object, so the lambda holds a weak pointer to self_, which
  // expires with the requester, and not a bare `this`.
  std::weak_ptr<AssetBundleUrlRequester*> alive = self_;
  transfer_id_ = http_->Send(std::move(request), [alive](const net::HttpResponse& response) {
    if (auto self = alive.lock()) (*self)->OnAnswer(response);
  });
}

void AssetBundleUrlRequester::OnAnswer(const net::HttpResponse& response) {
  // Zeroed before any callback runs, so that a callback which starts a new request does not cancel
  // this finished one.
  transfer_id_ = 0;
  const std::optional<std::string> url = response.Ok() ? response.Header(kHeader) : std::nullopt;
  if (!url || url->empty() || !IsAllowedStorageUrl(*url)) {
    RecordFailure();
    return;
  }
  RecordUrl(*url);
}

void AssetBundleUrlRequester::RecordUrl(const std::string& url) {
  has_errored_ = false;
  bundles_url_ = url;
  // The URL is stored and the list moved out before the loop: a callback may call
  // GetBundlesStorageUrl again and is answered directly, without changing the vector being walked.
  auto callbacks = std::exchange(on_finish_callbacks_, {});
  on_error_callbacks_.clear();
  for (auto& callback : callbacks) callback(url);
}

void AssetBundleUrlRequester::RecordFailure() {
  auto on_errors = std::exchange(on_error_callbacks_, {});
  // Set before the error actions run, so one that calls GetBundlesStorageUrl again starts a new
  // request and waits in the fresh lists.
  has_errored_ = true;
  on_finish_callbacks_.clear();
  if (on_errors.empty()) return;
  const AssetBundleRequestUrlError error(file_url_);
  for (auto& on_error : on_errors) on_error(error);
}

void AssetBundleUrlRequester::GetBundlesStorageUrl(std::function<void(const std::string&)> callback,
                                                   std::function<void(const std::exception&)> on_error) {
  if (!has_errored_ && !bundles_url_.empty()) {
    if (callback) callback(bundles_url_);
    return;
  }
  // Queued before the request is sent, so its answer finds this caller. Clearing has_errored_
  // below makes a second caller only queue, which keeps it to one request.
  SetCallbacks(std::move(callback), std::move(on_error));
  if (has_errored_) {
    has_errored_ = false;
    RequestAssetBundleStorageUrl();
  }
}

void AssetBundleUrlRequester::RetryRequestBundlesUrl() {
  if (!has_errored_) return;
  has_errored_ = false;
  RequestAssetBundleStorageUrl();
}

void AssetBundleUrlRequester::SetCallbacks(std::function<void(const std::string&)> callback,
                                           std::function<void(const std::exception&)> on_error) {
  // The lists grow independently when an action is empty, so equal positions in them need not
  // belong to the same caller.
  if (callback) on_finish_callbacks_.push_back(std::move(callback));
  if (on_error) on_error_callbacks_.push_back(std::move(on_error));
}

// Leaves a running request alone; its answer still updates the stored URL or the error flag.
void AssetBundleUrlRequester::Reset() {
  on_finish_callbacks_.clear();
  on_error_callbacks_.clear();
}

}  // namespace assets
