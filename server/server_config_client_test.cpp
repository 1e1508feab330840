/*
 * Drives the config client against a fake cluster server whose recorded calls are answered by
 * hand, so nothing is delivered until a test calls Answer or the call's failure callback. Each
 * client works on a folder under the system's temp directory, and that folder is what carries
 * stored files and their hashes from one client to the next. The tests follow a download through
 * its outcomes: new files, unchanged files read from the folder, failing files, damaged stored
 * copies and a failed call. Most of them start from AllNew or AllUnchanged, change a detail and
 * compare the collection or the error code.
 */
#include "server/server_config_client.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "gameplay_data/item_test_support.h"
#include "server/cluster_server_test_support.h"
#include "server/protocol/metagame.pb.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using core::Json;

// One file's entry in the backend's answer, with a result code of its own. The hash is what a
// later request sends back for that file.
struct File {
  std::string code;
  std::string content;
  std::string hash;
};

const std::string kBots = R"({"botsPerSkill": {"easy": {"physics": {}}}})";
// Only a "default" entry exists, so a lookup for "normalMatch" in T1 gives 4 by falling back to
// it.
const std::string kMatches = R"({"pointsToWinMatch": {"default": {"T1": 4}}})";

class ServerConfigClientTest : public ::testing::Test {
 protected:
  // The recording sink goes in before any client exists, so a test can look through everything
  // logged during its run.
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
    // The test's name is part of the path, so tests running at the same time don't share stored
    // files.
    folder_ = fs::temp_directory_path() /
              ("dp_server_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An interrupted earlier run may have left files here; their hashes would turn up in a first
    // request that is expected to have none.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    names_.ItemConfigs = {"items"};
    names_.ShopConfig = "shop";
    names_.BotsConfig = "bots";
    names_.MatchesConfig = "matches";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    core::Logger::Install(nullptr);
  }

  // Every file arrives with content and a hash. The items entry carries just the "content" member
  // of the support file, without the object around it.
  static std::map<std::string, File> AllNew() {
    return {{"items", {"ZET-200", gameplay_data::testing::ItemsFile()["content"].dump(), "h-items"}},
            {"shop", {"ZET-200", "{}", "h-shop"}},
            {"bots", {"ZET-200", kBots, "h-bots"}},
            {"matches", {"ZET-200", kMatches, "h-matches"}}};
  }
  // Unchanged files bring neither content nor hash, so a client can only build its configs from
  // stored copies.
  static std::map<std::string, File> AllUnchanged() {
    std::map<std::string, File> files;
    for (const char* name : {"items", "shop", "bots", "matches"}) files[name] = {"ZET-304", "", ""};
    return files;
  }

  // By value: the answer may start another call, which moves the recorded ones.
  static void Answer(testing::FakeClusterServer::Call call, const std::map<std::string, File>& files) {
    protos::MetagameGetResponse answer;
    answer.set_code("ZET-500");  // the top-level code is not read
    for (const auto& [name, file] : files) {
      // Indexing creates the entry, so a name left out of `files` is absent from the answer
      // altogether; the "missing file" case relies on this.
      auto& entry = (*answer.mutable_payload()->mutable_files())[name];
      entry.set_code(file.code);
      entry.set_content(file.content);
      entry.set_hash(file.hash);
    }
    // The client's callbacks run inside this call, so the outcome can be checked as soon as Answer
    // returns.
    call.success(answer.SerializeAsString());
  }

