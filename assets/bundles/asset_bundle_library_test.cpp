// The asset-bundle library over bundles the packer wrote to a temporary
// folder: built-in ones read from the shipped-files folder, remote ones served
// by a scripted HTTP client that answers the storage HEAD and the bundle GETs
// on its Poll, held or failed on demand. Time passes only through RunFrame.

#include "assets/bundles/asset_bundle_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "assets/bundles/bundle_packer.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/bundle_cache.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Runs the library through a fixture that packs one built-in and one remote collection into a
// per-test folder, then builds an engine world, a scripted HTTP client and the library on top of
// them. A test calls the library and then steps frames; a frame first delivers due HTTP answers
// and then runs the world, so a response reaches the library before that frame's routines do.
// Callbacks, download events, log events and the list of sent requests are recorded and compared
// as plain strings and counts. Remote loads need a remote collection to be set up first, and the
// built-in accessors throw until the essentials have been loaded. A restart replaces the world,
// the client and the library but keeps the folders, so what survives it comes from the cache.
constexpr const char* kStorageUrl = "https://cdn.duelpitch.example/storage";

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The storage host: the HEAD names kStorageUrl; a GET of kStorageUrl/<name> answers the packed file, a 404
// for a name in `failing`, and nothing yet for a name in `held`.
class ScriptedStorage final : public net::IHttpClient {
 public:
  explicit ScriptedStorage(fs::path files) : files_(std::move(files)) {}

  // Ids start at 1 because the counter is incremented first. The request is copied into `sent`
  // before it is moved into the pending list; the other order would record an emptied request.
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    sent.push_back(request);
    pending_.push_back({++last_id_, std::move(request), std::move(callback)});
    return last_id_;
  }
  // Drops the request without calling its callback, so an abort error seen by a test is raised by
  // the library and not by this client. The request stays in `sent` and still counts in Gets.
  void Cancel(uint64_t id) override {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
  }
  size_t PendingCount() const override { return pending_.size(); }
  int64_t BytesReceived(uint64_t) const override { return bytes_received; }
  void Poll() override {
    // The list is taken out before any callback runs, since a callback may call Send and grow
    // `pending_` during the loop. A request sent from a callback is therefore answered on the next
    // Poll at the earliest.
    std::vector<Pending> due = std::move(pending_);
    pending_.clear();
    for (Pending& p : due) {
      std::optional<net::HttpResponse> response = Answer(p.request);
      if (!response) {
        // A held request goes back with its id unchanged, so it can still be cancelled or answered
        // once its name leaves `held`.
        pending_.push_back(std::move(p));
      } else if (p.callback) {
        p.callback(*response);
      }
    }
  }

  // Counts GETs as they are sent, whether they were answered, failed, held or cancelled later.
  // HEADs are left out, and a restart begins again at 0 because it makes a new client.
  size_t Gets() const {
    return std::count_if(sent.begin(), sent.end(), [](const auto& r) { return r.method == net::HttpMethod::kGet; });
  }

  // Complete history of this client's requests; nothing is removed from it.
  std::vector<net::HttpRequest> sent;
  // Both sets hold bare bundle names and are read when a request is polled, not when it is sent,
  // so a test can change the outcome of a request already on its way. A name in both sets is held.
  std::set<std::string> failing;
  std::set<std::string> held;
  bool head_fails = false;
  // One number reported for whichever id is asked about, so it is meaningful only while a single
  // download is being watched.
  int64_t bytes_received = 0;

 private:
  struct Pending {
    uint64_t id;
    net::HttpRequest request;
    net::HttpCallback callback;
  };
  // An empty optional means "not yet" and keeps the request pending; a failure is a real response
  // with status 404.
  std::optional<net::HttpResponse> Answer(const net::HttpRequest& request) const {
    net::HttpResponse response;
    response.status = 200;
    if (request.method == net::HttpMethod::kHead) {
      // HEADs return before the name checks, so `held` and `failing` affect only GETs. A failed
      // HEAD also lacks the location header.
      if (head_fails) response.status = 404;
      if (!head_fails) response.headers.emplace_back(AssetBundleUrlRequester::kHeader, kStorageUrl);
      return response;
    }
    // Takes what follows the last slash: kStorageUrl/skins_a gives "skins_a", which is both the
    // file name and the key in the two sets.
    const std::string name = request.url.substr(request.url.rfind('/') + 1);
    if (held.count(name) != 0) return std::nullopt;
    if (failing.count(name) != 0 || !fs::exists(files_ / name)) {
      response.status = 404;
      // The failure test expects this exact text as the message of the download error.
      response.status_line = "HTTP/1.1 404 Not Found";
      return response;
    }
    response.body = ReadFile(files_ / name);
    return response;
  }

  const fs::path files_;
  std::vector<Pending> pending_;
  uint64_t last_id_ = 0;
};

