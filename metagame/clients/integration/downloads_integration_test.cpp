// The picture and replay clients against a loopback HTTP server over the
// real HTTP client: a PNG and a JPEG become cached sprites, a replay written
// by the serializer parses back, and a damaged picture or replay ends in the
// placeholder or the localized version text.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/defines.h"
#include "core/coroutine_wrapper.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/replay_client.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"
#include "platform/ui/image_test_support.h"

namespace metagame {
namespace {

// Each frame waits at most 10 ms for I/O: 3000 frames bound a test at 30 s.
constexpr int kMaxFrames = 3000;
// Written into the served replay and also passed to GetReplay, so the hash in the file equals the
// one the caller asks with.
constexpr const char* kHash = "hash-7";

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Carries this build's own gameplay and replay versions, so the intact file is one the running
// client can read. The match id is the value the test looks for after parsing.
std::vector<uint8_t> ReplayFile() {
  gameplay_data::BasicMatchData data;
  data.matchId = "match-42";
  data.matchType = "friendlyMatch";
  return networking::ReplaySerializer::Serialize(networking::Replay(
      core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), kHash, std::move(data),
      networking::GameplayRemoteConfig(2.5f, 0.02f, 1.5f, 0.75f, 0.125f, 0.625f), {}, {}));
}

// Returns the key as the text, so a test can expect a localization key and not depend on any
// translation.
class KeyLocalization final : public IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

class DownloadsIntegrationTest : public ::testing::Test {
 protected:
  DownloadsIntegrationTest()
      : server_([](httplib::Server& s) {
          // The handler runs after serve() has returned, so it captures `body` by value. Pictures
          // and replays alike go out as plain octet-stream, so the content type tells the client
          // nothing about the format.
          const auto serve = [&s](const std::string& path, std::string body) {
            s.Get(path, [body](const httplib::Request&, httplib::Response& res) {
              res.set_content(body, "application/octet-stream");
            });
          };
          serve("/a.png", Text(ui_testing::EncodePng(128, 128)));
          serve("/b.jpg", Text(ui_testing::EncodeJpeg(96, 64)));
          // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 60 bytes still announce
          // a 128x128 picture while the pixel data breaks off.
          serve("/damaged.png", Text(ui_testing::EncodePng(128, 128)).substr(0, 60));
          serve("/m.vrp", Text(ReplayFile()));
          serve("/damaged.vrp", Text(ReplayFile()).substr(0, 40));
        }),
        routines_(world_, "routines") {
    net::PollEveryFrame(world_, http_);
  }

  std::shared_ptr<core::HttpClientWrapper> Wrapper(int64_t max_bytes) {
    return std::make_shared<core::HttpClientWrapper>(routines_, http_, max_bytes);
  }
  // Runs the frame before it waits, and skips the wait once `done` holds, so a finished download
  // costs no extra 10 ms. The function returns void because ASSERT_TRUE requires that.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxFrames && !done(); ++i) {
      world_.RunFrame(0.016f);
      if (!done()) http_->PollFor(10);
    }
    ASSERT_TRUE(done());
  }

  // Members are built in this order and destroyed in reverse: routines_ needs world_ to exist
  // first, and the server goes last.
  net_testing::LoopbackHttpServer server_;
  engine::World world_;
  core::CoroutineWrapper routines_;
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
};

TEST_F(DownloadsIntegrationTest, PngAndJpegPicturesBecomeCachedSpritesAndADamagedOneThePlaceholder) {
  PictureCache cache;
  PictureClient client(Wrapper(PictureClient::kMaxPictureBytes), cache, ui::Sprite::Named("coach"),
                       ui::Sprite::Named("placeholder"), "");
  std::vector<ui::Sprite> got;
  // All three requests start before a frame runs, so they may finish in any order.
  for (const char* path : {"/a.png", "/b.jpg", "/damaged.png"}) {
    client.GetPicture(
        server_.Url(path), nullptr, [&](const ui::Sprite& sprite) { got.push_back(sprite); }, 5);
  }
  RunUntil([&] { return got.size() == 3; });
  // Sorting makes the indexes below fixed: the names starting with "http" come before
  // "placeholder", and a.png before b.jpg.
  std::sort(got.begin(), got.end(), [](const ui::Sprite& a, const ui::Sprite& b) { return a.name < b.name; });
  EXPECT_EQ(got[0].name, server_.Url("/a.png") + "?height=128&width=128");
  EXPECT_EQ(got[0].size, engine::Vector2(128.0f, 128.0f));
  EXPECT_EQ(got[1].name, server_.Url("/b.jpg") + "?height=128&width=128");
  // The name carries the requested 128x128, yet the sprite keeps the 96x64 of the served JPEG.
  EXPECT_EQ(got[1].size, engine::Vector2(96.0f, 64.0f));
  EXPECT_EQ(got[2].name, "placeholder");
  // The cache is asked with the plain URL, without the size query that the sprite's name carries.
  EXPECT_TRUE(client.GetCachedPicture(server_.Url("/a.png")).has_value());
  EXPECT_FALSE(client.GetCachedPicture(server_.Url("/damaged.png")).has_value());
}

TEST_F(DownloadsIntegrationTest, AServedReplayParsesBackAndADamagedOneGivesTheVersionText) {
  ReplayCache cache;
  KeyLocalization localization;
  ReplayClient client(Wrapper(core::HttpClientWrapper::kDefaultMaxResponseBytes), cache, localization);
  std::vector<std::string> log;
  const auto get = [&](const std::string& path) {
    client.GetReplay(
        server_.Url(path), kHash,
        [&](const std::shared_ptr<const networking::Replay>& replay) {
          log.push_back("ok " + replay->MatchData().matchId);
        },
        [&](const std::string& error) { log.push_back("fail " + error); });
  };
  get("/m.vrp");
  // Waiting here before the second request fixes the order of the log entries.
  RunUntil([&] { return log.size() == 1; });
  get("/damaged.vrp");
  RunUntil([&] { return log.size() == 2; });
  EXPECT_EQ(log, (std::vector<std::string>{"ok match-42", "fail match_history_replay_fetch_error_version"}));
  EXPECT_TRUE(cache.HasReplay(server_.Url("/m.vrp")));
  // A replay that fails to parse must not be cached, or a later request could find it there.
  EXPECT_FALSE(cache.HasReplay(server_.Url("/damaged.vrp")));
}

}  // namespace
}  // namespace metagame
