/*
 * Exercises the catalogue through its public calls: filling it, replacing it, failing to replace
 * it, and looking up ids it does not hold. Most input comes from the shared items fixture, altered
 * in place where a case needs it, and small inline JSON covers the rest. Each test builds its own
 * catalogue, but the logging test also swaps the process-wide logger and has to put it back.
 */
#include "gameplay_data/item_config_collection.h"

#include <gtest/gtest.h>

#include "core/logging/logger.h"
#include "gameplay_data/item_test_support.h"

namespace gameplay_data {
namespace {

using core::Json;

TEST(ItemConfigCollection, IdsAreTheMemberNamesInFileOrder) {
  Json file = testing::ItemsFile();
  // Gives the entry an inner id that differs from its member name, so the lookup below shows which
  // of the two counts.
  file["content"]["coach"]["id"] = "something-else";
  ItemConfigCollection catalogue;
  catalogue.UpdateConfig(file);
  EXPECT_EQ(catalogue.Hash(), "h-1");
  EXPECT_EQ(catalogue.GetItemConfig("coach")->Id(), "coach");
  const auto all = catalogue.GetAllItemsList();
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all.front()->Id(), "char");
  EXPECT_EQ(all.back()->Id(), "string2");
  EXPECT_EQ(catalogue.GetMaximumLevelAnItemMayHave(), 2);
}

TEST(ItemConfigCollection, ByTypeHasEveryTypeEvenEmpty) {
  ItemConfigCollection catalogue;
  // The hash is a number here and is expected back as the text "7". Only types 7 and 0 occur, so
  // the other six lists must exist and be empty.
  catalogue.UpdateConfig(Json::parse(R"({"hash": 7, "content": {
      "s": {"physics": [], "metagame": {"rarity": 0, "type": 7, "category": 0, "upgrades": []}},
      "c": {"physics": [], "metagame": {"rarity": 0, "type": 0, "category": 0, "upgrades": []}}}})"));
  EXPECT_EQ(catalogue.Hash(), "7");
  const auto by_type = catalogue.GetItemsByType();
  ASSERT_EQ(by_type.size(), 8u);
  EXPECT_EQ(by_type.at(ItemType::Character).size(), 1u);
  EXPECT_EQ(by_type.at(ItemType::String).size(), 1u);
  EXPECT_TRUE(by_type.at(ItemType::Diet).empty());
  EXPECT_EQ(catalogue.GetAllItemsOfType(ItemType::String).size(), 1u);
}

TEST(ItemConfigCollection, LaterUpdateReplacesWholeAndOldEntriesStayValid) {
  ItemConfigCollection catalogue;
  catalogue.UpdateConfig(testing::ItemsFile());
  const ItemConfigPtr old_char = catalogue.GetItemConfig("char");
  Json smaller = Json::parse(R"({"hash": "h-2", "content": {}})");
  smaller["content"]["coach"] = testing::ItemsFile()["content"]["coach"];
  catalogue.UpdateConfig(smaller);
  EXPECT_FALSE(catalogue.HasItem("char"));
  EXPECT_TRUE(catalogue.HasItem("coach"));
  // The test's own shared pointer keeps this entry alive after the catalogue has dropped it.
  EXPECT_EQ(old_char->Id(), "char");
}

TEST(ItemConfigCollection, FailedUpdateKeepsThePreviousCatalogueAndHash) {
  ItemConfigCollection catalogue;
  catalogue.UpdateConfig(testing::ItemsFile());
  // In order: no hash, no content, content that is an array, an entry that is not an object, and
  // an entry without metagame. The last two fail only while entries are being parsed, after the
  // hash was found.
  for (const char* bad :
       {R"({"content": {}})", R"({"hash": "x"})", R"({"hash": "x", "content": []})",
        R"({"hash": "x", "content": {"a": 1}})", R"({"hash": "x", "content": {"a": {"physics": []}}})"}) {
    EXPECT_THROW(catalogue.UpdateConfig(Json::parse(bad)), core::JsonError) << bad;
    EXPECT_EQ(catalogue.Hash(), "h-1");
    EXPECT_TRUE(catalogue.HasItem("char"));
  }
}

TEST(ItemConfigCollection, LookupsOfAbsentIdsFail) {
  ItemConfigCollection catalogue;
  // Runs before the first update, while the catalogue is still empty.
  EXPECT_THROW(catalogue.GetMaximumLevelAnItemMayHave(), std::logic_error);
  catalogue.UpdateConfig(testing::ItemsFile());
  EXPECT_THROW(catalogue.GetItemConfig("nope"), std::out_of_range);
  EXPECT_THROW(catalogue.GetItemsConfig({"char", "nope"}), std::out_of_range);
  EXPECT_EQ(catalogue.GetItemsConfig({"char", "coach", "char"}).size(), 2u);
}

TEST(ItemConfigCollection, AbsentIdLogsExactlyOneError) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning);
  core::Logger::Install(core::LoggerConfiguration(level).WriteTo(sink).CreateLogger());
  ItemConfigCollection catalogue;
  catalogue.UpdateConfig(testing::ItemsFile());
  EXPECT_THROW(catalogue.GetItemConfig("gone"), std::out_of_range);
  // Done before the ASSERT below, because a failed ASSERT leaves the test at once and would skip
  // it.
  core::Logger::Install(nullptr);
  const auto lines = sink->Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The message keeps its {cardId} placeholder unfilled; the id travels as a separate property,
  // checked next.
  EXPECT_NE(lines[0].find(R"("msg":"Error while getting info on card id = {cardId}")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"("cardId":"gone")"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace gameplay_data