// Turns each notification into a string, for example "progress 10/200", so that one comparison
// checks the kind, the numbers and the order of the calls.
struct RecordingListener final : IDownloadProgressListener {
  void OnDownloadProgressChanged(const IDownloadProgress& progress) override {
    calls.push_back("progress " + std::to_string(progress.GetDownloadedSizeInBytes()) + "/" +
                    std::to_string(progress.GetSizeInBytes()));
  }
  void OnDownloadCompleted() override { calls.push_back("completed"); }
  void OnDownloadNotFound() override { calls.push_back("not found"); }
  std::vector<std::string> calls;
};

class AssetBundleLibraryTest : public ::testing::Test {
 protected:
  AssetBundleLibraryTest() {
    // Installed before anything is packed or created, so log events from the whole setup reach
    // `log_`, which its member initializer has already built.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), log_));
    // The test's own name is part of the path, so different tests of this fixture do not share a
    // folder. Whatever an interrupted run left there is removed before packing.
    root_ = fs::temp_directory_path() /
            ("dp_bundle_library_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    // "cosmeticsassetbundle" is in both collections with a different record, "Builtin" here and
    // "Remote" below, so a test can tell which copy it was given.
    const core::Json builtin = core::Json::parse(R"json({
      "manifest": "assetbundlecollection.json",
      "bundles": [
        {"name": "sharedassetbundle", "records": [{"name": "Shared", "text": "{}"}]},
        {"name": "viewsassetbundle", "templates": [{"name": "Card", "builder": "CardBuilder"}]},
        {"name": "cosmeticsassetbundle", "records": [{"name": "Builtin", "text": "{}"}]}]})json");
    EXPECT_EQ(PackBundles(builtin, root_, root_ / "streaming").Error, "");
    // One bundle is essential, two are marked for the background and one is neither. The
    // background tests count on exactly skins_a and skins_b being fetched, in this order.
    const core::Json remote = core::Json::parse(R"json({
      "manifest": "remoteassetbundlecollection.json",
      "bundles": [
        {"name": "remoteitemsassetbundle", "isEssential": true,
         "records": [{"name": "RemoteItemAssetsCollection", "text": "{\"items\":[]}"}]},
        {"name": "skins_a", "shouldBeDownloadedInBackground": true, "records": [{"name": "A", "text": "1"}]},
        {"name": "skins_b", "shouldBeDownloadedInBackground": true, "records": [{"name": "B", "text": "2"}]},
        {"name": "cosmeticsassetbundle", "records": [{"name": "Remote", "text": "{}"}]}]})json");
    const PackResult packed = PackBundles(remote, root_, root_ / "storage");
    EXPECT_EQ(packed.Error, "");
    // Keeps the packer's own entries, so expected sizes are read from here and not written into
    // the tests.
    remote_ = std::make_shared<AssetBundleCollection>(packed.Entries);
    NewWorld();
  }
  ~AssetBundleLibraryTest() override {
    // The library goes before the world it was created on, and both go before their folder is
    // deleted.
    library_.reset();
    world_.reset();
    fs::remove_all(root_);
    core::Logger::Install(nullptr);
  }

  // A new run of the app over the same folders (the download cache survives).
  void NewWorld() {
    // Same order as in the destructor. `events_` and `log_` are not cleared here, so a test that
    // restarts must clear the events itself if it wants to see only new ones.
    library_.reset();
    world_.reset();
    // The new client has empty `held` and `failing` sets and a working HEAD, so a test must set
    // its failures after calling NewWorld.
    http_ = std::make_shared<ScriptedStorage>(root_ / "storage");
    engine::WorldOptions options;
    options.streaming_assets = root_ / "streaming";
    options.cache = root_ / "cache";
    world_ = std::make_unique<engine::World>(options);
    platform_ = std::make_shared<core::WorldLoadPlatform>(*world_);
    library_ = AssetBundleLibraryFactory::Create(*world_, std::make_shared<core::AsyncLoader>(platform_), Options(),
                                                 core::CoroutineWrapper(*world_, "CoroutineWrapper"), http_);
    // A finished download reads "downloaded name url code bytes progress", with " bg" added for a
    // background one. std::to_string prints six decimals, so full progress appears as 1.000000.
    downloaded_ = library_->AssetBundleDownloaded.Subscribe([this](const std::string& name, const std::string& url,
                                                                   int64_t code, uint64_t bytes, float progress,
                                                                   std::chrono::duration<double>, bool background) {
      events_.push_back("downloaded " + name + " " + url + " " + std::to_string(code) + " " + std::to_string(bytes) +
                        " " + std::to_string(progress) + (background ? " bg" : ""));
    });
    // Only the name, the code and the message are recorded, for example "error skins_a 0 Request
    // aborted".
    failed_ = library_->AssetBundleDownloadError.Subscribe(
        [this](const std::string& name, const std::string&, int64_t code, uint64_t, float,
               std::chrono::duration<double>, bool, const std::exception& error) {
          events_.push_back("error " + name + " " + std::to_string(code) + " " + error.what());
        });
  }
  static AssetBundleLibraryOptions Options() {
    AssetBundleLibraryOptions options;
    // The scripted client answers a HEAD without looking at its URL, so the tests do not check how
    // this template is filled in.
    options.BundleRedirectUrl = "https://cdn.duelpitch.example/{0}/{1}/assetbundles_url.txt";
    options.Platform = "android";
    options.BuildNumber = "417";
    return options;
  }

  void Frame(float dt = 0.1f) {
    // Polling comes first so that the world's routines can act on a response in the same frame. A
    // request sent during RunFrame waits for the next call.
    http_->Poll();
    world_->RunFrame(dt);
  }
  void RunFor(float seconds, float dt = 0.1f) {
    // The time is summed in floats, so rounding may add a frame. Tests of a time limit keep clear
    // of it, for example 4.5 s and 5.5 s around 5 s.
    for (float t = 0.0f; t < seconds; t += dt) Frame(dt);
  }
  // Runs frames until `done` (at most a minute of game time) and answers the game time it took.
  float RunUntil(const std::function<bool()>& done) {
    const double start = world_->GetTime().GameTimeAsDouble();
    // The condition is tested before each frame, so one that already holds runs no frame and gives
    // 0. The limit is 600 frames of 0.1 s.
    for (int i = 0; i < 600 && !done(); ++i) Frame();
    EXPECT_TRUE(done());
    return static_cast<float>(world_->GetTime().GameTimeAsDouble() - start);
  }
  bool LoadEssentials() {
    std::optional<bool> result;
    library_->LoadEssentials([&result](bool ok) { result = ok; });
    for (int i = 0; i < 5 && !result; ++i) Frame();
    EXPECT_TRUE(result.has_value());
    // The expectation above does not stop the function, so a missing answer is turned into false
    // here instead of reading an empty optional.
    return result.value_or(false);
  }
  // Without an argument the full remote collection is used. An answer given inside the call runs
  // no frames, and anything but true within ten frames fails the test.
  void SetupRemote(std::shared_ptr<const AssetBundleCollection> collection = nullptr) {
    std::optional<bool> result;
    library_->SetupRemoteAssetBundleCollection(collection ? collection : remote_, [&result](bool ok) { result = ok; });
    for (int i = 0; i < 10 && !result; ++i) Frame();
    EXPECT_EQ(result, std::optional<bool>(true));
  }
  // Loads `name` and runs frames until it answers.
  AssetBundleWrapperPtr Load(const std::string& name) {
    // Kept apart from the result because null is a valid answer, the one a failed load gives.
    bool answered = false;
    AssetBundleWrapperPtr result;
    library_->LoadAssetBundle(name, [&](AssetBundleWrapperPtr w) {
      answered = true;
      result = std::move(w);
    });
    for (int i = 0; i < 10 && !answered; ++i) Frame();
    EXPECT_TRUE(answered) << name;
    return result;
  }
  // Asks the engine's cache and not the library, so it shows what a restart would find. It looks
  // in the full collection even when a smaller one has been set up.
  bool Cached(const std::string& name) const { return (*remote_)[name].IsCached(engine::BundleCache::Of(*world_)); }
  // Returns the template of each recorded event whatever its level, so comparing the whole list
  // also proves that nothing else was logged.
  std::vector<std::string> LoggedErrors() const {
    std::vector<std::string> out;
    for (const core::LogEvent& e : log_->Events()) out.push_back(e.message_template);
    return out;
  }

  // Holds "streaming" for the built-in files, "storage" for what the client serves and "cache" for
  // downloads.
  fs::path root_;
  std::shared_ptr<AssetBundleCollection> remote_;
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  std::shared_ptr<ScriptedStorage> http_;
  std::unique_ptr<engine::World> world_;
  std::shared_ptr<core::WorldLoadPlatform> platform_;
  std::shared_ptr<AssetBundleLibrary> library_;
  std::vector<std::string> events_;
  core::Subscription downloaded_;
  core::Subscription failed_;
};

