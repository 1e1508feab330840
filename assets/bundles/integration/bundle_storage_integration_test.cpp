// Storage discovery, the remote and in-package manifest loaders and bundle
// downloads against a loopback server that serves what the packer wrote to a
// temporary folder. The server answers with a chosen storage header, a 404,
// no header, an empty one, or holds the answer past a short client time-out.
// Real time passes only for socket I/O, waited for by polling with a bound.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/asset_bundle_url_requester.h"
#include "assets/bundles/builtin_bundle_manifest_loader.h"
#include "assets/bundles/bundle_packer.h"
#include "assets/bundles/remote_bundle_manifest_loader.h"
#include "platform/engine/world.h"
#include "platform/net/asset_bundle_web_request.h"
#include "platform/net/http_server_test_support.h"

namespace assets {
namespace {

// Upper bound on polling rounds, so an answer that never comes fails the test instead of hanging
// it.
constexpr int kMaxPolls = 3000;

// A file that cannot be opened gives an empty string rather than an error, so the storage route
// checks that the path exists before calling this.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The content host: the redirect object under /redirect/<mode> (a GET route answers HEAD too), the packed
// files under /storage/.
class ContentHost {
 public:
  // The handlers run on the server's threads while the test polls on its own. That is why the
  // counters are atomic and the release flag is guarded by a mutex.
  explicit ContentHost(std::filesystem::path files)
      : files_(std::move(files)), server_([this](httplib::Server& s) {
          s.Get(R"(/redirect/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++heads_;
            // The last path part picks the answer. A word that matches no branch, such as "none",
            // falls through to a plain success without the storage header.
            const std::string mode = req.matches[1];
            if (mode == "ok") res.set_header("x-amz-meta-assetbundle-url", StorageUrl());
            if (mode == "empty") res.set_header("x-amz-meta-assetbundle-url", "");
            if (mode == "foreign") res.set_header("x-amz-meta-assetbundle-url", "https://elsewhere.example/b");
            if (mode == "insecure") res.set_header("x-amz-meta-assetbundle-url", "http://cdn.duelpitch.example/b");
            if (mode == "missing") res.status = 404;
            if (mode == "slow") {
              std::unique_lock<std::mutex> lock(mutex_);
              // Holds the answer for up to 3 s, longer than the fixture's 1 s client time-out, so
              // the client gives up first. The flag lets the destructor end the wait early.
              released_.wait_for(lock, std::chrono::seconds(3), [this] { return release_; });
            }
          });
          s.Get(R"(/storage/([\w.]+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++gets_;
            // The file is looked up and read again on each request, so a test can remove or add
            // one while the server runs and the next GET sees the change.
            const std::filesystem::path path = files_ / std::string(req.matches[1]);
            if (!std::filesystem::exists(path)) {
              res.status = 404;
              return;
            }
            res.set_content(ReadFile(path), "application/octet-stream");
          });
        }) {}
  // Wakes a handler still held by the "slow" mode; otherwise shutting the server down could wait
  // out the rest of its 3 s. The flag is set under the lock so that a handler about to wait cannot
  // miss it.
  ~ContentHost() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
  }

  std::string Url(const std::string& path) const { return server_.Url(path); }
  std::string StorageUrl() const { return server_.Url("/storage"); }
  std::string Origin() const { return server_.Url(""); }
  int Heads() const { return heads_; }
  int Gets() const { return gets_; }

 private:
  const std::filesystem::path files_;
  std::atomic<int> heads_{0};
  std::atomic<int> gets_{0};
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  // Declared last, so it is built after the members its handlers use and destroyed before them.
  net_testing::LoopbackHttpServer server_;
};