  // One download answered with `files`: the collection, or the failure's code.
  std::variant<ServerConfigCollection, std::string> Download(const std::map<std::string, File>& files,
                                                             protos::MetagameGetArg* sent = nullptr) {
    // A new client each time: whatever a second download knows of the first, it has read from the
    // folder.
    ServerConfigClient client(cluster_, names_, folder_);
    // Stays empty until a callback runs, which tells "not answered yet" apart from both results.
    std::optional<std::variant<ServerConfigCollection, std::string>> outcome;
    client.GetMetagameConfigs([&](const ServerConfigCollection& c) { outcome = c; },
                              [&](const std::string& code, const Json& data) {
                                EXPECT_EQ(data, Json::object());
                                outcome = code;
                              });
    EXPECT_FALSE(outcome) << "answered inside the call";
    EXPECT_EQ(cluster_.calls.back().route, "metagame.metagameRemote.get");
    if (sent) {
      // Read before answering, because an answer can make the client send another request, and
      // back() would then be that one.
      EXPECT_TRUE(sent->ParseFromString(cluster_.calls.back().bytes));
    }
    Answer(cluster_.calls.back(), files);
    EXPECT_TRUE(outcome);
    if (outcome && std::holds_alternative<ServerConfigCollection>(*outcome)) {
      // The client's own hash must follow the outcome: the collection's after a success, empty
      // after a failed first download.
      EXPECT_EQ(client.GetLocalHash(), std::get<ServerConfigCollection>(*outcome).LocalHash());
    } else {
      EXPECT_EQ(client.GetLocalHash(), "");
    }
    // "none" is returned if neither callback ran, so a caller comparing codes fails with a
    // readable value.
    return outcome.value_or("none");
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  fs::path folder_;
  gameplay_data::DownloadableConfigs names_;
  testing::FakeClusterServer cluster_;
};

// Two downloads over the same folder. The second answer carries no content, so its configs must
// come from what the first one stored.
TEST_F(ServerConfigClientTest, NewFilesAreStoredAndUnchangedOnesReadBack) {
  protos::MetagameGetArg first;
  const auto fresh = Download(AllNew(), &first);
  ASSERT_TRUE(std::holds_alternative<ServerConfigCollection>(fresh)) << std::get<std::string>(fresh);
  EXPECT_EQ(first.files().size(), 4u) << "every downloadable config is asked for";
  // An empty hash tells the backend that no copy is stored.
  EXPECT_EQ(first.files().at("shop"), "");
  const auto& configs = std::get<ServerConfigCollection>(fresh);
  EXPECT_TRUE(configs.ItemsConfig()->HasItem("char"));
  EXPECT_TRUE(configs.BotsConfig()->GetBotSpec("easy").contains("physics"));
  EXPECT_EQ(configs.MatchesConfig()->GetPointsToWinMatch("normalMatch", "T1"), 4);
  EXPECT_FALSE(configs.LocalHash().empty());
  EXPECT_TRUE(fs::exists(folder_ / "items-data"));

  protos::MetagameGetArg second;
  const auto stored = Download(AllUnchanged(), &second);
  ASSERT_TRUE(std::holds_alternative<ServerConfigCollection>(stored)) << std::get<std::string>(stored);
  // These are the hashes of the first answer, sent by a client that never saw that answer.
  EXPECT_EQ(second.files().at("items"), "h-items");
  EXPECT_EQ(second.files().at("bots"), "h-bots");
  const auto& again = std::get<ServerConfigCollection>(stored);
  EXPECT_TRUE(again.ItemsConfig()->HasItem("char"));
  EXPECT_EQ(again.MatchesConfig()->GetPointsToWinMatch("normalMatch", "T1"), 4);
  // The hash depends on the configs and not on whether they came from the backend or the folder.
  EXPECT_EQ(again.LocalHash(), configs.LocalHash());
}

// Each case spoils a complete, good answer and names the code expected. A file's own error code is
// passed on, while a file that is absent or can't be used gives ZET-500. With items at ZET-401 and
// matches at ZET-403, the code reported is ZET-403.
TEST_F(ServerConfigClientTest, AnyFailingFileFailsTheDownload) {
  // clang-format off
  const struct { const char* what; std::function<void(std::map<std::string, File>&)> change; const char* code; } cases[] = {
    {"error code", [](auto& f) { f["shop"].code = "ZET-404"; }, "ZET-404"},
    {"last error counts", [](auto& f) { f["items"].code = "ZET-401"; f["matches"].code = "ZET-403"; }, "ZET-403"},
    {"missing file", [](auto& f) { f.erase("bots"); }, "ZET-500"},
    {"content not JSON", [](auto& f) { f["bots"].content = "{not json"; }, "ZET-500"},
    {"304 without a stored copy", [](auto& f) { f["items"] = {"ZET-304", "", ""}; }, "ZET-500"},
    {"catalogue unreadable", [](auto& f) { f["items"].content = R"({"char": 5})"; }, "ZET-500"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Without this, the 304 case would find the items stored by an earlier case and succeed.
    fs::remove_all(folder_);  // a failed download still keeps the new files it received
    fs::create_directories(folder_);
    auto files = AllNew();
    c.change(files);
    const auto outcome = Download(files);
    // Must stop the test here, since std::get below throws when the outcome holds a collection.
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome)) << c.what;
    EXPECT_EQ(std::get<std::string>(outcome), c.code) << c.what;
  }
  // The match server applies the files without the client's line per failing type.
  for (const core::LogEvent& event : sink_->Events()) {
    EXPECT_EQ(event.message_template.find("configName:"), std::string::npos) << event.message_template;
  }
}