// ---- Built-in bundles ----

TEST_F(AssetBundleLibraryTest, BuiltInBundlesLoadAsOneHighPriorityGroup) {
  // Before the load an accessor throws; it does not return null.
  EXPECT_THROW(library_->BundleSharedAssets(), std::out_of_range);
  std::optional<bool> result;
  auto progress = library_->LoadEssentials([&result](bool ok) { result = ok; });
  EXPECT_EQ(progress->LoadName(), AssetBundleLibrary::loadEssentialBuiltinBundlesKey);
  // The priority is raised while the group loads and is back to normal once it has answered, as
  // checked after the two frames.
  EXPECT_EQ(platform_->BackgroundLoadingPriority(), core::ThreadPriority::kHigh);
  EXPECT_FALSE(result.has_value());
  EXPECT_FALSE(library_->LoadedEssentials());

  Frame();
  Frame();
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_TRUE(library_->LoadedEssentials());
  EXPECT_EQ(platform_->BackgroundLoadingPriority(), core::ThreadPriority::kNormal);
  // Once the group has finished, its progress reads 0, not 1.
  EXPECT_EQ(progress->LoadProgress(), 0.0f);
  EXPECT_TRUE(library_->BundleSharedAssets()->ContainsAsset("Shared"));
  // Item assets and view templates come from the same bundle, so both accessors give the same
  // wrapper.
  EXPECT_EQ(library_->BundleItemAssets(), library_->BundleViewTemplates());
  EXPECT_EQ(library_->BundleViewTemplates()->LoadAsset<std::string>("Card"), "CardBuilder");
  EXPECT_THROW(library_->BundleAudioAssets(), std::out_of_range);  // not in this manifest

  // A loaded bundle answers inside the call and registers nothing.
  AssetBundleWrapperPtr answered;
  // The returned id is 0 because no observer was registered; a load that has to wait gives a
  // nonzero id.
  EXPECT_EQ(library_->LoadAssetBundle("sharedassetbundle", [&](AssetBundleWrapperPtr w) { answered = w; }), 0u);
  EXPECT_EQ(answered, library_->BundleSharedAssets());
}

