/*
 * Fetches player pictures by URL and turns them into sprites, keeping them in a shared cache.
 * GetPicture answers from the cache when it can; otherwise it downloads, and Deliver decodes,
 * stores and hands over the sprite. Failures end in Fail, which hands over the placeholder, so a
 * caller has something to show. The cache key is the URL with its size but without the access
 * token, which is added for the download alone.
 */
#include "metagame/clients/picture_client.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <span>
#include <utility>

#include "core/logging/logger.h"
#include "platform/encoding/percent_encoding.h"

namespace metagame {
namespace {

// The unsigned char parameter matters: passing a negative char to tolower is undefined behaviour.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A non-empty token from the social SDK wins over the one passed in. This runs once, in the
// constructor, so a token the SDK obtains later is not picked up.
std::string ChooseToken(const std::string& accessToken, native::ISocialLoginSdk* socialSdk) {
  if (socialSdk != nullptr) {
    if (auto token = socialSdk->CurrentAccessToken(); token && !token->token.empty()) return token->token;
  }
  return accessToken;
}

}  // namespace

PictureClient::PictureClient(std::shared_ptr<core::HttpClientWrapper> httpClient, PictureCache& pictureCache,
                             ui::Sprite coachAvatar, ui::Sprite avatarPlaceholder, const std::string& accessToken,
                             native::ISocialLoginSdk* socialSdk, PictureClientSettings settings)
    : _httpClient(std::move(httpClient)),
      _pictureCache(pictureCache),
      _coachAvatar(std::move(coachAvatar)),
      _avatarPlaceholder(std::move(avatarPlaceholder)),
      _accessToken(ChooseToken(accessToken, socialSdk)),
      settings_(std::move(settings)) {
  assert(_httpClient != nullptr);
}

// Lookup and storage must both use this key, or a stored picture would never be found again.
std::string PictureClient::PictureKey(const std::string& baseUrl) {
  return baseUrl + "?height=" + std::to_string(kPictureHeight) + "&width=" + std::to_string(kPictureWidth);
}

// Accepts a URL only if it uses https and its host equals a listed one, ignoring case. The port is
// ignored, so "Host:443" is compared as "host". A subdomain of a listed host does not match, and
// an empty list allows nothing.
bool PictureClient::HostAllowed(const std::string& url, const std::vector<std::string>& hosts) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return false;
  const size_t start = kScheme.size();
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // With an '@', the text before it is user information: "host:x@other" would be read as "host" by
  // the colon split below, though the request would go to "other".
  if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return false;
  const size_t colon = authority.find(':');
  const std::string host = Lower(authority.substr(0, colon));
  if (host.empty()) return false;
  return std::any_of(hosts.begin(), hosts.end(),
                     [&host](const std::string& allowed) { return Lower(allowed) == host; });
}

std::string PictureClient::DownloadUrl(const std::string& baseUrl) const {
  std::string url = PictureKey(baseUrl);
  if (!_accessToken.empty() && HostAllowed(baseUrl, settings_.AccessTokenHosts)) {
    // Encoding keeps characters such as '&' or '+' in the token from being read as part of the
    // query syntax.
    url += "&access_token=" + encoding::PercentEncode(_accessToken);
  }
  return url;
}

std::optional<ui::Sprite> PictureClient::GetCachedPicture(const std::string& baseUrl) const {
  const std::string key = PictureKey(baseUrl);
  if (!_pictureCache.HasPicture(key)) return std::nullopt;
  return _pictureCache.GetPicture(key);
}

ui::Sprite PictureClient::GetCachedPictureOrPlaceholder(const std::string& baseUrl) const {
  return GetCachedPicture(baseUrl).value_or(_avatarPlaceholder);
}

// An empty URL or a cached picture is answered before this returns, and the result is 0. Otherwise
// the callback runs later and the result is whatever the HTTP client's Request returns.
int32_t PictureClient::GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject> view, Callback callback,
                                  int32_t requestTimeout) {
  if (baseUrl.empty()) {
    if (callback) callback(_avatarPlaceholder);
    return 0;
  }
  const std::string key = PictureKey(baseUrl);
  if (_pictureCache.HasPicture(key)) {
    if (callback) callback(_pictureCache.GetPicture(key));
    return 0;
  }
  // Tells a caller that never had a view from one whose view has since gone. The first still gets
  // its picture; for the second, the downloaded body is dropped without being decoded or cached.
  const bool has_view = view.Get() != nullptr;
  return _httpClient->Request(
      DownloadUrl(baseUrl),
      life_.Guard([this, baseUrl, key, view, has_view, callback](const std::vector<uint8_t>& body) {
        if (has_view && !view) return;
        Deliver(baseUrl, key, body, callback);
      }),
      life_.Guard([this, baseUrl, callback](const std::string& error) { Fail(baseUrl, error, callback); }),
      requestTimeout);
}

void PictureClient::Deliver(const std::string& baseUrl, const std::string& key, const std::vector<uint8_t>& body,
                            const Callback& callback) {
  ui::Texture texture{key, kPictureWidth, kPictureHeight};
  std::string error;
  // Decoding comes before caching, so a body that is not a readable image is never stored and a
  // later request downloads it again.
  if (!ui::LoadImage(texture, std::span<const uint8_t>(body), {}, &error)) {
    Fail(baseUrl, error, callback);
    return;
  }
  ui::Sprite sprite = ui::CreateSprite(texture, {0.5f, 0.5f}, 100.0f);
  // Stored before the callback runs, so a callback that asks for the same URL finds it in the
  // cache.
  _pictureCache.UpdateCache(key, sprite);
  if (callback) callback(sprite);
}

void PictureClient::Fail(const std::string& baseUrl, const std::string& error, const Callback& callback) const {
  // The base URL only: the downloaded one may carry the token.
  core::Logger::LogError("Failed to fetch player picture using the provided URL. Error: {error}. URL: {url}", error,
                         baseUrl);
  if (callback) callback(_avatarPlaceholder);
}

}  // namespace metagame