// Gives each test its own folder with packed bundles, a running host that serves them, an HTTP
// client and a world whose cache lies in the same folder.
class BundleStorageTest : public ::testing::Test {
 protected:
  BundleStorageTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("dp_bundle_storage_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left. An old cache folder would let a download be
    // answered without the network.
    std::filesystem::remove_all(root_);
    // One bundle is essential and the other is for the background, so tests can tell the two
    // loading paths apart. Tests rely on the order: Entries[0] is remoteitemsassetbundle and
    // Entries[1] is skins.
    const core::Json description = core::Json::parse(R"json({
      "manifest": "remoteassetbundlecollection.json",
      "bundles": [
        {"name": "remoteitemsassetbundle", "isEssential": true,
         "records": [{"name": "RemoteItemAssetsCollection", "text": "{\"items\":[]}"}],
         "sprites": [{"name": "Boots", "width": 32, "height": 32}]},
        {"name": "skins", "shouldBeDownloadedInBackground": true,
         "scenes": [{"name": "Arena2", "builder": "Arena2Builder"}]}]})json");
    packed_ = PackBundles(description, root_, root_ / "storage");
    // An EXPECT, because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(packed_.Error, "");
    host_ = std::make_unique<ContentHost>(root_ / "storage");
    // The loopback host must be listed or the "ok" mode would be refused too. The other entry is
    // an https origin, so the "insecure" mode, with the same host name over plain http, differs
    // from it by scheme alone.
    settings_.AllowedStorageOrigins = {"https://cdn.duelpitch.example", host_->Origin()};
    settings_.TimeoutSeconds = 1;
    NewWorld();
  }
  ~BundleStorageTest() override {
    // The client is shared, so the reset of http_ below destroys it only if no one else still
    // holds it. The world therefore goes first, and the folder is removed after the server that
    // reads from it.
    world_.reset();
    http_.reset();  // closes its kept-alive connections, so the server stops at once
    host_.reset();
    std::filesystem::remove_all(root_);
  }

  // Stands for a restart of the app. The old world is gone before the new one opens the same cache
  // folder, so cached bundles carry over and the two never use it at once.
  void NewWorld() {
    world_.reset();
    engine::WorldOptions options;
    options.cache = root_ / "cache";
    world_ = std::make_unique<engine::World>(options);
  }
  std::unique_ptr<AssetBundleUrlRequester> Requester(const std::string& mode) {
    return std::make_unique<AssetBundleUrlRequester>(host_->Url("/redirect/" + mode), http_, settings_);
  }
  // Each round first lets the client deliver answers and then runs one frame, so code waiting in
  // the frame loop can see them. The condition is evaluated again by the assertion, so it must be
  // repeatable and without side effects.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) {
      http_->PollFor(10);
      world_->RunFrame(0.016f);
    }
    ASSERT_TRUE(done());
  }

  std::filesystem::path root_;
  PackResult packed_;
  std::unique_ptr<ContentHost> host_;
  AssetBundleUrlRequesterSettings settings_;
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  std::unique_ptr<engine::World> world_;
};

TEST_F(BundleStorageTest, OneHeadAnswersEveryCallerInOrderAndLaterCallersAtOnce) {
  auto requester = Requester("ok");
  std::vector<std::string> answers;
  requester->GetBundlesStorageUrl([&](const std::string& url) { answers.push_back("first " + url); }, nullptr);
  requester->GetBundlesStorageUrl([&](const std::string& url) { answers.push_back("second " + url); }, nullptr);
  // Nothing may be answered inside the call: the HEAD finishes only when the client is polled.
  // Both callers are thus queued before any answer arrives.
  EXPECT_TRUE(answers.empty());
  RunUntil([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<std::string>{"first " + host_->StorageUrl(), "second " + host_->StorageUrl()}));
  bool at_once = false;
  // The URL is known by now, so this callback runs before the call returns, with no polling in
  // between. Three callers have cost one HEAD.
  requester->GetBundlesStorageUrl([&](const std::string&) { at_once = true; }, nullptr);
  EXPECT_TRUE(at_once);
  EXPECT_EQ(host_->Heads(), 1);
}

TEST_F(BundleStorageTest, FailedDiscoveriesGiveTheDiscoveryError) {
  // Covers a 404, a missing header, an empty one, a host that is not allowed, an allowed host over
  // plain http, and an answer held past the time-out. They all give the same message, which names
  // the redirect address and not the cause.
  for (const std::string mode : {"missing", "none", "empty", "foreign", "insecure", "slow"}) {
    auto requester = Requester(mode);
    std::string error;
    bool answered = false;
    requester->GetBundlesStorageUrl([&](const std::string&) { answered = true; },
                                    [&](const std::exception& e) { error = e.what(); });
    // Also stops on a wrong success, so that case fails at the check below instead of using up all
    // the polls.
    RunUntil([&] { return !error.empty() || answered; });
    EXPECT_FALSE(answered) << mode;
    EXPECT_EQ(error, "Error getting assetbundle redirect file Url: " + host_->Url("/redirect/" + mode)) << mode;
    EXPECT_TRUE(requester->HasErrored()) << mode;
    EXPECT_EQ(requester->BundlesUrl(), "") << mode;
  }
}