TEST_F(AssetBundleLibraryTest, LoadEssentialsReportsAFileThatCannotBeOpenedButStoresItsEmptyWrapper) {
  // The file stays in place with unreadable content, so the manifest still lists it and the
  // failure comes from opening it.
  std::ofstream(root_ / "streaming" / "viewsassetbundle", std::ios::trunc) << "damaged";
  EXPECT_FALSE(LoadEssentials());
  // LoadedEssentials tells that the group has finished, not that it succeeded; success is given
  // only by the callback.
  EXPECT_TRUE(library_->LoadedEssentials());
  ASSERT_NE(library_->BundleViewTemplates(), nullptr);
  EXPECT_FALSE(library_->BundleViewTemplates()->ContainsAsset("Card"));
  EXPECT_FALSE(library_->BundleViewTemplates()->LoadAsset("Card").has_value());
  // One damaged file does not keep the other bundles of the group from loading.
  EXPECT_TRUE(library_->BundleSharedAssets()->ContainsAsset("Shared"));
}

TEST_F(AssetBundleLibraryTest, LoadEssentialsWithoutAManifestOrWithAnEmptyOneAnswersAtOnce) {
  fs::remove(root_ / "streaming" / "assetbundlecollection.json");
  std::optional<bool> result;
  library_->LoadEssentials([&result](bool ok) { result = ok; });
  // Checked without running a frame, since with nothing to load the answer must come inside the
  // call.
  EXPECT_EQ(result, std::optional<bool>(false));
  EXPECT_EQ(LoggedErrors(), std::vector<std::string>{"Could not builtin asset bundle manifest"});

  // A failed attempt does not block the next one: the second call reads the manifest again, and an
  // empty list counts as success.
  std::ofstream(root_ / "streaming" / "assetbundlecollection.json") << R"({"assetBundlesInfo": []})";
  result.reset();
  library_->LoadEssentials([&result](bool ok) { result = ok; });
  EXPECT_EQ(result, std::optional<bool>(true));
  EXPECT_TRUE(library_->LoadedEssentials());
}

TEST_F(AssetBundleLibraryTest, AFailedSingleBuiltInLoadLogsAndAnswersItsObserversWithNothing) {
  std::ofstream(root_ / "streaming" / "cosmeticsassetbundle", std::ios::trunc) << "damaged";
  // A null callback is accepted. No frame is run before the single loads below, so they arrive
  // while the group is still under way.
  library_->LoadEssentials(nullptr);
  // While the group still loads the state holds no bundle: these share one single load.
  std::vector<std::string> order;
  for (const char* caller : {"first", "second"}) {
    library_->LoadAssetBundle("cosmeticsassetbundle", [&order, caller](AssetBundleWrapperPtr w) {
      // None, or the group's empty wrapper when the group finished first.
      order.push_back(std::string(caller) + (w && w->ContainsAsset("Builtin") ? " bundle" : " none"));
    });
  }
  for (int i = 0; i < 3; ++i) Frame();
  // Observers are answered in the order in which they registered.
  EXPECT_EQ(order, (std::vector<std::string>{"first none", "second none"}));
  const std::vector<std::string> errors = LoggedErrors();
  // Searched for and not compared as a whole list, since other events may be logged in the same
  // run.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Failed to load included asset bundle cosmeticsassetbundle"),
            errors.end());
}

// ---- Look-ups ----

