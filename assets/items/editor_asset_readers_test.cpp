/*
 * Checks how JSON records become asset objects, and how unusable ones are refused. The fixture
 * registers the item and art-table readers on one EditorAssetReaders, and the tests pass ReadText
 * a record's text, an asset name for the messages and, where the record refers to sprites,
 * materials or templates, a bundle. A good record gives an object whose fields are compared; a bad
 * one gives null and a logged line naming the asset. The log gathers over a whole test, so looped
 * cases clear it first.
 */
#include "assets/items/editor_asset_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/items/art_table_readers.h"
#include "assets/items/art_tables_test_support.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_asset_readers.h"
#include "assets/items/item_assets_test_support.h"

namespace assets {
namespace {

// A record type is readable once its reader is registered, so the constructor fills readers_
// before a test body runs.
class EditorAssetReadersTest : public ::testing::Test {
 protected:
  EditorAssetReadersTest() {
    RegisterItemAssetReaders(readers_);
    RegisterArtTableReaders(readers_);
  }
  std::vector<std::string> LoggedErrors() const { return log_.Templates(); }

  testing::LogRecorder log_;
  EditorAssetReaders readers_;
};

TEST_F(EditorAssetReadersTest, ReadsEveryFieldUnderItsSerializedName) {
  const auto character = readers_.ReadText<CharacterItemAsset>(R"({
      "_itemId": "c1", "_itemNameKey": "n", "_itemSpriteAssetName": "s", "_itemBackgroundSpriteAssetName": "bg",
      "_templateAssetName": "Hero", "_gameplayAnimatorName": "Run", "_characterLargerDescriptionKey": "long",
      "_isFemale": true, "_age": 27, "_order": 3,
      "_color": {"colorKeys": [{"color": {"r": 1, "g": 0, "b": 0}, "time": 0},
                               {"color": {"r": 0, "g": 0, "b": 1}, "time": 1}],
                 "alphaKeys": [{"alpha": 0.5, "time": 0}]}})",
                                                               "Hero");
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->ItemId(), "c1");
  EXPECT_EQ(character->ItemBackgroundSpriteAssetName(), "bg");
  EXPECT_EQ(character->TemplateAssetName(), "Hero");
  EXPECT_EQ(character->GameplayAnimatorName(), "Run");
  EXPECT_EQ(character->CharacterLargerDescriptionKey(), "long");
  EXPECT_TRUE(character->IsFemale());
  EXPECT_EQ(character->Age(), 27);
  EXPECT_EQ(character->Order(), 3);
  // Halfway between the red key at time 0 and the blue key at time 1, r and b are both 0.5. The
  // lone alpha key of 0.5 holds for the whole range.
  const engine::Color middle = character->Color().Evaluate(0.5f);
  EXPECT_FLOAT_EQ(middle.r, 0.5f);
  EXPECT_FLOAT_EQ(middle.b, 0.5f);
  EXPECT_FLOAT_EQ(middle.a, 0.5f);
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(EditorAssetReadersTest, AbsentFieldsKeepTheirDefaults) {
  // A null value counts as absent, so _order keeps kNewRecordOrder. A partly given colour takes
  // defaults per channel: with just r written, Color0 is (0.25, 0, 0, 1).
  const auto strings = readers_.ReadText<StringsItemAsset>(
      R"({"_itemId": "s1", "_color0": {"r": 0.25}, "_order": null, "_vfxAssetName": "Sparks"})", "S");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Order(), StringsItemAsset::kNewRecordOrder);
  EXPECT_EQ(strings->ItemAssetBundleName(), "");
  EXPECT_EQ(strings->VfxAssetName(), "Sparks");
  EXPECT_EQ(strings->Color0(), engine::Color(0.25f, 0, 0, 1));
  EXPECT_EQ(strings->Color1(), engine::Color());
}