TEST_F(BundleStorageTest, AFailureIsRetriedByTheNextCallerOnly) {
  auto requester = Requester("missing");
  int errors = 0;
  auto on_error = [&](const std::exception&) { ++errors; };
  requester->GetBundlesStorageUrl(nullptr, on_error);
  RunUntil([&] { return errors == 1; });
  EXPECT_EQ(host_->Heads(), 1);
  // The next caller sends one new HEAD; a second caller meanwhile only queues.
  requester->GetBundlesStorageUrl(nullptr, on_error);
  requester->GetBundlesStorageUrl(nullptr, on_error);
  // One error from the first round plus one for each of the two later callers makes three, from
  // two HEADs.
  RunUntil([&] { return errors == 3; });
  EXPECT_EQ(host_->Heads(), 2);
}

TEST_F(BundleStorageTest, EachWorldHasOneRequesterBoundToItsFirstAddress) {
  AssetBundleUrlRequester& first =
      AssetBundleUrlRequester::GetInstance(*world_, host_->Url("/redirect/ok"), http_, settings_);
  // The world already has its requester, so the different address given here has no effect, as the
  // FileUrl check shows.
  AssetBundleUrlRequester& again =
      AssetBundleUrlRequester::GetInstance(*world_, host_->Url("/redirect/missing"), http_);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(again.FileUrl(), host_->Url("/redirect/ok"));
  engine::World other;
  EXPECT_NE(&AssetBundleUrlRequester::GetInstance(other, host_->Url("/redirect/ok"), http_, settings_), &first);
}

TEST_F(BundleStorageTest, TheRemoteManifestComesFromTheStorageOrFailsWithItsReason) {
  auto requester = Requester("ok");
  RemoteBundleManifestLoader loader(*requester, "android", "417", http_, world_->GetConsole());
  std::shared_ptr<AssetBundleCollection> collection;
  loader.LoadManifest([&](std::shared_ptr<AssetBundleCollection> c) { collection = std::move(c); },
                      [](const std::string& error) { FAIL() << error; });
  RunUntil([&] { return collection != nullptr; });
  ASSERT_EQ(collection->size(), 2u);
  // Compares the CRC parsed from the served manifest with the packer's own entry, which covers
  // writing, serving and parsing in one step.
  EXPECT_EQ((*collection)["skins"].Crc, packed_.Entries[1].Crc);
  EXPECT_EQ(collection->Essentials().size(), 1u);

  // The storage URL is already known to the requester, so this second load gets as far as the GET
  // and fails there with a 404.
  std::filesystem::remove(root_ / "storage" / "remoteassetbundlecollection.json");
  std::string failure;
  loader.LoadManifest([](std::shared_ptr<AssetBundleCollection>) { FAIL(); },
                      [&](const std::string& error) { failure = error; });
  RunUntil([&] { return !failure.empty(); });
  EXPECT_EQ(failure, "Failed to get remote manifest. URI: " + host_->StorageUrl() +
                         "/remoteassetbundlecollection.json, Error 404: HTTP/1.1 404 Not Found");

  auto broken = Requester("none");
  RemoteBundleManifestLoader no_storage(*broken, "android", "417", http_, world_->GetConsole());
  // Must be emptied, since the wait below ends as soon as the string holds anything and would
  // otherwise stop on the previous message.
  failure.clear();
  no_storage.LoadManifest([](std::shared_ptr<AssetBundleCollection>) { FAIL(); },
                          [&](const std::string& error) { failure = error; });
  RunUntil([&] { return !failure.empty(); });
  // The discovery message reaches the caller unchanged, and the same text must be in the console.
  EXPECT_EQ(failure, "Error getting assetbundle redirect file Url: " + host_->Url("/redirect/none"));
  EXPECT_TRUE(world_->GetConsole().Contains(engine::LogType::kError, failure));
}