TEST_F(AssetBundleLibraryTest, NamesAreLookedUpRemoteFirstThenBuiltIn) {
  ASSERT_TRUE(LoadEssentials());
  // Only the loaded built-in copy is known so far. After the remote setup the same name means the
  // remote bundle, so it needs a load again and reports the remote size.
  EXPECT_EQ(library_->WillNeedLoad("cosmeticsassetbundle").NeedsLoad, false);
  SetupRemote();

  const struct {
    const char* name;
    bool defined;
    bool needs_load;
    uint64_t size;
  } cases[] = {
      {"sharedassetbundle", true, false, 0},
      {"cosmeticsassetbundle", true, true, (*remote_)["cosmeticsassetbundle"].Size},  // in both: remote
      {"skins_a", true, true, (*remote_)["skins_a"].Size},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(library_->HasBundleDefinition(c.name), c.defined) << c.name;
    const WillNeedLoadResult will = library_->WillNeedLoad(c.name);
    EXPECT_EQ(will.NeedsLoad, c.needs_load) << c.name;
    EXPECT_EQ(will.SizeInBytes, c.size) << c.name;
  }
  // Empty, blank and unknown names give false here, whereas loading an unknown name throws.
  for (const char* undefined : {"", "   ", "nosuchbundle"}) EXPECT_FALSE(library_->HasBundleDefinition(undefined));

  AssetBundleWrapperPtr cosmetics = Load("cosmeticsassetbundle");
  ASSERT_NE(cosmetics, nullptr);
  EXPECT_TRUE(cosmetics->ContainsAsset("Remote"));
  EXPECT_FALSE(cosmetics->ContainsAsset("Builtin"));

  // EXPECT_THROW checks only the type, so the message needs a hand-written catch.
  try {
    library_->LoadAssetBundle("nosuchbundle", nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const BundleNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Asset bundle not found: nosuchbundle");
  }
  // Statistics and cancelling exist only for remote bundles, so a built-in name throws even though
  // it has a definition.
  EXPECT_THROW(library_->GetDownloadStats("sharedassetbundle"), BundleNotFoundException);
  EXPECT_THROW(library_->CancelAssetBundleDownload("sharedassetbundle"), BundleNotFoundException);
}

TEST_F(AssetBundleLibraryTest, RemoteOperationsBeforeTheSetUpFail) {
  EXPECT_THROW(library_->LoadEssentialRemoteBundles(nullptr), RemoteCollectionMissingError);
  EXPECT_THROW(library_->LoadBundlesInBackground(), RemoteCollectionMissingError);
  // The type was checked above; this second call checks the text and that the error can be caught
  // as std::logic_error.
  try {
    library_->LoadBundlesInBackground();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "Remote asset bundle collection is null. Consider calling SetupRemoteAssetBundleCollection before.");
  }
}

TEST_F(AssetBundleLibraryTest, LoadAssetOrDefaultStandsInWhileTheBundleDownloads) {
  ASSERT_TRUE(LoadEssentials());
  SetupRemote();
  const AssetBundleWrapperPtr fallback = library_->BundleSharedAssets();
  EXPECT_EQ(library_->LoadAssetOrDefault<std::string_view>("skins_a", "A", fallback, "Shared"), "{}");
  EXPECT_EQ(library_->LoadAssetOrDefault<std::string_view>("skins_a", "A", fallback, "Shared"), "{}");
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(http_->Gets(), 1u);
  // The same call now returns the record of the downloaded bundle, so a caller only has to ask
  // again.
  EXPECT_EQ(library_->LoadAssetOrDefault<std::string_view>("skins_a", "A", fallback, "Shared"), "1");
}

// ---- Remote bundles ----

TEST_F(AssetBundleLibraryTest, ConcurrentCallersShareOneDownloadAndItsEvent) {
  // The essentials are not loaded here: remote bundles do not depend on the built-in group.
  SetupRemote();
  std::vector<std::pair<std::string, AssetBundleWrapperPtr>> answers;
  for (const char* caller : {"first", "second"}) {
    library_->LoadAssetBundle("skins_a",
                              [&answers, caller](AssetBundleWrapperPtr w) { answers.emplace_back(caller, w); });
  }
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(http_->Gets(), 1u);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].first, "first");
  ASSERT_NE(answers[0].second, nullptr);
  // Both callers receive the same wrapper and not one copy each.
  EXPECT_EQ(answers[0].second, answers[1].second);
  EXPECT_EQ(answers[0].second->LoadAsset<std::string_view>("A"), "1");
  const uint64_t size = (*remote_)["skins_a"].Size;
  // One event for two callers, without " bg" because a caller asked for the bundle.
  EXPECT_EQ(events_, std::vector<std::string>{"downloaded skins_a " + std::string(kStorageUrl) + "/skins_a 200 " +
                                              std::to_string(size) + " 1.000000"});
  // The statistics outlive the download: it no longer counts as running, yet its byte count stays
  // at the full size.
  const AssetBundleDownloadState stats = library_->GetDownloadStats("skins_a");
  EXPECT_FALSE(stats.IsDownloading);
  EXPECT_EQ(stats.BytesDownloaded, size);
  EXPECT_EQ(stats.SizeInBytes, size);
}

