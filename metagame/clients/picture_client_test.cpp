// The picture client over a held HTTP client: the URL and token rules, the
// cache, the view's life, and every failure ending in the placeholder.

#include "metagame/clients/picture_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "metagame/clients/log_capture_test_support.h"
#include "platform/engine/world.h"
#include "platform/net/held_http_client_test_support.h"
#include "platform/ui/image_test_support.h"

namespace metagame {
namespace {

constexpr const char* kBase = "https://pics.example/u/7.png";
// This is kBase plus the size query, as PictureKey builds it. The tests use it as the cache key
// and, where no token is added, as the URL expected to be sent.
constexpr const char* kKey = "https://pics.example/u/7.png?height=128&width=128";

class PictureClientTest : public ::testing::Test {
 protected:
  PictureClientTest() { net::PollEveryFrame(world_, http_); }

  // Each client gets its own wrapper, while http_, routines_ and cache_ are shared, so clients
  // made in one test see the same held requests and cached pictures.
  std::shared_ptr<PictureClient> MakeClient(const std::string& token, PictureClientSettings settings = {},
                                            native::ISocialLoginSdk* sdk = nullptr) {
    return std::make_shared<PictureClient>(std::make_shared<core::HttpClientWrapper>(routines_, http_), cache_,
                                           ui::Sprite::Named("coach"), ui::Sprite::Named("placeholder"), token, sdk,
                                           std::move(settings));
  }
  // The sprites handed to the callback collect in got_ in order of arrival. The result is the
  // request id, or 0 when the answer came inside the call.
  int32_t Get(PictureClient& client, const std::string& base, engine::Weak<engine::GameObject> view = nullptr,
              int32_t timeout = 0) {
    return client.GetPicture(
        base, view, [this](const ui::Sprite& sprite) { got_.push_back(sprite); }, timeout);
  }
  // Answers the oldest held request, then lets the frame loop deliver it.
  void Respond(int32_t status, const std::vector<uint8_t>& body) {
    http_->Respond(status, body);
    world_.RunFrame(0.016f);
  }