TEST_F(BundleStorageTest, AnInPackageManifestGetChecksItsStatus) {
  // Both folders end in a 404 for different reasons: the storage folder holds only the remote
  // manifest's file name at this point, and no route matches the other folder.
  for (const auto& [folder, ok] : std::vector<std::pair<std::string, bool>>{{"/storage", false}, {"/absent", false}}) {
    engine::WorldOptions options;
    options.streaming_assets = host_->Url(folder);
    engine::World world(options);
    BuiltinBundleManifestLoader loader(world, http_);
    std::string failure;
    bool completed = false;
    loader.LoadManifest([&](std::shared_ptr<AssetBundleCollection>) { completed = true; },
                        [&](const std::string& error) { failure = error; });
    EXPECT_FALSE(completed);
    // Polls the client directly because RunUntil would run frames of the fixture's world, not of
    // this local one. The loader needs no frame to finish.
    for (int i = 0; i < kMaxPolls && failure.empty() && !completed; ++i) http_->PollFor(10);
    EXPECT_EQ(completed, ok);
    EXPECT_NE(failure.find("404"), std::string::npos) << failure;
  }
  // The packer's remote manifest, served as if it were the built-in one.
  std::filesystem::copy_file(root_ / "storage" / "remoteassetbundlecollection.json",
                             root_ / "storage" / "assetbundlecollection.json");
  engine::WorldOptions options;
  options.streaming_assets = host_->Url("/storage");
  engine::World world(options);
  BuiltinBundleManifestLoader loader(world, http_);
  std::shared_ptr<AssetBundleCollection> collection;
  loader.LoadManifest([&](std::shared_ptr<AssetBundleCollection> c) { collection = std::move(c); },
                      [](const std::string& error) { FAIL() << error; });
  for (int i = 0; i < kMaxPolls && !collection; ++i) http_->PollFor(10);
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->size(), 2u);
}

TEST_F(BundleStorageTest, ADownloadedBundleIsCachedUnderItsManifestKeyAcrossWorlds) {
  const AssetBundleInfo& info = packed_.Entries[0];
  // The cache key, CRC and size all come from the manifest entry, as they would for a real
  // download. The lambda reads world_ at each call, so after NewWorld it uses the new world.
  auto download = [&] {
    auto request = net::AssetBundleWebRequest::Get(*world_, http_, host_->StorageUrl() + "/" + info.Name,
                                                   info.CachedAssetBundle(), info.Crc, info.Size);
    request->SendWebRequest();
    RunUntil([&] { return request->IsDone(); });
    return request;
  };
  auto first = download();
  ASSERT_EQ(first->Result(), net::WebRequestResult::kSuccess) << first->Error();
  EXPECT_TRUE(info.IsCached(engine::BundleCache::Of(*world_)));
  EXPECT_EQ(first->GetAssetBundle()->LoadRecord("RemoteItemAssetsCollection"), R"({"items":[]})");
  NewWorld();
  // Checked before the second download, which shows that the entry was kept by the cache folder
  // and not by the first world.
  EXPECT_TRUE(info.IsCached(engine::BundleCache::Of(*world_)));
  std::filesystem::remove(root_ / "storage" / info.Name);  // the second world must not need the network
  auto second = download();
  EXPECT_EQ(second->Result(), net::WebRequestResult::kSuccess) << second->Error();
  // Success alone would not show where the bytes came from; this confirms that the cache supplied
  // them.
  EXPECT_TRUE(second->ServedFromCache());
  EXPECT_TRUE(second->GetAssetBundle()->LoadSprite("Boots"));
}

// ---- The asset-bundle library over the storage host ----

class BundleLibraryStorageTest : public BundleStorageTest {
 protected:
  // The base constructor has already made a world. NewLibrary replaces it, so the first run and
  // later restarts go through the same steps.
  BundleLibraryStorageTest() { NewLibrary(); }
  // Done in the body, while events_ and the subscriptions still exist and before the base
  // destructor drops the world the library was built on.
  ~BundleLibraryStorageTest() override { library_.reset(); }

  // A new run of the app: a new world over the same cache folder and a new library.
  void NewLibrary() {
    // The library was created from the old world, so it goes before NewWorld destroys that one.
    library_.reset();
    NewWorld();
    AssetBundleLibraryOptions options;
    options.BundleRedirectUrl = host_->Url("/redirect/ok");
    options.Platform = "android";
    options.BuildNumber = "417";
    options.UrlRequesterSettings = settings_;
    library_ = AssetBundleLibraryFactory::Create(
        *world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(*world_)),
        std::move(options), core::CoroutineWrapper(*world_, "CoroutineWrapper"), http_);
    // Forgets the previous run, so the events a test sees belong to the current library alone.
    events_.clear();
    downloaded_ =
        library_->AssetBundleDownloaded.Subscribe([this](const std::string& name, const std::string&, int64_t code,
                                                         uint64_t, float, std::chrono::duration<double>, bool) {
          events_.push_back("downloaded " + name + " " + std::to_string(code));
        });
    failed_ = library_->AssetBundleDownloadError.Subscribe(
        [this](const std::string& name, const std::string&, int64_t, uint64_t, float, std::chrono::duration<double>,
               bool, const std::exception& error) { events_.push_back("error " + name + " " + error.what()); });
    // The collection is built straight from the packer's entries, not fetched. The host's GET
    // count therefore covers bundle downloads only.
    collection_ = std::make_shared<AssetBundleCollection>(packed_.Entries);
    bool set_up = false;
    // The set-up reports through a callback, so frames are run until it answers; tests start with
    // a library that is ready for requests.
    library_->SetupRemoteAssetBundleCollection(collection_, [&set_up](bool) { set_up = true; });
    RunUntil([&set_up] { return set_up; });
  }

  std::shared_ptr<AssetBundleCollection> collection_;
  std::shared_ptr<AssetBundleLibrary> library_;
  std::vector<std::string> events_;
  core::Subscription downloaded_;
  core::Subscription failed_;
};

