// Downloadable strings against a remote-assets service on loopback: the description request, the
// two version gates, the table download and its merge into the live tables, and every outcome.

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/json/json_object_extensions.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"
#include "services/localization_manager.h"
#include "services/localization_test_support.h"
#include "services/remote_assets_client.h"

namespace services {
namespace {

using Status = RemoteAssetsClient::LocalizationStatus;
using services_testing::LocalizationWorld;

// Changes button_play, adds new and leaves greeting out, so a merge can be told from a
// replacement. Its version lies above the built-in 1.4.2.
constexpr const char* kPortugueseTable = R"({"orvo_i18n_version": "1.5", "button_play": "Jogar agora", "new": "Novo"})";

// The service's state, set by the test and read by the server's thread.
struct ServiceScript {
  // Guards the fields below, which two threads use.
  std::mutex lock;
  std::condition_variable released;
  int describe_status = 200;
  // Empty: a description built from the fields below.
  std::optional<std::string> describe_body;
  std::string language = "pt-BR";
  // Weighed against the version in the stored description: only a higher one leads to a new
  // download.
  int64_t version = 3;
  // Sent as orvo_i18n_version inside the metadata; none leaves the key out.
  std::optional<std::string> strings_version = "1.5";
  int table_status = 200;
  std::string table_body = kPortugueseTable;
  // While true, the description request gets no answer, which plays a silent service.
  bool hold_description = false;
  // What the last description request carried.
  std::string target;
  // The parameters as the server decoded them; target keeps the raw text, where the encoding can
  // still be seen.
  std::map<std::string, std::string> query;
  // Lets a test prove that a gate ended the run before the table was asked for.
  int table_requests = 0;
};

// A loopback service with two routes: the description, and the table that the description's url
// points to. The handlers run on the server's thread and hold the script's lock, so tests go
// through Script and Read instead of touching the fields.
class RemoteAssetsService {
 public:
  RemoteAssetsService()
      : server_([this](httplib::Server& server) {
          server.Get("/api/url/localization", [this](const httplib::Request& request, httplib::Response& response) {
            // A unique_lock, since the wait has to give the lock up while it sleeps; otherwise
            // Release could never get in to clear the flag.
            std::unique_lock<std::mutex> guard(script_.lock);
            script_.released.wait(guard, [this] { return !script_.hold_description; });
            script_.target = request.target;
            script_.query.clear();
            for (const auto& [name, value] : request.params) script_.query[name] = value;
            response.status = script_.describe_status;
            // The lock is already held and std::mutex is not recursive, so calling Description
            // here would lock it twice.
            response.set_content(script_.describe_body ? *script_.describe_body : DescriptionLocked(),
                                 "application/json");
          });
          server.Get("/tables/table.json", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> guard(script_.lock);
            ++script_.table_requests;
            response.status = script_.table_status;
            response.set_content(script_.table_body, "application/json");
          });
        }) {}
  // A handler may still be waiting on the hold; it is let go before the members it uses are
  // destroyed.
  ~RemoteAssetsService() { Release(); }

  // Runs the change under the lock. The change must not call Script, Read or Description, which
  // take the same lock.
  template <typename Change>
  void Script(Change&& change) {
    std::lock_guard<std::mutex> guard(script_.lock);
    change(script_);
  }
  // Returns by value, so the result is a copy that stays usable after the lock is released.
  template <typename Reader>
  auto Read(Reader&& read) {
    std::lock_guard<std::mutex> guard(script_.lock);
    return read(script_);
  }
  void Release() {
    // The flag changes under the lock and the notice follows, so a waiting handler that wakes
    // finds its condition met.
    Script([](ServiceScript& s) { s.hold_description = false; });
    script_.released.notify_all();
  }
  std::string Description() {
    std::lock_guard<std::mutex> guard(script_.lock);
    return DescriptionLocked();
  }
  std::string ApiUrl() const { return server_.Url(""); }

