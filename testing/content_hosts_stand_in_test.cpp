#include "testing/content_hosts_stand_in.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {
namespace {

class ContentHostsStandInTest : public ::testing::Test {
 protected:
  // folder_ is initialised before this body runs. Each stream is a temporary that closes at the
  // end of its statement, so the files are complete before a server reads them.
  ContentHostsStandInTest() {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "en-US.json") << R"({"ok": "OK"})";
    std::ofstream(folder_ / "localization_metadata.json") << R"({"orvo_i18n_version": "2.5"})";
    // A real file one level above the served folder: "../secret" plus ".json" would reach it, so
    // the 404s below cannot come from a file that is simply missing.
    std::ofstream(folder_.parent_path() / "secret.json") << "{}";
  }
  ~ContentHostsStandInTest() override { std::filesystem::remove_all(folder_.parent_path()); }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("dp-content-hosts-" + std::to_string(::getpid())) / "strings";
};

TEST_F(ContentHostsStandInTest, DescribesAndServesTheFoldersTablesAndAnyPicture) {
  const ContentHostsStandIn hosts(folder_);
  httplib::Client client(hosts.RemoteAssetsUrl());
  const auto described = client.Get("/api/url/localization?language=en-US&platform=android");
  ASSERT_TRUE(described);
  ASSERT_EQ(described->status, 200);
  const nlohmann::json description = nlohmann::json::parse(described->body);
  EXPECT_EQ(description["language"], "en-US");
  EXPECT_EQ(description["metadata"]["orvo_i18n_version"], "2.5");
  const std::string url = description["url"];
  ASSERT_TRUE(url.starts_with(hosts.RemoteAssetsUrl() + "/"));
  // The client wants a path, so the base address is cut off and "/strings/en-US.json" is left.
  const auto table = client.Get(url.substr(hosts.RemoteAssetsUrl().size()));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->body, R"({"ok": "OK"})");
  EXPECT_EQ(description["assetSize"], table->body.size());

  const auto picture = client.Get("/pictures/48213.png?height=256&width=256");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_TRUE(picture->body.starts_with("\x89PNG"));
  // The table request in between raises neither counter.
  EXPECT_EQ(hosts.Descriptions(), 1u);
  EXPECT_EQ(hosts.Pictures(), 1u);
}

TEST_F(ContentHostsStandInTest, ALanguageWithoutATableOrNoTagIsNotFound) {
  const ContentHostsStandIn hosts(folder_);
  httplib::Client client(hosts.RemoteAssetsUrl());
  // "%2F" is decoded to '/', so the third query asks for the language "../secret".
  for (const char* query :
       {"language=fr-FR", "language=", "language=..%2Fsecret", "language=en-US%2F..%2F..%2Fsecret"}) {
    const auto answer = client.Get(std::string("/api/url/localization?") + query);
    ASSERT_TRUE(answer) << query;
    EXPECT_EQ(answer->status, 404) << query;
  }
  const auto escaped = client.Get("/strings/..%2Fsecret.json");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->status, 404);
}

}  // namespace
}  // namespace testing_support
