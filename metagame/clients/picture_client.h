#pragma once

// PictureClient downloads players' avatar pictures at 128 x 128, turns them
// into sprites kept in the login's picture cache, and hands out the
// placeholder and coach avatars. GetPicture answers inside the call (and
// returns 0) for an empty base URL (the placeholder) and for a picture
// already cached (its sprite); otherwise it starts a download and returns its
// request id. The answer reaches `callback` on the frame loop: the sprite of
// the decoded picture (cached under its URL first, which notifies the cache's
// observers), or the placeholder after any failure (logged with the base URL
// only). When the `view` given has been destroyed by the answer, nothing is
// cached and nobody is called. A cancelled request or a destroyed client
// calls nobody.
//
// The access token, a credential, is sent only to HTTPS URLs whose host the
// settings name (none by default), is percent-encoded, and never enters the
// cache key, a texture name or a log line. Pictures come from outside, so a
// body above 1 MiB or a picture above 1024 x 1024 is refused like a download
// error. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/http_client_wrapper.h"
#include "metagame/caches/friends_cache.h"
#include "metagame/clients/client_life.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/native/social_login_sdk.h"
#include "platform/ui/assets.h"
#include "platform/ui/image_decoder.h"

namespace metagame {

struct PictureClientSettings {
  // Hosts (exact, without case) whose HTTPS picture URLs may carry the access token.
  std::vector<std::string> AccessTokenHosts;
};

class IPictureClient {
 public:
  using Callback = std::function<void(const ui::Sprite& sprite)>;
  virtual ~IPictureClient() = default;
  virtual ui::Sprite GetCoachSprite() const = 0;
  virtual std::optional<ui::Sprite> GetCachedPicture(const std::string& baseUrl) const = 0;
  virtual ui::Sprite GetCachedPictureOrPlaceholder(const std::string& baseUrl) const = 0;
  // `requestTimeout` in seconds, 0: the HTTP wrapper's default.
  virtual int32_t GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject> view, Callback callback,
                             int32_t requestTimeout) = 0;
  virtual ui::Sprite GetPlaceholderPicture() const = 0;
};

class PictureClient final : public IPictureClient, public core::ICancelableClient {
 public:
  static constexpr int32_t kPictureHeight = 128;
  static constexpr int32_t kPictureWidth = 128;
  // The most the HTTP wrapper given to a picture client should accept; larger bodies are refused here too.
  static constexpr int64_t kMaxPictureBytes = ui::ImageLimits::kDefaultMaxBytes;

  // The token is the social SDK's current one when it has one, else `accessToken` (the
  // server-sent "pictureAccessToken"); `socialSdk` may be null. REQUIRES: httpClient != nullptr;
  // pictureCache outlives the client.
  PictureClient(std::shared_ptr<core::HttpClientWrapper> httpClient, PictureCache& pictureCache, ui::Sprite coachAvatar,
                ui::Sprite avatarPlaceholder, const std::string& accessToken,
                native::ISocialLoginSdk* socialSdk = nullptr, PictureClientSettings settings = {});

  ui::Sprite GetCoachSprite() const override { return _coachAvatar; }
  std::optional<ui::Sprite> GetCachedPicture(const std::string& baseUrl) const override;
  ui::Sprite GetCachedPictureOrPlaceholder(const std::string& baseUrl) const override;
  int32_t GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject> view, Callback callback,
                     int32_t requestTimeout) override;
  ui::Sprite GetPlaceholderPicture() const override { return _avatarPlaceholder; }
  void CancelRequest(int32_t request) override { _httpClient->CancelRequest(request); }

  // "<baseUrl>?height=128&width=128": the cache key, without the token.
  static std::string PictureKey(const std::string& baseUrl);
  // The URL downloaded: the key, with "&access_token=" and the token when the host may have it.
  std::string DownloadUrl(const std::string& baseUrl) const;
  // An "https://" URL whose host (without port, case ignored) is one of `hosts`; a URL carrying
  // user information ("user@host") never is.
  static bool HostAllowed(const std::string& url, const std::vector<std::string>& hosts);

 private:
  void Deliver(const std::string& baseUrl, const std::string& key, const std::vector<uint8_t>& body,
               const Callback& callback);
  void Fail(const std::string& baseUrl, const std::string& error, const Callback& callback) const;

  // Fixed after construction.
  const std::shared_ptr<core::HttpClientWrapper> _httpClient;
  PictureCache& _pictureCache;
  const ui::Sprite _coachAvatar;
  const ui::Sprite _avatarPlaceholder;
  const std::string _accessToken;
  const PictureClientSettings settings_;
  ClientLife life_;
};

}  // namespace metagame
