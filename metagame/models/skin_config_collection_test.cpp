/*
 * Tests SkinConfigCollection on a fixture of three skins, and the default skin on its own. The
 * cases fill a collection through UpdateConfig, then check field values, list order, the logged
 * answer to unknown ids, and that a rejected update changes nothing. Ids reduces a list of skins
 * to their ids so that content and order are compared together.
 */
#include "metagame/models/skin_config_collection.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

std::vector<std::string> Ids(const std::vector<SkinConfigPtr>& skins) {
  std::vector<std::string> ids;
  for (const auto& skin : skins) ids.push_back(skin->Id());
  return ids;
}

TEST(SkinConfigCollection, FillsFromTheFixtureUnderTheMemberNames) {
  SkinConfigCollection skins;
  skins.UpdateConfig(testing::ReadFixture("skins.json"));
  EXPECT_EQ(skins.Hash(), "skins-h1");
  const SkinConfigPtr red = skins.GetSkinConfig("skin_red");
  EXPECT_EQ(red->Id(), "skin_red");
  EXPECT_EQ(red->SkinLocalizationKey(), "skin_red_name");
  EXPECT_EQ(red->SkinTier(), 2);
  EXPECT_EQ(red->EquippableItemId(), "char_a");
  EXPECT_TRUE(red->PurchaseTimeExpired());
  EXPECT_EQ(red->PurchaseUnavailableMessage(), "gone");
  EXPECT_EQ(red->ProPassId(), "pass_1");
  const SkinConfigPtr blue = skins.GetSkinConfig("skin_blue");
  EXPECT_EQ(blue->ProPassId(), "");
  EXPECT_FALSE(blue->PurchaseTimeExpired());
  EXPECT_EQ(skins.GetSkinConfig("skin_gold")->SkinTier(), 0);
  // Red, blue, gold is not alphabetical, so this also proves that the list keeps the catalogue's
  // order and is not sorted by id.
  EXPECT_EQ(Ids(skins.GetAllCosmeticsList()), (std::vector<std::string>{"skin_red", "skin_blue", "skin_gold"}));
  EXPECT_EQ(Ids(skins.GetAllSkinsForCharacter("char_a")), (std::vector<std::string>{"skin_red", "skin_gold"}));
  EXPECT_TRUE(skins.GetAllSkinsForCharacter("char_z").empty());
  EXPECT_TRUE(skins.HasSkin("skin_blue"));
  // The null skin and the default skin both have an empty id, but neither is an entry in the
  // catalogue.
  EXPECT_FALSE(skins.HasSkin(""));
}

TEST(SkinConfigCollection, AnUnknownIdAnswersTheNullSkinAndLogsEachTime) {
  SkinConfigCollection skins;
  skins.UpdateConfig(testing::ReadFixture("skins.json"));
  // Created after the fill, so the recorder holds just what the lookups below log.
  testing::LogRecorder log;
  for (int i = 0; i < 2; ++i) {
    const SkinConfigPtr none = skins.GetSkinConfig("skin_x");
    EXPECT_EQ(none->SkinTier(), -1);
    EXPECT_EQ(none->Id(), "");
    EXPECT_EQ(none->EquippableItemId(), "");
  }
  const auto cosmetics = skins.GetCosmeticsConfig({"skin_red", "skin_y"});
  EXPECT_EQ(cosmetics.at("skin_red")->SkinTier(), 2);
  EXPECT_EQ(cosmetics.at("skin_y")->SkinTier(), -1);
  const auto events = log.Events();
  // Two lookups of skin_x and one of skin_y make three events: the repeat is logged again, and the
  // known skin_red logs nothing. Index 2 is therefore the skin_y event.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].message_template, "Error while getting SkinConfig for id = {skinId}");
  EXPECT_EQ(events[0].level, core::LogEventLevel::Error);
  EXPECT_NE(log.Lines()[2].find("\"skinId\":\"skin_y\""), std::string::npos);
}

TEST(SkinConfigCollection, TheDefaultSkinIsImplicit) {
  // Constructed directly from a character id, as no catalogue lookup returns it.
  const DefaultSkinConfig skin("char_a");
  EXPECT_EQ(skin.Id(), "");
  EXPECT_EQ(skin.SkinLocalizationKey(), "default_skin_name");
  EXPECT_EQ(skin.SkinTier(), 1);
  EXPECT_EQ(skin.EquippableItemId(), "char_a");
}

TEST(SkinConfigCollection, BadFilesFailAndKeepTheCatalogue) {
  SkinConfigCollection skins;
  skins.UpdateConfig(testing::ReadFixture("skins.json"));
  const core::Json good = {{"name", "n"}, {"tier", 1}, {"equippableItem", "c"}};
  // Builds a file with one skin that differs from the good one in a single respect: a member
  // removed, or a member overwritten by merging. A null argument skips that step, so each failure
  // has one cause.
  const auto with = [&good](const char* erase, core::Json replace = nullptr) {
    core::Json skin = good;
    if (erase != nullptr) skin.erase(erase);
    if (!replace.is_null()) skin.update(replace);
    return core::Json{{"hash", "bad"}, {"content", {{"s", skin}}}};
  };
  // clang-format off
  const core::Json files[] = {
      {{"content", {{"s", good}}}},
      {{"hash", "bad"}},
      {{"hash", "bad"}, {"content", core::Json::array()}},
      {{"hash", "bad"}, {"content", {{"s", "not an object"}}}},
      with("tier"), with("name"), with("equippableItem"),
      with(nullptr, {{"name", 5}}), with(nullptr, {{"tier", "high"}}),
  };
  // clang-format on
  for (const core::Json& file : files) {
    SCOPED_TRACE(file.dump());
    // The same collection takes the bad files in turn, so damage from one would show in the checks
    // that follow. The files that have a hash say "bad", which makes a hash taken over too early
    // visible as well.
    EXPECT_THROW(skins.UpdateConfig(file), core::JsonError);
    EXPECT_EQ(skins.GetAllCosmeticsList().size(), 3u);
    EXPECT_EQ(skins.Hash(), "skins-h1");
  }
}

}  // namespace
}  // namespace metagame