TEST_F(AssetBundleLibraryTest, CachedRemoteBundlesLoadAtSetUpAfterARestartWithoutTraffic) {
  SetupRemote();
  ASSERT_NE(Load("skins_a"), nullptr);
  ASSERT_NE(Load("remoteitemsassetbundle"), nullptr);
  // The events of the first run would otherwise still be in the list after the restart.
  events_.clear();

  NewWorld();
  http_->head_fails = true;  // offline: the cache needs no storage location
  SetupRemote();
  EXPECT_EQ(http_->Gets(), 0u);
  EXPECT_TRUE(events_.empty());  // a copy from the cache is no download
  EXPECT_FALSE(library_->WillNeedLoad("skins_a").NeedsLoad);
  EXPECT_FALSE(library_->WillNeedLoad("remoteitemsassetbundle").NeedsLoad);
  // skins_b was not loaded in the first run, so it alone of these three is missing from the cache.
  EXPECT_TRUE(library_->WillNeedLoad("skins_b").NeedsLoad);

  uint64_t total = 0;
  for (const AssetBundleInfo& e : *remote_) total += e.Size;
  // The cache may hold one and a half times the collection plus 16 MiB, with the fraction cut off:
  // a total of 1001 bytes gives 1501 + 16777216 = 16778717.
  EXPECT_EQ(engine::BundleCache::Of(*world_).MaximumAvailableStorageSpace(),
            static_cast<int64_t>(static_cast<double>(total) * 1.5) + (16LL << 20));
}

TEST_F(AssetBundleLibraryTest, AFailedDownloadRaisesItsErrorAnswersNothingAndIsTriedAgain) {
  SetupRemote();
  http_->failing.insert("skins_b");
  bool answered = false;
  library_->LoadAssetBundle("skins_b", [&answered](AssetBundleWrapperPtr w) {
    answered = true;
    EXPECT_EQ(w, nullptr);
  });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(answered);
  // The status code and the server's status line both reach the error event.
  EXPECT_EQ(events_, std::vector<std::string>{"error skins_b 404 HTTP/1.1 404 Not Found"});
  EXPECT_EQ(library_->GetLoadedAssetBundleWrapper("skins_b"), nullptr);

  http_->failing.clear();
  EXPECT_NE(Load("skins_b"), nullptr);
  // The second GET shows that a failure is not remembered: the next request goes to the storage
  // again.
  EXPECT_EQ(http_->Gets(), 2u);
}

TEST_F(AssetBundleLibraryTest, AFailedStorageDiscoveryAnswersTheWaitingObserversWithNothing) {
  // Set before the first frame. The client answers only when polled, so no HEAD can have succeeded
  // earlier.
  http_->head_fails = true;
  Frame();
  SetupRemote();
  std::vector<std::string> order;
  for (const char* caller : {"first", "second"}) {
    library_->LoadAssetBundle("skins_a", [&order, caller](AssetBundleWrapperPtr w) {
      order.push_back(std::string(caller) + (w ? " bundle" : " none"));
    });
  }
  for (int i = 0; i < 3; ++i) Frame();
  // Without a storage location no GET is sent, yet both observers are still answered, with null.
  EXPECT_EQ(order, (std::vector<std::string>{"first none", "second none"}));
  EXPECT_EQ(http_->Gets(), 0u);
}

TEST_F(AssetBundleLibraryTest, EssentialRemoteBundlesAlwaysReportTrue) {
  // In the second row the download fails: the callback still gets true, and only the missing
  // wrapper shows the failure.
  const struct {
    bool fails;
    bool loaded;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    // Without this the second case would find the first one's bundle in the cache and its scripted
    // failure would not matter.
    fs::remove_all(root_ / "cache");
    NewWorld();
    SetupRemote();
    if (c.fails) http_->failing.insert("remoteitemsassetbundle");
    std::optional<bool> result;
    library_->LoadEssentialRemoteBundles([&result](bool ok) { result = ok; });
    for (int i = 0; i < 3 && !result; ++i) Frame();
    EXPECT_EQ(result, std::optional<bool>(true)) << c.fails;
    EXPECT_EQ(library_->GetLoadedAssetBundleWrapper("remoteitemsassetbundle") != nullptr, c.loaded) << c.fails;
  }

  auto none_essential = std::make_shared<AssetBundleCollection>(std::vector<AssetBundleInfo>{(*remote_)["skins_a"]});
  SetupRemote(none_essential);
  std::optional<bool> result;
  library_->LoadEssentialRemoteBundles([&result](bool ok) { result = ok; });
  // With no essential bundle in the collection the answer comes inside the call, before any frame.
  EXPECT_EQ(result, std::optional<bool>(true));
}

TEST_F(AssetBundleLibraryTest, ASecondSetUpKeepsTheStatesOfTheNamesItKeeps) {
  SetupRemote();
  const AssetBundleWrapperPtr skins = Load("skins_a");
  ASSERT_NE(skins, nullptr);

  auto smaller = std::make_shared<AssetBundleCollection>(
      std::vector<AssetBundleInfo>{(*remote_)["skins_a"], (*remote_)["remoteitemsassetbundle"]});
  SetupRemote(smaller);
  // The same pointer as before: the loaded bundle is carried over, neither reopened nor downloaded
  // again.
  EXPECT_EQ(library_->GetLoadedAssetBundleWrapper("skins_a"), skins);
  EXPECT_FALSE(library_->HasBundleDefinition("skins_b"));
  EXPECT_THROW(library_->LoadAssetBundle("skins_b", nullptr), BundleNotFoundException);
}