 private:
  // The caller must hold the script's lock.
  std::string DescriptionLocked() const {
    core::Json metadata = core::Json::object();
    if (script_.strings_version) metadata["orvo_i18n_version"] = *script_.strings_version;
    core::Json description = {{"url", server_.Url("/tables/table.json")},
                              {"language", script_.language},
                              {"version", script_.version},
                              {"assetSize", 100},
                              {"metadata", metadata}};
    return description.dump();
  }

  // Declared before server_, so it exists before a request can arrive and is destroyed after the
  // server.
  ServiceScript script_;
  net_testing::LoopbackHttpServer server_;
};

// Runs the manager and the client over real HTTP against the service above. Each test loads a
// language, scripts the service, runs Download, and then looks at the status, the stored files,
// the log and the live texts.
class DownloadableStringsTest : public ::testing::Test {
 protected:
  DownloadableStringsTest()
      : http_(std::make_shared<net::CurlHttpClient>()),
        client_(service_.ApiUrl(), "duel pitch&x", 1234, http_, w_.World().GetConsole()) {}

  struct Outcome {
    // The other fields mean something only once this is true; status merely starts at a failure
    // value.
    bool done = false;
    Status status = Status::NetworkError;
    std::optional<RemoteAssetsClient::DownloadInfo> info;
  };

  // Runs DownloadStrings on the manager to its end, through `client` (the service's by default).
  Outcome Download(int32_t timeout_s = 3, const std::function<void()>& meanwhile = {},
                   RemoteAssetsClient* client = nullptr) {
    // Shared with the callback, which could still run after this function has given up waiting and
    // returned.
    auto outcome = std::make_shared<Outcome>();
    w_.Manager().StartRoutine(w_.Manager().DownloadStrings(
        client ? *client : client_,
        [outcome](Status status, const std::optional<RemoteAssetsClient::DownloadInfo>& info) {
          outcome->done = true;
          outcome->status = status;
          outcome->info = info;
        },
        timeout_s));
    // Runs after the routine has started and before the loop below polls for answers, so it can
    // change things in the middle of a download.
    if (meanwhile) meanwhile();
    // The last argument polls the HTTP client, so that its answers can come in while the loop
    // waits.
    EXPECT_TRUE(w_.RunUntil([&] { return outcome->done; }, 2000, [this] { http_->PollFor(5); }));
    return *outcome;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(w_.Downloaded(name)); }
  // A file that cannot be read gives an empty text; Exists tells whether it is there.
  std::string Stored(const std::string& name) const { return core::ReadWholeFile(w_.Downloaded(name)).value_or(""); }

