// Bundle web requests against a loopback HTTP server: a download is checked,
// stored and then served from the cache (also to a new world); refused
// answers, bad bytes and a dropped connection fail without storing; an abort
// mid-download ends the request as failed. Real time passes only for socket
// I/O, waited for by polling with a bound.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/world.h"
#include "platform/net/asset_bundle_web_request.h"
#include "platform/net/http_server_test_support.h"

namespace net {
namespace {

// Bounds RunUntil at 3000 turns, each one PollFor(10) and one frame, so a request that never ends
// fails its test instead of hanging it.
constexpr int kMaxPolls = 3000;

// Builds a bundle with one record of padding bytes and one template; the padding sets how large
// the download is.
std::string BundleBytes(size_t padding = 10) {
  engine::AssetBundleWriter writer;
  writer.AddRecord("Config", std::string(padding, 'x'));
  writer.AddTemplate("Card", "CardBuilder");
  const std::vector<uint8_t> bytes = writer.Finish();
  return std::string(bytes.begin(), bytes.end());
}

// The server side of the tests. The handlers capture this and run on the server's thread while the
// test thread reads the same object: bundle_ is const, hits_ is atomic, and release_ is guarded by
// mutex_.
class Storage {
 public:
  Storage()
      : server_([this](httplib::Server& s) {
          s.Get("/good", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(bundle_, "application/octet-stream");
          });
          s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
          // Announces the full length but sends 8 bytes before closing, so the client has already
          // seen status 200 when the body breaks off.
          s.Get("/dropped", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(bundle_.size(), "application/octet-stream",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                       sink.write(bundle_.data(), 8);
                                       return false;  // closes the connection mid-body
                                     });
          });
          // The provider is called again as the body advances. The call at offset 0 sends 100
          // bytes; the next, at offset 100, blocks until the destructor sets release_, which keeps
          // the download part-way for as long as a test needs.
          s.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(bundle_.size(), "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                       if (offset == 0) {
                                         sink.write(bundle_.data(), 100);
                                         return true;
                                       }
                                       std::unique_lock<std::mutex> lock(mutex_);
                                       released_.wait(lock, [this] { return release_; });
                                       return false;
                                     });
          });
        }) {}
  // Must run before server_ is destroyed: that joins the server's thread, and a /held handler
  // still waiting would keep the join from ending. Setting the flag under the mutex keeps the
  // waiter from missing it between its check and its sleep.
  ~Storage() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }
  std::string Url(const std::string& path) const { return server_.Url(path); }
  const std::string& Bundle() const { return bundle_; }
  int Hits() const { return hits_; }

 private:
  const std::string bundle_ = BundleBytes(5000);
  std::atomic<int> hits_{0};
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  // Declared last so that it starts after everything the handlers use exists, and is stopped and
  // joined before any of that is destroyed.
  net_testing::LoopbackHttpServer server_;
};

class AssetBundleWebRequestTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests running side by side do not share a cache;
  // clearing it first removes what an interrupted run left behind.
  AssetBundleWebRequestTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_bundle_web_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    NewWorld();
  }
  // The world goes before its cache folder; left to member destruction, it would outlive the
  // folder.
  ~AssetBundleWebRequestTest() override {
    world_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Swaps the world but keeps the folder, so only what was stored on disk carries over. The old
  // world is destroyed first, so two never work on one cache folder at once.
  void NewWorld() {
    world_.reset();
    engine::WorldOptions options;
    options.cache = folder_;
    world_ = std::make_unique<engine::World>(options);
  }

  // The name is fixed and the hash follows the bytes, so a key made from other bytes is one that
  // the served bundle cannot match.
  engine::CachedAssetBundle Key(const std::string& bytes) const {
    return {"cards_77", engine::Hash128::Md5Of(bytes.data(), bytes.size())};
  }
  uint32_t Crc() const {
    return (*engine::AssetBundle::Open({storage_.Bundle().begin(), storage_.Bundle().end()}))->Crc();
  }

  // A size of 0 sets no limit on the download. The completion is added before sending, so
  // completions_ counts every request that ends, however it ends.
  std::shared_ptr<AssetBundleWebRequest> Send(const std::string& path, uint32_t crc, engine::CachedAssetBundle key,
                                              uint64_t size = 0) {
    auto request = AssetBundleWebRequest::Get(*world_, http_, storage_.Url(path), std::move(key), crc, size);
    request->AddCompletion([this](AssetBundleWebRequest&) { ++completions_; });
    request->SendWebRequest();
    return request;
  }
  // Each turn moves the sockets first and then the world, whose frame lets requests finish. The
  // ASSERT returns from this helper only, so after a timeout the calling test still runs its next
  // lines.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) {
      http_->PollFor(10);
      world_->RunFrame(0.016f);
    }
    ASSERT_TRUE(done());
  }

  // Declared before http_, so the client is destroyed while the server is still up.
  Storage storage_;
  std::shared_ptr<CurlHttpClient> http_ = std::make_shared<CurlHttpClient>();
  std::filesystem::path folder_;
  std::unique_ptr<engine::World> world_;
  int completions_ = 0;
};