TEST_F(AssetBundleLibraryTest, UnregisteredObserversAreNotCalled) {
  SetupRemote();
  int calls = 0;
  const uint64_t id = library_->LoadAssetBundle("skins_a", [&calls](AssetBundleWrapperPtr) { ++calls; });
  EXPECT_NE(id, 0u);
  // Removes only this observer. The bundle can still be loaded for others, as the list request
  // below shows.
  library_->UnregisterAssetBundleLoadCallback("skins_a", id);
  std::vector<AssetBundleWrapperPtr> list;
  library_->LoadAssetBundles({"skins_a", "skins_b"}, [&list](std::vector<AssetBundleWrapperPtr> w) { list = w; });
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(calls, 0);
  // The wrappers come back in the order of the requested names. The size is asserted because the
  // next lines index the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0]->ContainsAsset("A"));
  EXPECT_TRUE(list[1]->ContainsAsset("B"));
}

// ---- Progress and cancellation ----

TEST_F(AssetBundleLibraryTest, AProgressListenerFollowsOneDownload) {
  ASSERT_TRUE(LoadEssentials());
  SetupRemote();
  auto builtin = std::make_shared<RecordingListener>();
  library_->SetBundleDownloadProgressListener("sharedassetbundle", builtin);
  // A bundle that is already loaded reports completion inside the call; a known one with no
  // download under way reports "not found".
  EXPECT_EQ(builtin->calls, std::vector<std::string>{"completed"});
  auto idle = std::make_shared<RecordingListener>();
  library_->SetBundleDownloadProgressListener("skins_a", idle);
  EXPECT_EQ(idle->calls, std::vector<std::string>{"not found"});

  // Holding the GET keeps the download running for as long as the test needs it.
  http_->held.insert("skins_a");
  library_->LoadAssetBundle("skins_a", nullptr);
  Frame();
  auto following = std::make_shared<RecordingListener>();
  const uint64_t size = (*remote_)["skins_a"].Size;
  // Must be set before the listener is attached: the count of 10 is expected as its first report,
  // and the value is replaced before the next frame.
  http_->bytes_received = 10;
  library_->SetBundleDownloadProgressListener("skins_a", following);
  EXPECT_EQ(library_->GetDownloadStats("skins_a").IsDownloading, true);
  http_->bytes_received = static_cast<int64_t>(size);
  Frame();
  // The GET is still held here, so completion follows from the received bytes reaching the size
  // and not from the response.
  EXPECT_EQ(following->calls, (std::vector<std::string>{"progress 10/" + std::to_string(size), "completed"}));

  // A size of zero gives 0 and not a division by zero.
  EXPECT_EQ(DownloadProgress(5, 0).GetProgress(), 0.0f);
  EXPECT_FLOAT_EQ(DownloadProgress(1, 4).GetProgress(), 0.25f);
}

TEST_F(AssetBundleLibraryTest, TheCarrierOnlyCancelActsOnlyOnACarrierNetwork) {
  SetupRemote();
  http_->held.insert("skins_a");
  library_->LoadAssetBundle("skins_a", nullptr);
  Frame();
  // The network is still local here, so the call does nothing; with an unknown name it does not
  // throw either.
  library_->CancelAssetBundleLoadForCarrierInternetReachability("skins_a");
  library_->CancelAssetBundleLoadForCarrierInternetReachability("nosuchbundle");
  Frame();
  EXPECT_TRUE(events_.empty());

  world_->GetApplication().SetInternetReachability(engine::NetworkReachability::kReachableViaCarrierDataNetwork);
  RunFor(5.5f);  // reachability is read again only after 5 s
  // The change of network alone cancels nothing; a caller has to ask for it.
  EXPECT_TRUE(events_.empty());
  library_->CancelAssetBundleLoadForCarrierInternetReachability("skins_a");
  Frame();
  // The code is 0 because the request ended without an HTTP response.
  EXPECT_EQ(events_, std::vector<std::string>{"error skins_a 0 Request aborted"});
}

TEST_F(AssetBundleLibraryTest, DisallowingDownloadsDropsADownloadStillWaitingForTheStorageLocation) {
  SetupRemote();
  std::vector<std::string> answers;
  library_->LoadAssetBundle("skins_a",
                            [&answers](AssetBundleWrapperPtr w) { answers.push_back(w ? "bundle" : "none"); });
  library_->SetAllowDownloads(false);  // before the storage HEAD is answered
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(answers, std::vector<std::string>{"none"});
  EXPECT_EQ(http_->Gets(), 0u);
  // Downloads are still disallowed at this point: the switch drops what is waiting but does not
  // refuse a caller's later request.
  EXPECT_NE(Load("skins_a"), nullptr);  // a later request downloads it
}

// ---- Background downloads ----

