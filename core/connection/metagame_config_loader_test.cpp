// Configuration files by hash: stored files and hashes, the per-file rule of
// a download (200, 304, errors, a 304 without its stored copy), merging, the
// fingerprint, and the download request over a fake connection.

#include "core/connection/metagame_config_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using core_testing::FakeMetagameClient;

// Gives the running test a folder of its own, named after the test, so that loaders built over
// folder_ find just the files that test put there.
class ConfigFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("dp_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that ended before TearDown would be picked up as stored hashes, so the
    // folder is emptied before it is created.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Read(const std::string& name) const { return ReadWholeFile(folder_ / name).value_or("<missing>"); }
  void Write(const std::string& name, const std::string& text) const {
    // A failing ASSERT returns from this helper alone: the test is marked failed, but its body
    // carries on after the call.
    ASSERT_TRUE(WriteFileAtomically(folder_ / name, text));
  }
  static Json Entry(const std::string& code, const Json& content, const char* hash) {
    Json entry{{"code", code}, {"msg", ""}, {"content", content}};
    // A null hash leaves the member out altogether instead of storing an empty string or a JSON
    // null.
    if (hash) entry["hash"] = hash;
    return entry;
  }

  fs::path folder_;
};

TEST_F(ConfigFolder, FirstRunSendsEmptyHashesAndStoresEveryType) {
  MetagameConfigLoader loader(folder_, {"tours", "items"});
  EXPECT_EQ(loader.FilesRequest(), Json::parse(R"({"files":{"tours":"","items":""}})"));
  // The codes differ on purpose: "ZET-200" and plain "200" must both count as a delivered table.
  const Json files{{"tours", Entry("ZET-200", Json{{"t", 1}}, "h1")}, {"items", Entry("200", Json::object(), "h2")}};
  const ConfigFilesResult result = loader.ApplyFiles(files, false);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(Read("tours-hash"), "h1");
  EXPECT_EQ(Read("items-hash"), "h2");
  // The data file holds the whole entry, with code, msg and hash, and not just its content.
  EXPECT_EQ(Json::parse(Read("tours-data")), files["tours"]);
  EXPECT_EQ(loader.GetConfig("tours"), files["tours"]);
  EXPECT_EQ(loader.GetHash("tours"), "h1");
  EXPECT_FALSE(fs::exists(folder_ / "tours-data.tmp"));

  // A second loader over the same folder plays the next run: its hashes can come from nowhere but
  // the files.
  MetagameConfigLoader next(folder_, {"tours", "items"});
  EXPECT_EQ(next.FilesRequest(), Json::parse(R"({"files":{"tours":"h1","items":"h2"}})"));
}

TEST_F(ConfigFolder, StoredHashThatIsNotUtf8OrCannotBeReadCountsAsNone) {
  // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte, and 0xFF occurs nowhere in
  // UTF-8. The items hash below is a well-formed pair and must survive byte for byte.
  Write("tours-hash", "h\xC3\x28\xFF");
  Write("items-hash", "h\xC3\xA9");
  fs::create_directories(folder_ / "bags-hash");
  MetagameConfigLoader loader(folder_, {"tours", "items", "bags"});
  EXPECT_EQ(loader.GetHash("bags"), "");
  EXPECT_EQ(loader.GetHash("tours"), "");
  EXPECT_EQ(loader.GetHash("items"), "h\xC3\xA9");
  // With its default error handler dump() throws on text that is not UTF-8, so a bad hash let
  // through would break the request itself. Comparing text also pins the member order to that of
  // the type list.
  EXPECT_EQ(loader.FilesRequest().dump(), "{\"files\":{\"tours\":\"\",\"items\":\"h\xC3\xA9\",\"bags\":\"\"}}");
}