TEST_F(AssetBundleWebRequestTest, DownloadsOnceThenServesFromTheCacheAlsoToANewWorld) {
  const engine::CachedAssetBundle key = Key(storage_.Bundle());
  auto first = Send("/good", Crc(), key, storage_.Bundle().size());
  RunUntil([&] { return first->IsDone(); });
  ASSERT_EQ(first->Result(), WebRequestResult::kSuccess) << first->Error();
  EXPECT_FALSE(first->ServedFromCache());
  EXPECT_EQ(first->ResponseCode(), 200);
  EXPECT_EQ(first->DownloadedBytes(), storage_.Bundle().size());
  EXPECT_EQ(first->GetAssetBundle()->LoadTemplate("Card"), "CardBuilder");
  EXPECT_TRUE(engine::BundleCache::Of(*world_).IsVersionCached(key));

  NewWorld();
  auto second = Send("/good", Crc(), key);
  EXPECT_FALSE(second->IsDone());  // never inside the call, even from the cache
  // One frame with no HTTP poll is enough here, because the bytes come from the cache folder; the
  // hit count below stays at 1.
  world_->RunFrame(0.016f);
  ASSERT_TRUE(second->IsDone());
  EXPECT_EQ(second->Result(), WebRequestResult::kSuccess);
  EXPECT_TRUE(second->ServedFromCache());
  EXPECT_EQ(storage_.Hits(), 1);
  EXPECT_EQ(completions_, 2);
}

TEST_F(AssetBundleWebRequestTest, FailedAnswersAndBadBytesFailAndStoreNothing) {
  const engine::CachedAssetBundle key = Key(storage_.Bundle());
  struct Case {
    const char* path;
    uint32_t crc;
    engine::CachedAssetBundle key;
    uint64_t size;
    WebRequestResult result;
    int64_t code;
    const char* error;
  };
  // Each row breaks one thing. The third has the right hash but a CRC off by one, the fourth the
  // right CRC but a hash of other bytes, and the fifth allows 10 bytes for a bundle that is
  // larger. The last three all receive status 200, so the result has to come from checks on the
  // body.
  const std::vector<Case> cases = {
      {"/missing", 0, key, 0, WebRequestResult::kProtocolError, 404, "404"},
      {"/dropped", 0, key, 0, WebRequestResult::kConnectionError, 200, ""},
      {"/good", Crc() + 1, key, 0, WebRequestResult::kDataProcessingError, 200, "CRC mismatch"},
      {"/good", Crc(), Key("other bytes"), 0, WebRequestResult::kDataProcessingError, 200, "hash"},
      {"/good", Crc(), key, 10, WebRequestResult::kConnectionError, 200, "larger"},
  };
  for (const Case& c : cases) {
    auto request = Send(c.path, c.crc, c.key, c.size);
    RunUntil([&] { return request->IsDone(); });
    EXPECT_EQ(request->Result(), c.result) << c.path << " " << request->Error();
    EXPECT_EQ(request->ResponseCode(), c.code) << c.path;
    EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
    EXPECT_FALSE(request->GetAssetBundle());
    // All rows share one world and cache, so an entry stored by one row would also show up in the
    // rows after it.
    EXPECT_EQ(engine::BundleCache::Of(*world_).EntryCount(), 0u) << c.path;
  }
}

TEST_F(AssetBundleWebRequestTest, ReportsBytesSoFarAndAnAbortEndsItAsFailed) {
  auto request = Send("/held", Crc(), Key(storage_.Bundle()), storage_.Bundle().size());
  // The server stops after 100 bytes, so this point is reached with the request surely unfinished
  // and progress strictly between 0 and 1.
  RunUntil([&] { return request->DownloadedBytes() >= 100; });
  EXPECT_GT(request->DownloadProgress(), 0.0f);
  EXPECT_LT(request->DownloadProgress(), 1.0f);
  request->Abort();
  // Abort does not complete the request inside the call; the next frame does, and the completion
  // runs once.
  EXPECT_FALSE(request->IsDone());
  world_->RunFrame(0.016f);
  ASSERT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(http_->PendingCount(), 0u);
}

TEST_F(AssetBundleWebRequestTest, ADamagedCachedCopyIsDroppedAndFetchedAgain) {
  const engine::CachedAssetBundle key = Key(storage_.Bundle());
  // Forty bytes that are no bundle, stored under the valid key: the cache finds an entry, but
  // opening it has to fail.
  const std::vector<uint8_t> junk(40, 1);
  ASSERT_TRUE(engine::BundleCache::Of(*world_).Store(key, junk));
  auto request = Send("/good", Crc(), key);
  RunUntil([&] { return request->IsDone(); });
  EXPECT_EQ(request->Result(), WebRequestResult::kSuccess) << request->Error();
  EXPECT_FALSE(request->ServedFromCache());
  EXPECT_EQ(storage_.Hits(), 1);
  // The size shows that the download replaced the 40 junk bytes under the same key.
  EXPECT_EQ(engine::BundleCache::Of(*world_).Read(key)->size(), storage_.Bundle().size());
}

}  // namespace
}  // namespace net