// Stored copies that are damaged (not JSON, or no catalogue) while the backend calls them current: they are dropped
// and every file is downloaded again in the same call; a second failure is the download's.
TEST_F(ServerConfigClientTest, DamagedStoredCopiesAreDroppedAndDownloadedAgainOnce) {
  // The first text fails to parse; the second is valid JSON and fails only when the catalogue is
  // built from it.
  for (const char* damage : {"{not json", R"({"content": {"char": 5}})"}) {
    // A good download first, so that there are stored hashes for the backend to call current.
    ASSERT_TRUE(std::holds_alternative<ServerConfigCollection>(Download(AllNew())));
    // The temporary stream is closed at the end of the statement, so the damage is on disk before
    // the client reads it.
    std::ofstream(folder_ / "items-data", std::ios::trunc) << damage;
    const size_t calls = cluster_.calls.size();
    ServerConfigClient client(cluster_, names_, folder_);
    std::optional<std::variant<ServerConfigCollection, std::string>> outcome;
    client.GetMetagameConfigs([&](const ServerConfigCollection& c) { outcome = c; },
                              [&](const std::string& code, const Json&) { outcome = code; });
    Answer(cluster_.calls.back(), AllUnchanged());
    // One call for the request and one for the retry, which is sent while the first answer is
    // being handled.
    ASSERT_EQ(cluster_.calls.size(), calls + 2) << damage << ": asked again";
    protos::MetagameGetArg again;
    ASSERT_TRUE(again.ParseFromString(cluster_.calls.back().bytes));
    EXPECT_EQ(again.files().at("items"), "") << "every stored hash forgotten";
    // The bots copy was intact, yet its hash is dropped along with the damaged one.
    EXPECT_EQ(again.files().at("bots"), "");
    // The retry is still open, so neither callback may have run.
    EXPECT_FALSE(outcome);
    Answer(cluster_.calls.back(), AllNew());
    ASSERT_TRUE(outcome && std::holds_alternative<ServerConfigCollection>(*outcome)) << damage;
    EXPECT_TRUE(std::get<ServerConfigCollection>(*outcome).ItemsConfig()->HasItem("char"));
  }
  // Damaged again after the second download: that one fails, with no third call.
  std::ofstream(folder_ / "items-data", std::ios::trunc) << "{not json";
  ServerConfigClient client(cluster_, names_, folder_);
  std::optional<std::string> code;
  client.GetMetagameConfigs([](const ServerConfigCollection&) {}, [&](const std::string& c, const Json&) { code = c; });
  Answer(cluster_.calls.back(), AllUnchanged());
  // Counted after the retry went out, so any further call would show as a difference.
  const size_t calls = cluster_.calls.size();
  // The retry asked for full files, and "unchanged" leaves the client nothing to read, so it has
  // to give up.
  Answer(cluster_.calls.back(), AllUnchanged());
  EXPECT_EQ(cluster_.calls.size(), calls);
  // An optional that was never set differs from any string, so this also fails if the failure
  // callback didn't run.
  EXPECT_EQ(code, "ZET-500");
}

// Here the call itself fails and there are no per-file codes to read.
TEST_F(ServerConfigClientTest, FailedCallFailsWithTheInternalCodeAndNamesTheCallsError) {
  ServerConfigClient client(cluster_, names_, folder_);
  std::string code;
  Json data;
  client.GetMetagameConfigs([](const ServerConfigCollection&) { FAIL(); },
                            [&](const std::string& c, const Json& d) {
                              code = c;
                              data = d;
                            });
  cluster_.calls.back().failure({"ZET-404", "no metagame server of stack default is known"});
  EXPECT_EQ(code, "ZET-500");
  // The call's own code and message travel in the data, whereas a failure caused by a file passes
  // an empty object.
  EXPECT_EQ(data,
            (Json{{"rpcError", {{"code", "ZET-404"}, {"message", "no metagame server of stack default is known"}}}}));
}

}  // namespace
}  // namespace server