TEST_F(ConfigFolder, UnchangedTablesAreReadBackAndNothingIsWritten) {
  Write("tours-data", R"({"code":"200","content":{"t":1},"hash":"h1"})");
  Write("tours-hash", "h1");
  // Taken before the entries are applied: rewriting the same text would pass a comparison of
  // contents but move this time.
  const auto written = fs::last_write_time(folder_ / "tours-data");
  MetagameConfigLoader loader(folder_, {"tours"});
  // The entry carries neither content nor hash, so the table found afterwards must come from
  // tours-data.
  EXPECT_TRUE(loader.ApplyFiles(Json{{"tours", Entry("ZET-304", nullptr, nullptr)}}, false).ok);
  EXPECT_EQ(loader.GetConfig("tours")["content"], Json::parse(R"({"t":1})"));
  EXPECT_EQ(fs::last_write_time(folder_ / "tours-data"), written);
  EXPECT_EQ(Read("tours-hash"), "h1");
}

TEST_F(ConfigFolder, FailingTypesDoNotStopTheOthersAndTheLastCodeIsReported) {
  Write("c-data", R"({"content":{"old":true}})");
  MetagameConfigLoader loader(folder_, {"a", "b", "c", "d", "e"});
  // Five types are asked for and four answered. "a" fails by its code, "d" is no object and "e" is
  // absent, while "c" is served from its stored copy although it has no hash file.
  const Json files{{"a", Entry("ZET-404", nullptr, nullptr)},
                   {"b", Entry("200", Json{{"b", 1}}, "hb")},
                   {"c", Entry("304", nullptr, nullptr)},
                   {"d", "not an object"}};
  const ConfigFilesResult result = loader.ApplyFiles(files, false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failed_types, (std::vector<std::string>{"a", "d", "e"}));
  // The code belongs to the last failing type in list order. That is "e", which has no entry and
  // so no code, and the earlier ZET-404 of "a" does not show through.
  EXPECT_EQ(result.last_failed_code, "");
  EXPECT_EQ(Read("b-hash"), "hb");
  EXPECT_EQ(loader.GetConfig("c")["content"], Json::parse(R"({"old":true})"));
}

TEST_F(ConfigFolder, NotModifiedWithoutItsStoredCopyFailsAndForgetsTheHash) {
  // "/": a folder where the copy belongs, which no read may throw on.
  for (const char* stored : {"", "{broken", "[1]", "/"}) {
    // Written again in each pass, because the pass before ended with the hash file deleted.
    Write("items-hash", "h1");
    // Clears what the previous pass left, be it a file or a folder. For the empty string nothing
    // is put back, which is the case of no copy at all; "[1]" is valid JSON but no object.
    fs::remove_all(folder_ / "items-data");
    if (std::string(stored) == "/") {
      fs::create_directories(folder_ / "items-data");
    } else if (*stored != '\0') {
      Write("items-data", stored);
    }
    MetagameConfigLoader loader(folder_, {"items"});
    // Proves that the hash was loaded, so its absence further down is the work of ApplyFiles.
    ASSERT_EQ(loader.GetHash("items"), "h1");
    const ConfigFilesResult result = loader.ApplyFiles(Json{{"items", Entry("ZET-304", nullptr, nullptr)}}, false);
    EXPECT_FALSE(result.ok) << stored;
    EXPECT_EQ(result.last_failed_code, "ZET-304");
    EXPECT_TRUE(loader.GetConfig("items").is_null());
    EXPECT_FALSE(fs::exists(folder_ / "items-hash")) << stored;
    // The hash must go from memory as well as from disk. If it were still sent, the answer could
    // be 304 again, and the table would never be fetched.
    EXPECT_EQ(loader.FilesRequest()["files"]["items"], "");
  }
}

TEST_F(ConfigFolder, EntryWithoutHashWritesAnEmptyHashFile) {
  MetagameConfigLoader loader(folder_, {"bags"});
  EXPECT_TRUE(loader.LoadConfig("bags", Entry("200", Json::object(), nullptr)));
  // An empty result, not "<missing>", shows that the file was written with no text in it.
  EXPECT_EQ(Read("bags-hash"), "");
  EXPECT_TRUE(fs::exists(folder_ / "bags-data"));
}