TEST_F(AssetBundleLibraryTest, TheBackgroundLoopDownloadsOneBundleAtATimeOnALocalNetwork) {
  SetupRemote();
  library_->LoadBundlesInBackground();
  library_->LoadBundlesInBackground();  // a restart of the initializer: still one loop
  EXPECT_TRUE(library_->IsBackgroundLoopRunning());
  RunFor(2.0f);
  EXPECT_EQ(http_->Gets(), 0u);  // downloads not allowed yet

  // Set before downloads are allowed, so the loop's first GET is certain to fail.
  http_->failing.insert("skins_a");
  library_->SetAllowDownloads(true);
  EXPECT_LE(RunUntil([this] { return http_->Gets() == 1; }), 1.1f);  // polled every second
  // Waits for the error before the failure is lifted. The client reads `failing` when polled, so
  // lifting it earlier would let this GET succeed.
  RunUntil([this] { return events_.size() == 1; });
  http_->failing.clear();
  EXPECT_NEAR(RunUntil([this] { return http_->Gets() == 2; }), 30.0f, 0.5f);  // 30 s after a failure
  RunUntil([this] { return Cached("skins_a"); });
  EXPECT_NEAR(RunUntil([this] { return http_->Gets() == 3; }), 1.0f, 0.5f);  // 1 s after a success
  RunUntil([this] { return Cached("skins_b"); });
  RunFor(2.0f);
  EXPECT_FALSE(library_->IsBackgroundLoopRunning());  // every background bundle is cached
  // The three are the failed skins_a, its retry and skins_b. The two remote bundles not marked for
  // the background are not fetched.
  EXPECT_EQ(http_->Gets(), 3u);
}

TEST_F(AssetBundleLibraryTest, DisallowingDownloadsAbortsTheBackgroundDownloadAndPausesTheLoop) {
  SetupRemote();
  library_->SetAllowDownloads(true);
  http_->held.insert("skins_a");
  library_->LoadBundlesInBackground();
  RunFor(0.5f);
  EXPECT_EQ(library_->GetDownloadStats("skins_a").IsDownloading, true);

  library_->SetAllowDownloads(false);
  Frame();
  // The abort is reported like a failed download, so the loop then waits the same 30 s before it
  // tries again.
  EXPECT_EQ(events_, std::vector<std::string>{"error skins_a 0 Request aborted"});
  EXPECT_FALSE(library_->GetDownloadStats("skins_a").IsDownloading);

  http_->held.clear();
  library_->SetAllowDownloads(true);
  // The aborted GET is still in the history, so the retry is the second.
  EXPECT_NEAR(RunUntil([this] { return http_->Gets() == 2; }), 30.0f, 0.5f);
  RunUntil([this] { return Cached("skins_a"); });
}

TEST_F(AssetBundleLibraryTest, TheBackgroundLoopWaitsForADownloadACallerRuns) {
  SetupRemote();
  http_->held.insert("skins_a");
  library_->LoadAssetBundle("skins_a", nullptr);
  Frame();
  library_->SetAllowDownloads(true);
  library_->LoadBundlesInBackground();
  RunFor(3.0f);
  // While the caller's download is held the loop starts none of its own, not even for the other
  // bundle.
  EXPECT_EQ(http_->Gets(), 1u);
  http_->held.clear();
  RunFor(3.5f);
  EXPECT_EQ(http_->Gets(), 2u);  // then the first bundle not cached
  EXPECT_TRUE(Cached("skins_b"));
}

TEST_F(AssetBundleLibraryTest, ReachabilityIsReadAtMostEveryFiveSeconds) {
  // This first read starts the five seconds. The change right after it is still hidden at 4.5 s
  // and visible at 5.5 s.
  EXPECT_EQ(library_->InternetReachability(), engine::NetworkReachability::kReachableViaLocalAreaNetwork);
  world_->GetApplication().SetInternetReachability(engine::NetworkReachability::kNotReachable);
  RunFor(4.5f);
  EXPECT_EQ(library_->InternetReachability(), engine::NetworkReachability::kReachableViaLocalAreaNetwork);
  RunFor(1.0f);
  EXPECT_EQ(library_->InternetReachability(), engine::NetworkReachability::kNotReachable);
}

// ---- Lifetime ----

TEST_F(AssetBundleLibraryTest, OneLibraryPerWorldAndNoCallbackOutlivesIt) {
  auto again = AssetBundleLibraryFactory::Create(*world_, std::make_shared<core::AsyncLoader>(platform_), Options(),
                                                 core::CoroutineWrapper(*world_, "Other"), http_);
  // A second Create on the same world returns the existing library and does not make another.
  EXPECT_EQ(again, library_);
  // This extra reference would keep the library alive through the reset below and defeat the test.
  again.reset();

  SetupRemote();
  library_->SetAllowDownloads(true);
  library_->LoadBundlesInBackground();
  bool called = false;
  library_->LoadAssetBundle("remoteitemsassetbundle", [&called](AssetBundleWrapperPtr) { called = true; });
  library_->LoadEssentials([&called](bool) { called = true; });
  // Destroyed while the background loop, a remote load and the built-in group are all unfinished.
  // The frames that follow would let a surviving routine or request call back.
  library_.reset();
  RunFor(3.0f);
  EXPECT_FALSE(called);
  // No routine is left in the world, so the loop was stopped and is not merely idle.
  EXPECT_EQ(world_->RoutineCount(), 0u);
}

}  // namespace
}  // namespace assets