  RemoteAssetsService service_;
  LocalizationWorld w_;
  std::shared_ptr<net::CurlHttpClient> http_;
  // Built from service_, http_ and w_, so it must stay declared after them.
  RemoteAssetsClient client_;
};

TEST_F(DownloadableStringsTest, FirstRunDownloadsBothFilesAndMergesTheSelectedTable) {
  w_.Load("pt-BR");
  const Outcome outcome = Download();
  EXPECT_EQ(outcome.status, Status::SameLanguageDownloaded);
  ASSERT_TRUE(outcome.info.has_value());
  EXPECT_EQ(outcome.info->language, "pt-BR");
  EXPECT_EQ(outcome.info->path, w_.Downloaded("pt-BR.json"));
  EXPECT_EQ(Stored("pt-BR.json"), kPortugueseTable);
  EXPECT_EQ(Stored("pt-BR_meta.json"), service_.Description());
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Jogar agora");
  EXPECT_EQ(w_.Manager().GetLocalizedString("new"), "Novo");
  // The downloaded table has no greeting, so this text can only have survived from the table
  // loaded before.
  EXPECT_EQ(w_.Manager().GetLocalizedString("greeting", "A"), "Olá A!");
  EXPECT_TRUE(w_.Logged(engine::LogType::kLog, "[Orvo.LocalizationManager] Requesting download for pt-BR"));
  EXPECT_TRUE(w_.Logged(engine::LogType::kLog, "Download finished: SameLanguageDownloaded"));
  // Query values travel percent-encoded.
  const auto query = service_.Read([](ServiceScript& s) { return s.query; });
  EXPECT_EQ(query.at("language"), "pt-BR");
  EXPECT_EQ(query.at("platform"), "android");
  EXPECT_EQ(query.at("buildNumber"), "1234");
  EXPECT_EQ(query.at("projectName"), "duel pitch&x");
  // Checked on the raw target, because the decoded parameters would look the same however the
  // space and the ampersand had travelled.
  EXPECT_NE(service_.Read([](ServiceScript& s) { return s.target; }).find("projectName=duel%20pitch%26x"),
            std::string::npos);
  // A later load reads the downloaded table through its own version gate.
  LocalizationTable* table = w_.Manager().GetCurrentLanguageStrings();
  // Emptied so that the text found below must come from the new load, not from the merge above.
  table->clear();
  bool loaded = false;
  w_.Manager().StartLoadLanguageStrings([&] { loaded = true; });
  ASSERT_TRUE(w_.RunUntil([&] { return loaded; }));
  EXPECT_EQ(w_.Manager().GetLocalizedString("new"), "Novo");
}

TEST_F(DownloadableStringsTest, StoredDescriptionOfTheSameOrANewerVersionSkipsTheDownload) {
  w_.Load("pt-BR");
  ASSERT_EQ(Download().status, Status::SameLanguageDownloaded);
  // With the table gone, the Latest that follows shows that the gate goes by the stored
  // description alone.
  std::filesystem::remove(w_.Downloaded("pt-BR.json"));
  EXPECT_EQ(Download().status, Status::Latest);
  EXPECT_TRUE(w_.Logged(engine::LogType::kLog, "Local version is the same as the remote, skipping download"));
  EXPECT_FALSE(Exists("pt-BR.json"));
  service_.Script([](ServiceScript& s) { s.version = 2; });
  EXPECT_EQ(Download().status, Status::Latest);
  EXPECT_TRUE(w_.Logged(engine::LogType::kLog, "Local version is larger than the remote, skipping download"));
  service_.Script([](ServiceScript& s) { s.version = 4; });
  EXPECT_EQ(Download().status, Status::SameLanguageDownloaded);
  // The first run and the one for version 4; the two runs that ended as Latest fetched no table.
  EXPECT_EQ(service_.Read([](ServiceScript& s) { return s.table_requests; }), 2);
}

// Recovery takes two runs: the first reports Latest and only deletes the broken description, and
// the second finds none stored and downloads both files.
TEST_F(DownloadableStringsTest, CorruptStoredDescriptionIsDeletedAndReplacedNextRun) {
  w_.Load("pt-BR");
  w_.WriteDownloaded("pt-BR_meta.json", "{broken");
  EXPECT_EQ(Download().status, Status::Latest);
  EXPECT_TRUE(w_.Logged(engine::LogType::kError, "Failed to read metadata file in: "));
  EXPECT_FALSE(Exists("pt-BR_meta.json"));
  EXPECT_EQ(Download().status, Status::SameLanguageDownloaded);
  EXPECT_EQ(Stored("pt-BR_meta.json"), service_.Description());
}

TEST_F(DownloadableStringsTest, StringsVersionMustBeatTheBuiltInOne) {
  struct Case {
    std::optional<std::string> strings_version;
    engine::LogType type;
    const char* message;
  };
  // In order: equal, lower, missing and unreadable. 1.4 ranks below 1.4.2 although it merely has
  // fewer parts.
  const std::vector<Case> cases{
      {"1.4.2", engine::LogType::kLog, "Remote version is the same as local one, ignoring download (version: 1.4.2)"},
      {"1.4", engine::LogType::kLog,
       "Remote version is the SMALLER than local one, ignoring download (local: 1.4.2, remote: 1.4)"},
      {std::nullopt, engine::LogType::kError, "File metadata does not contain the orvo_i18n_version key"},
      {"next", engine::LogType::kError, "Failed to create version objects from strings 1.4.2 and next"},
  };
  w_.Load("pt-BR");
  for (const Case& c : cases) {
    service_.Script([&](ServiceScript& s) { s.strings_version = c.strings_version; });
    EXPECT_EQ(Download().status, Status::UserCancel) << c.message;
    EXPECT_TRUE(w_.Logged(c.type, c.message)) << c.message;
  }
  EXPECT_EQ(service_.Read([](ServiceScript& s) { return s.table_requests; }), 0);
  // No refused run leaves a description behind, so the gate on stored versions cannot end the next
  // case early and hide the one under test.
  EXPECT_FALSE(Exists("pt-BR.json"));
  EXPECT_FALSE(Exists("pt-BR_meta.json"));
}

TEST_F(DownloadableStringsTest, AnswersThatAreNoDescriptionEndTheDownload) {
  struct Case {
    int status;
    std::optional<std::string> body;
    Status outcome;
    const char* message;
  };
  // Each row needs a body, since the loop dereferences it for its failure text. The last row is
  // all blanks, yet it is expected to fail as an unknown server error, like the 500, and not as a
  // parse error.
  const std::vector<Case> cases{
      {404, std::string("{}"), Status::NotFound, ""},
      {500, std::string("oops"), Status::ServerError, "[RemoteAssetsClient] Unknown error from server (500): "},
      {200, std::string("null"), Status::ServerError, "Failed to parse json from server"},
      {200, std::string("{not json"), Status::ServerError, "Failed to deserialize localization metadata: "},
      {200, std::string(R"({"url": 5, "language": "pt-BR", "version": "x"})"), Status::ServerError,
       "Failed to deserialize localization metadata: "},
      {200, std::string(R"({"url": "x", "language": "../../evil", "version": 9, "metadata": {}})"), Status::ServerError,
       "names no valid language"},
      {200, std::string(100 * 1024, ' '), Status::ServerError, "Unknown error from server"},
  };
  w_.Load("pt-BR");
  for (const Case& c : cases) {
    service_.Script([&](ServiceScript& s) {
      s.describe_status = c.status;
      s.describe_body = c.body;
    });
    const Outcome outcome = Download();
    EXPECT_EQ(outcome.status, c.outcome) << c.status << " " << c.body->substr(0, 40);
    EXPECT_FALSE(outcome.info.has_value());
    // A 404 is logged by no one.
    if (*c.message) {
      EXPECT_TRUE(w_.Logged(engine::LogType::kError, c.message)) << c.message;
    }
  }
  EXPECT_EQ(service_.Read([](ServiceScript& s) { return s.table_requests; }), 0);
  // The language becomes a file name, so one with path steps must be refused before anything is
  // written: neither the download folder nor a file at the root may appear.
  EXPECT_FALSE(std::filesystem::exists(w_.Downloaded("")));
  EXPECT_FALSE(std::filesystem::exists(w_.Root() / "evil.json"));
}

// The service still describes pt-BR while pt-PT is selected. The files take the described
// language's name, and the live texts stay as they were.
TEST_F(DownloadableStringsTest, AnotherDescribedLanguageIsSavedUnderItsNameAndNotMerged) {
  w_.Load("pt-PT");
  const Outcome outcome = Download();
  EXPECT_EQ(outcome.status, Status::DifferentLanguageDownloaded);
  ASSERT_TRUE(outcome.info.has_value());
  EXPECT_EQ(outcome.info->language, "pt-BR");
  EXPECT_TRUE(Exists("pt-BR.json"));
  EXPECT_TRUE(Exists("pt-BR_meta.json"));
  EXPECT_FALSE(Exists("pt-PT.json"));
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Play");
}

TEST_F(DownloadableStringsTest, EnglishTableMergesIntoTheEnglishTable) {
  service_.Script([](ServiceScript& s) {
    s.language = "en-US";
    s.table_body = R"({"orvo_i18n_version": "1.5", "button_play": "Play now"})";
  });
  w_.Load("en-US");
  EXPECT_EQ(Download().status, Status::SameLanguageDownloaded);
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Play now");
  // Missing from the downloaded table, so it shows that the English table too is merged and not
  // replaced.
  EXPECT_EQ(w_.Manager().GetLocalizedString("greeting", "A"), "Hello A!");
}

TEST_F(DownloadableStringsTest, FailedTableDownloadKeepsTheStoredDescription) {
  w_.Load("pt-BR");
  // Version 1 is below the service's 3, so the run passes the gate and gets as far as the table
  // request.
  w_.WriteDownloaded("pt-BR_meta.json", R"({"version": 1})");
  service_.Script([](ServiceScript& s) { s.table_status = 403; });
  EXPECT_EQ(Download().status, Status::DownloadS3Error);
  EXPECT_TRUE(w_.Logged(engine::LogType::kLog, "[RemoteAssetsClient] Failed to download from S3: "));
  // Had version 3 been stored despite the failure, the next run would report Latest and the table
  // would never be fetched.
  EXPECT_EQ(Stored("pt-BR_meta.json"), R"({"version": 1})");
  EXPECT_FALSE(Exists("pt-BR.json"));
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Jogar");
}

TEST_F(DownloadableStringsTest, UnreadableDownloadedTableMergesNothing) {
  w_.Load("pt-BR");
  service_.Script([](ServiceScript& s) { s.table_body = "{broken"; });
  // The status tells that the files arrived; whether the table can be read matters only to the
  // merge, which warns and leaves the texts alone.
  EXPECT_EQ(Download().status, Status::SameLanguageDownloaded);
  EXPECT_TRUE(w_.Logged(engine::LogType::kWarning, "Failed to read downloaded JSON file "));
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Jogar");
  // The manager's own reader ignores it later too.
  bool loaded = false;
  w_.Manager().StartLoadLanguageStrings([&] { loaded = true; });
  ASSERT_TRUE(w_.RunUntil([&] { return loaded; }));
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Jogar");
}

TEST_F(DownloadableStringsTest, UnreachableOrSilentServiceIsANetworkError) {
  w_.Load("pt-BR");
  service_.Script([](ServiceScript& s) { s.hold_description = true; });
  // The service holds its answer back, so the timeout of 1 second ends the request.
  EXPECT_EQ(Download(1).status, Status::NetworkError);
  EXPECT_TRUE(w_.Logged(engine::LogType::kError, "[RemoteAssetsClient] Failed to get info from remote assets: "));
  // Frees the handler that still waits on the hold.
  service_.Release();

  // Here the connection itself is meant to fail, where the case above connects and hears nothing;
  // both must end in the same status.
  RemoteAssetsClient closed("http://127.0.0.1:1", "p", 1, http_, w_.World().GetConsole());
  EXPECT_EQ(Download(3, {}, &closed).status, Status::NetworkError);
}

TEST_F(DownloadableStringsTest, LanguageChangedDuringTheDownloadMergesNothing) {
  w_.Load("pt-BR");
  const Outcome outcome = Download(3, [this] {
    bool selected = false;
    w_.Manager().StartSetPreferredLanguage("en-US", [&] { selected = true; });
    // The selection may already have finished inside the call above, in which case there is
    // nothing to wait for.
    ASSERT_TRUE(selected || w_.RunUntil([&] { return selected; }));
  });
  EXPECT_EQ(outcome.status, Status::SameLanguageDownloaded);
  EXPECT_TRUE(
      w_.Logged(engine::LogType::kWarning, "The language was changed before it was finished being downloaded!"));
  // The download is kept for a later load of pt-BR, while the live table, now English, stays
  // untouched.
  EXPECT_TRUE(Exists("pt-BR.json"));
  EXPECT_EQ(w_.Manager().GetLocalizedString("button_play"), "Play");
}

}  // namespace
}  // namespace services