TEST_F(ConfigFolder, UnwritableFolderKeepsTheStoredPairConsistent) {
  Write("x-hash", "old");
  fs::create_directories(folder_ / "x-data");  // a folder where the data file belongs: the rename fails
  MetagameConfigLoader loader(folder_, {"x"});
  EXPECT_FALSE(loader.LoadConfig("x", Entry("200", Json::object(), "new")));
  // The hash may change only after the data is stored. A new hash beside old data would make a
  // later 304 confirm the wrong table.
  EXPECT_EQ(Read("x-hash"), "old");
  EXPECT_EQ(loader.GetConfig("x")["hash"], "new");  // the download itself still has the table
}

// A file that cannot be stored is logged with why: a full disk (the temporary file's name leads to /dev/full) or a
// folder in the way of the rename.
TEST_F(ConfigFolder, AFileThatCannotBeStoredIsLoggedWithWhy) {
  struct Case {
    std::string in_the_way;  // the name given to /dev/full, or made a folder when it is the data file
    std::string message_template;
    std::string error;  // the stored file and the reason
  };
  const std::vector<Case> cases = {
      {"x-data.tmp", "Config {configName} could not be stored: {Error}", "x-data: No space left on device"},
      {"x-hash.tmp", "Config hash {configName} could not be stored: {Error}", "x-hash: No space left on device"},
      {"x-data", "Config {configName} could not be stored: {Error}", "x-data: Is a directory"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    if (c.in_the_way.ends_with(".tmp")) {
      // Opening the link works, but writing to /dev/full reports that no space is left, so the
      // failure comes in the middle of storing and not at the start.
      fs::create_symlink("/dev/full", folder_ / c.in_the_way);
    } else {
      fs::create_directories(folder_ / c.in_the_way);
    }
    auto sink = std::make_shared<RecordingLogSink>();
    Logger::Install(LoggerConfiguration(LoggerFactory::CreateLoggingLevelSwitch(LogEventLevel::Verbose))
                        .WriteTo(sink)
                        .CreateLogger());
    MetagameConfigLoader loader(folder_, {"x"});
    EXPECT_FALSE(loader.LoadConfig("x", Entry("200", Json::object(), "new"))) << c.in_the_way;
    // Taken out before the assertions, because a failing ASSERT leaves the test at once and the
    // recording logger would stay installed.
    Logger::Install(nullptr);
    const std::vector<LogEvent> events = sink->Events();
    ASSERT_EQ(events.size(), 1u) << c.in_the_way;
    EXPECT_EQ(events[0].level, LogEventLevel::Error);
    EXPECT_EQ(events[0].message_template, c.message_template);
    EXPECT_EQ(*events[0].FindProperty("configName"), "x");
    // The message names the file that was meant to be stored, even when the step that failed was
    // on its .tmp file.
    EXPECT_EQ(*events[0].FindProperty("Error"), (folder_ / c.error).string()) << c.in_the_way;
    if (c.in_the_way.ends_with(".tmp")) {
      // is_symlink looks at the link itself; exists() would follow it to /dev/full and be true for
      // the wrong reason.
      EXPECT_FALSE(fs::is_symlink(folder_ / c.in_the_way)) << "not removed";
    }
  }
}

TEST_F(ConfigFolder, MergeKeepsTheLaterEntryAndTheLastMembers) {
  MetagameConfigLoader loader(folder_, {"i1", "i2", "i3"});
  loader.LoadConfig("i1", Json::parse(R"({"code":"200","msg":"one","hash":"h1","content":{"A":{"v":1},"B":{"v":2}}})"));
  loader.LoadConfig("i2", Json::parse(R"({"code":"201","content":{"A":{"v":3},"C":5}})"));
  // "i3" was never loaded and adds nothing. "i2" has no msg or hash, so those of "i1" remain,
  // while its code and its "A" replace the earlier ones; "C" is a number, not an object, and ends
  // up as null.
  const Json merged = MetagameConfigHelper::MergeConfigs({"i1", "i2", "i3"}, loader);
  EXPECT_EQ(merged, Json::parse(R"({"code":"201","msg":"one","hash":"h1",
                                   "content":{"A":{"v":3},"B":{"v":2},"C":null}})"));
}

TEST_F(ConfigFolder, FingerprintIsTheUpperCaseMd5OfTheStoredItemFiles) {
  MetagameConfigLoader loader(folder_, {});
  EXPECT_EQ(loader.GetConfigHash(), "D41D8CD98F00B204E9800998ECF8427E");
  Write("strings-data", "abc");
  EXPECT_EQ(loader.GetConfigHash(), "900150983CD24FB0D6963F7D28E17F72");  // MD5("abc")
  Write("characters-data", "a");
  // The fingerprint covers a fixed set of names, not the types given to the constructor, which are
  // none here; this file is outside that set.
  Write("unrelated-data", "zzz");
  EXPECT_EQ(loader.GetConfigHash(), "E638F7D51818758264FA897A551E5511");  // MD5("aabc"): characters first, strings last
}

TEST_F(ConfigFolder, FingerprintCountsEveryCharacterAbove127AsAQuestionMark) {
  MetagameConfigLoader loader(folder_, {});
  // a, e-acute, euro sign, an emoji (two 16-bit halves); then a stray continuation byte.
  Write("diets-data", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // Characters are counted in 16-bit units, not bytes: the ten bytes 1 + 2 + 3 + 4 become 1 + 1 +
  // 1 + 2 = 5 characters.
  EXPECT_EQ(loader.GetConfigHash(), "0B68CBFBA45F6CBA4C3AF7A80E251CB2");  // MD5("a????")
  Write("diets-data", "a\x80");
  EXPECT_EQ(loader.GetConfigHash(), "771D1F0F5E79495265522D3392FFBADB");  // MD5("a?")
}

TEST_F(ConfigFolder, DownloadSendsTheHashesAndReportsTheLastFailingCode) {
  FakeMetagameClient client;
  auto loader = std::make_shared<MetagameConfigLoader>(folder_, std::vector<std::string>{"a", "b"});
  std::vector<std::string> log;
  auto download = [&] {
    RequestMetagameConfigs(
        client, loader, [&] { log.push_back("ok"); },
        [&](const std::string& code, const Json& data) { log.push_back("fail " + code + " " + data.dump()); });
  };
  download();
  ASSERT_EQ(client.sent.size(), 1u);
  EXPECT_EQ(client.sent[0].route, "metagame.metagameHandler.get");
  EXPECT_EQ(client.sent[0].timeout, -1);
  EXPECT_EQ(client.sent[0].body, Json::parse(R"({"files":{"a":"","b":""}})"));
  // The request itself succeeds, yet one failing type sends the outcome to the failure callback,
  // with that type's code and the complete payload.
  const Json payload{{"files", {{"a", Entry("200", Json::object(), "ha")}, {"b", Entry("E-9", nullptr, nullptr)}}}};
  client.Succeed(0, payload);
  EXPECT_EQ(log, std::vector<std::string>{"fail E-9 " + payload.dump()});
  download();
  // When the request itself fails, its code and data are passed on unchanged, and the text
  // "dropped" does not reach the callback.
  client.Fail(1, "dropped", "VSK-TIMEOUT", Json::object());
  download();
  // The 304 for "a" can be met because the first download stored "a" although "b" failed beside
  // it.
  client.Succeed(2, Json{{"files", {{"a", Entry("304", nullptr, nullptr)}, {"b", Entry("200", nullptr, "hb")}}}});
  EXPECT_EQ(log, (std::vector<std::string>{"fail E-9 " + payload.dump(), "fail VSK-TIMEOUT {}", "ok"}));
}

}  // namespace
}  // namespace core