  // Member order matters: routines_ takes world_, so world_ has to be built before it and
  // destroyed after it.
  engine::World world_;
  core::CoroutineWrapper routines_{world_, "routines"};
  std::shared_ptr<net_testing::HeldHttpClient> http_ = std::make_shared<net_testing::HeldHttpClient>();
  PictureCache cache_;
  std::vector<ui::Sprite> got_;
};

TEST_F(PictureClientTest, AnEmptyBaseAnswersThePlaceholderAtOnceAndACachedUrlItsSprite) {
  auto client = MakeClient("");
  // No frame runs before got_ is checked, so the placeholder must have arrived inside the call.
  EXPECT_EQ(Get(*client, ""), 0);
  ASSERT_EQ(got_.size(), 1u);
  EXPECT_EQ(got_[0].name, "placeholder");
  EXPECT_EQ(http_->sent, 0);

  // The entry is stored under kKey because lookups add the size query to the base URL. Stored
  // under kBase it would not be found, and the next ask would start a download.
  cache_.UpdateCache(kKey, ui::Sprite::Named("cached"));
  EXPECT_EQ(Get(*client, kBase), 0);
  EXPECT_EQ(got_.back().name, "cached");
  EXPECT_EQ(http_->sent, 0);
  EXPECT_EQ(client->GetCachedPicture(kBase)->name, "cached");
  EXPECT_FALSE(client->GetCachedPicture("https://pics.example/other").has_value());
  EXPECT_EQ(client->GetCachedPictureOrPlaceholder("https://pics.example/other").name, "placeholder");
  EXPECT_EQ(client->GetCoachSprite().name, "coach");
}

TEST_F(PictureClientTest, ADownloadedPictureBecomesACentredSpriteCachedByItsUrl) {
  auto client = MakeClient("");
  int notified = 0;
  auto observer = core::MakeCacheObserver<IPictureCacheReadonly>([&](const IPictureCacheReadonly&) { ++notified; });
  // The count is never reset, so the 1 expected at the end covers registration, request and answer
  // together: caching the picture must be the single notification.
  cache_.AddCacheObserverCallback(observer, true);
  const int32_t id = Get(*client, kBase, nullptr, 2);
  EXPECT_GT(id, 0);
  ASSERT_EQ(http_->held.size(), 1u);
  EXPECT_EQ(http_->held[0].request.url, kKey);
  EXPECT_EQ(http_->held[0].request.timeout_s, 2);
  EXPECT_TRUE(got_.empty());
  Respond(200, ui_testing::EncodePng(64, 48));
  ASSERT_EQ(got_.size(), 1u);
  // The texture is named after the key and has the decoded size, 64 x 48, not the 128 x 128 asked
  // for in the URL.
  EXPECT_EQ(got_[0].texture, (ui::Texture{kKey, 64, 48}));
  EXPECT_EQ(got_[0].size, engine::Vector2(64.0f, 48.0f));
  EXPECT_EQ(got_[0].pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(got_[0].pixels_per_unit, 100.0f);
  EXPECT_EQ(cache_.GetPicture(kKey), got_[0]);
  EXPECT_EQ(notified, 1);
}

TEST_F(PictureClientTest, TheTokenGoesOnlyToAllowedHttpsHostsAndNeverIntoTheKey) {
  // The capitals are deliberate: the rows below use the host in lower case, so they match only if
  // case is ignored.
  const PictureClientSettings allowed{{"Pics.Example"}};
  struct Case {
    const char* name;
    std::string server_token;
    std::optional<std::string> sdk_token;
    std::string base;
    PictureClientSettings settings;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"no token at all", "", std::nullopt, kBase, allowed, kKey},
      {"hosts allowed by default: none", "tok", std::nullopt, kBase, {}, kKey},
      {"allowed https host", "tok", std::nullopt, kBase, allowed, std::string(kKey) + "&access_token=tok"},
      {"host with port, scheme in capitals", "tok", std::nullopt, "HTTPS://pics.example:8443/a", allowed,
       "HTTPS://pics.example:8443/a?height=128&width=128&access_token=tok"},
      {"plain http", "tok", std::nullopt, "http://pics.example/a", allowed,
       "http://pics.example/a?height=128&width=128"},
      {"other host", "tok", std::nullopt, "https://evil.test/a", allowed, "https://evil.test/a?height=128&width=128"},
      {"user information", "tok", std::nullopt, "https://pics.example@evil.test/a", allowed,
       "https://pics.example@evil.test/a?height=128&width=128"},
      {"suffix of the host", "tok", std::nullopt, "https://pics.example.evil.test/a", allowed,
       "https://pics.example.evil.test/a?height=128&width=128"},
      {"the social token wins, encoded", "tok", "a b&c=", kBase, allowed,
       std::string(kKey) + "&access_token=a%20b%26c%3D"},
  };
  for (const Case& c : cases) {
    native::DesktopSocialLoginSdk sdk;
    // Rows without a social token still pass an SDK, one that holds no token, so their "tok" shows
    // the fall back to the server's token and not just the handling of a null SDK.
    if (c.sdk_token) sdk.token = native::SocialAccessToken{*c.sdk_token, "user"};
    auto client = MakeClient(c.server_token, c.settings, &sdk);
    EXPECT_EQ(client->DownloadUrl(c.base), c.url) << c.name;
  }

  // The capture covers one download that succeeds and one that ends in 404, so the log lines of
  // both paths are searched for the token. The host is allowed here, so the token really is part
  // of the URLs requested.
  testing::LogCapture logs;
  auto client = MakeClient("secret-token", allowed);
  Get(*client, kBase);
  Respond(200, ui_testing::EncodeJpeg(8, 8));
  EXPECT_TRUE(cache_.HasPicture(kKey));
  EXPECT_EQ(got_.at(0).texture.name, kKey);
  Get(*client, "https://pics.example/missing");
  Respond(404, {});
  EXPECT_EQ(logs.All().find("secret-token"), std::string::npos) << logs.All();
}

TEST_F(PictureClientTest, APictureWhoseViewWasDestroyedIsNeitherCachedNorDelivered) {
  auto client = MakeClient("");
  engine::GameObject* view = world_.CreateGameObject("avatar");
  engine::GameObject* kept = world_.CreateGameObject("kept");
  // Requests are answered oldest first, so the first answer below belongs to the destroyed view
  // and the second to the one kept.
  Get(*client, kBase, view);
  Get(*client, "https://pics.example/kept", kept);
  world_.Destroy(view);
  world_.RunFrame(0.016f);
  Respond(200, ui_testing::EncodePng(8, 8));
  Respond(200, ui_testing::EncodePng(8, 8));
  EXPECT_FALSE(cache_.HasPicture(kKey));
  ASSERT_EQ(got_.size(), 1u);
  // The sprite carries its key as its name, which proves that the single delivery came from the
  // second request.
  EXPECT_EQ(got_[0].name, "https://pics.example/kept?height=128&width=128");
}

TEST_F(PictureClientTest, EveryFailureIsLoggedWithTheBaseUrlAndAnswersThePlaceholder) {
  // A valid PNG is padded to one byte over the limit, 1048577 bytes for 1 MiB, so its length is
  // the reason for refusal and not its content.
  std::vector<uint8_t> too_long = ui_testing::EncodePng(8, 8);
  too_long.resize(PictureClient::kMaxPictureBytes + 1);
  struct Case {
    const char* name;
    int32_t status;
    std::vector<uint8_t> body;
    const char* error_part;
  };
  // The damaged body has the full PNG signature, so it is taken for a PNG and fails in decoding,
  // unlike the HTML text, which is recognised as no picture. The 1025 x 2 picture is one pixel
  // over in width alone.
  const std::vector<Case> cases = {
      {"not found", 404, {}, "Error: HTTP/1.1 404"},
      {"not a picture", 200, {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
      {"damaged", 200, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}, "Error: PNG"},
      {"too wide", 200, ui_testing::EncodePng(1025, 2), "exceeds 1024 x 1024"},
      {"body above 1 MiB", 200, too_long, "bytes exceeds"},
  };
  auto client = MakeClient("tok", {{"pics.example"}});
  for (const Case& c : cases) {
    // Logs and sprites start afresh for each row, so an earlier row cannot satisfy a later check.
    // All rows can ask for the same URL because a failure caches nothing; a cached sprite would be
    // answered without a request.
    testing::LogCapture logs;
    got_.clear();
    Get(*client, kBase);
    Respond(c.status, c.body);
    ASSERT_EQ(got_.size(), 1u) << c.name;
    EXPECT_EQ(got_[0].name, "placeholder") << c.name;
    EXPECT_FALSE(cache_.HasPicture(kKey)) << c.name;
    const std::string all = logs.All();
    EXPECT_NE(all.find("Failed to fetch player picture using the provided URL. Error: "), std::string::npos) << all;
    EXPECT_NE(all.find(c.error_part), std::string::npos) << c.name << ": " << all;
    EXPECT_NE(all.find(std::string(". URL: ") + kBase), std::string::npos) << all;
    // Both the key and the download URL contain "height=", so its absence shows that neither of
    // them was logged.
    EXPECT_EQ(all.find("height="), std::string::npos) << all;
  }
}

TEST_F(PictureClientTest, TwoAsksBeforeTheAnswerBothDownloadAndTheLaterAnswerIsKept) {
  auto client = MakeClient("");
  Get(*client, kBase);
  Get(*client, kBase);
  // The first download has cached nothing yet when the second ask comes, and asks for the same URL
  // are not merged.
  EXPECT_EQ(http_->sent, 2);
  Respond(200, ui_testing::EncodePng(10, 10));
  Respond(200, ui_testing::EncodePng(20, 20));
  ASSERT_EQ(got_.size(), 2u);
  // The two answers differ in size to tell them apart: width 20 means the second replaced the
  // first.
  EXPECT_EQ(cache_.GetPicture(kKey).texture.width, 20);
}

TEST_F(PictureClientTest, ACancelledRequestOrADestroyedClientCallsNobody) {
  auto client = MakeClient("");
  core::RequestCanceler canceler;
  canceler.Add(client, Get(*client, kBase));
  canceler.CancelRequests();
  Respond(200, ui_testing::EncodePng(8, 8));
  Get(*client, kBase);
  client.reset();
  // The test leaves open whether a destroyed client's request is still held. If it is, answering
  // it must still reach nobody.
  if (!http_->held.empty()) Respond(200, ui_testing::EncodePng(8, 8));
  EXPECT_TRUE(got_.empty());
  EXPECT_FALSE(cache_.HasPicture(kKey));
}

}  // namespace
}  // namespace metagame