// Each pair holds a record and the path of the field to be blamed. Members join with dots and list
// entries carry a zero-based index, so a bad _age in the second character is _characters[1]._age.
// One bad field gives up the whole collection, the well-formed first character included.
TEST_F(EditorAssetReadersTest, AWrongTypeFailsTheAssetNamingAssetAndField) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"_characters": [{"_itemId": "ok"}, {"_age": "old"}]})", "_characters[1]._age"},
      {R"({"_strings": [{"_itemId": {"nested": 1}}]})", "_strings[0]._itemId"},
      {R"({"_grips": [{"_meshAssetName": 12}]})", "_grips[0]._meshAssetName"},
      {R"({"_characters": [{"_isFemale": [true]}]})", "_characters[0]._isFemale"},
      {R"({"_characters": [{"_color": {"colorKeys": [{"color": {"g": "x"}}]}}]})",
       "_characters[0]._color.colorKeys[0].color.g"},
      {R"({"_wristbands": {"_itemId": "w"}})", "_wristbands"},
      {R"({"_shoes": [7]})", "_shoes[0]"}};
  // clang-format on
  for (const auto& [text, field] : cases) {
    log_.Clear();
    EXPECT_EQ(readers_.ReadText<BuiltinItemAssetsCollection>(text, "Builtin"), nullptr) << text;
    const std::vector<std::string> errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1u) << text;
    // With position 0, rfind can match just at the start, so this is a prefix test; the reason
    // after the colon is left open.
    EXPECT_EQ(errors[0].rfind("Editor asset Builtin field " + field + " could not be read: ", 0), 0u) << errors[0];
  }
}

// Text cut off in the middle of a list is reported like valid JSON that is not an object.
// Unregistered has no reader, so even {} is refused.
TEST_F(EditorAssetReadersTest, UnreadableRecordsLoadAsNone) {
  struct Unregistered {};
  EXPECT_EQ(readers_.ReadText<RemoteItemAssetsCollection>("[1, 2]", "Remote"), nullptr);
  EXPECT_EQ(readers_.ReadText<RemoteItemAssetsCollection>("{\"_strings\": [", "Remote"), nullptr);
  EXPECT_EQ(readers_.ReadText<Unregistered>("{}", "Odd"), nullptr);
  EXPECT_EQ(LoggedErrors(),
            (std::vector<std::string>{"Editor asset Remote could not be read: the record is not a JSON object",
                                      "Editor asset Remote could not be read: the record is not a JSON object",
                                      "Editor asset Odd could not be read: no reader for this record type"}));
}

// Kind matters as well as name: shine exists, but as a material, so it fails as a sprite.
TEST_F(EditorAssetReadersTest, AReferenceNamesAnAssetOfItsKindInTheRecordsBundle) {
  const AssetBundleWrapperPtr bundle =
      testing::TestBundle().Sprite("gold").Material("shine").Template("Timeline", "BuildTimeline").Open();
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"bagSprite": "silver"})", "bagSprite: the bundle has no sprite named silver"},
      {R"({"bagSprite": "shine"})", "bagSprite: the bundle has no sprite named shine"},
      {R"({"bagMaterialOverride": "gold"})", "bagMaterialOverride: the bundle has no material named gold"},
      {R"({"bagModel": "Timeline2"})", "bagModel: the bundle has no template named Timeline2"},
      {R"({"smallBagSprite": 3})", "smallBagSprite: not the name of a sprite"}};
  // clang-format on
  for (const auto& [text, failure] : cases) {
    log_.Clear();
    EXPECT_EQ(readers_.ReadText<BagAssets>(text, "Bag", bundle.get()), nullptr) << text;
    // Splits at the first colon: "bagSprite" is the field, and the rest, colon included, ends the
    // expected message.
    const std::string field = failure.substr(0, failure.find(':'));
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{"Editor asset Bag field " + field + " could not be read" +
                                                       failure.substr(field.size())});
  }
  const auto bag = readers_.ReadText<BagAssets>(
      R"({"bagSprite": "gold", "bagMaterialOverride": "shine", "bagTimelineTemplate": "Timeline", "smallBagSprite": null})",
      "Bag", bundle.get());
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(testing::NameOf(bag->bagSprite), "gold");
  EXPECT_EQ(bag->bagMaterialOverride->Name(), "shine");
  // The record says Timeline, but the field receives the builder that template was packed with. A
  // null reference reads as none, unlike the number 3 above.
  EXPECT_EQ(bag->bagTimelineTemplate, "BuildTimeline");
  EXPECT_EQ(bag->smallBagSprite, std::nullopt);
  // Without a bundle no reference can be read.
  EXPECT_EQ(readers_.ReadText<BagAssets>(R"({"bagSprite": "gold"})", "Bag"), nullptr);
}

}  // namespace
}  // namespace assets