TEST_F(BundleLibraryStorageTest, RemoteBundlesDownloadOnceForEveryCallerAndComeFromTheCacheAfterARestart) {
  std::vector<AssetBundleWrapperPtr> answers;
  // Both requests are made before anything is polled, so the second arrives while the first is
  // still open and must join it.
  for (int i = 0; i < 2; ++i) {
    library_->LoadAssetBundle("skins", [&answers](AssetBundleWrapperPtr w) { answers.push_back(std::move(w)); });
  }
  RunUntil([&answers] { return answers.size() == 2; });
  ASSERT_NE(answers[0], nullptr);
  // Both callers get the very same wrapper, not two wrappers of one bundle.
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_TRUE(answers[0]->ContainsScene("Arena2"));
  EXPECT_EQ(host_->Gets(), 1);
  EXPECT_EQ(events_, std::vector<std::string>{"downloaded skins 200"});

  NewLibrary();  // the set-up loads the cached bundle
  EXPECT_NE(library_->GetLoadedAssetBundleWrapper("skins"), nullptr);
  // The host outlives the restart and its counter is not reset, so 1 is still the GET of the first
  // run.
  EXPECT_EQ(host_->Gets(), 1);
  EXPECT_TRUE(events_.empty());
}

TEST_F(BundleLibraryStorageTest, AnAbortedDownloadFailsWithItsEventAndTheNextRequestSucceeds) {
  library_->SetAllowDownloads(true);
  std::vector<AssetBundleWrapperPtr> answers;
  library_->LoadAssetBundle("remoteitemsassetbundle",
                            [&answers](AssetBundleWrapperPtr w) { answers.push_back(std::move(w)); });
  // Waits until the library reports the download and the client holds a pending request, so that
  // the abort hits a transfer in progress and not a queued one.
  RunUntil([this] {
    return library_->GetDownloadStats("remoteitemsassetbundle").IsDownloading && http_->PendingCount() > 0;
  });
  library_->SetAllowDownloads(false);
  RunUntil([&answers] { return answers.size() == 1; });
  // The caller is still answered after an abort, with a null wrapper; the reason is given by the
  // error event.
  EXPECT_EQ(answers[0], nullptr);
  EXPECT_EQ(events_, std::vector<std::string>{"error remoteitemsassetbundle Request aborted"});

  library_->SetAllowDownloads(true);
  bool loaded = false;
  // Loads by a different path: the bundle is marked essential in the description, so it is fetched
  // here without being named. The earlier abort must not block it.
  library_->LoadEssentialRemoteBundles([&loaded](bool) { loaded = true; });
  RunUntil([&loaded] { return loaded; });
  // Fatal, because the next check dereferences the same result.
  ASSERT_NE(library_->GetLoadedAssetBundleWrapper("remoteitemsassetbundle"), nullptr);
  EXPECT_TRUE(
      library_->GetLoadedAssetBundleWrapper("remoteitemsassetbundle")->ContainsAsset("RemoteItemAssetsCollection"));
}

TEST_F(BundleLibraryStorageTest, TheBackgroundLoopFetchesTheBackgroundBundlesUnderTheFrameLoop) {
  library_->SetAllowDownloads(true);
  library_->LoadBundlesInBackground();
  RunUntil([this] { return !library_->IsBackgroundLoopRunning(); });
  EXPECT_NE(library_->GetLoadedAssetBundleWrapper("skins"), nullptr);
  EXPECT_EQ(library_->GetLoadedAssetBundleWrapper("remoteitemsassetbundle"), nullptr);  // essential: not background
  // One GET for two bundles confirms that the essential one was not even requested.
  EXPECT_EQ(host_->Gets(), 1);
}

}  // namespace
}  // namespace assets
