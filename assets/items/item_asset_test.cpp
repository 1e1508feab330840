/*
 * Checks the two ways of copying item records: Create, which makes a copy under a new id, and
 * ReplaceWith, which overwrites an existing record but keeps its id. The helpers build records
 * whose text fields start with a tag, so an expected value such as "new_mesh" shows which source
 * it came from.
 */
#include "assets/items/item_asset.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace assets {
namespace {

// The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
// fourth with 8, 9, a or b.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// A record of kind T whose id and name key carry `tag`.
template <typename T>
T Tagged(const std::string& tag) {
  T record;
  record._itemId = tag + "_id";
  record._itemNameKey = tag + "_name";
  return record;
}

WristbandItemAsset Wristband(const std::string& tag) {
  auto record = Tagged<WristbandItemAsset>(tag);
  record._meshAssetName = tag + "_mesh";
  return record;
}

CharacterItemAsset Character(const std::string& tag) {
  auto record = Tagged<CharacterItemAsset>(tag);
  record._templateAssetName = tag + "_template";
  record._characterPlayStyleKey = tag + "_style";
  record._characterShortDescriptionKey = tag + "_short";
  record._characterLargerDescriptionKey = tag + "_larger";
  // A number cannot carry the tag, so "new" gets 7 and any other tag 1.
  record._age = tag == "new" ? 7 : 1;
  return record;
}

StringsItemAsset Strings(const std::string& tag) {
  auto record = Tagged<StringsItemAsset>(tag);
  record._itemAssetBundleName = tag + "_bundle";
  record._itemDescriptionKey = tag + "_description";
  record._vfxAssetName = tag + "_vfx";
  // The same for every tag, so it can show that Create copies the field but not whether
  // ReplaceWith does.
  record._order = 3;
  return record;
}

// The source ids, such as "a_id", do not fit the UUID pattern, so a match proves that the id was
// not copied.
TEST(ItemAssetToolingTest, CreateCopiesEveryFieldUnderANewRandomId) {
  const CharacterItemAsset character = CharacterItemAsset::Create(Character("a"));
  EXPECT_TRUE(std::regex_match(character.ItemId(), kUuid)) << character.ItemId();
  EXPECT_EQ(character.TemplateAssetName(), "a_template");
  EXPECT_EQ(character.CharacterLargerDescriptionKey(), "a_larger");

  const StringsItemAsset strings = StringsItemAsset::Create(Strings("s"));
  EXPECT_TRUE(std::regex_match(strings.ItemId(), kUuid)) << strings.ItemId();
  EXPECT_EQ(strings.ItemAssetBundleName(), "s_bundle");
  EXPECT_EQ(strings.Order(), 3);

  const WristbandItemAsset first = WristbandItemAsset::Create(Wristband("w"));
  const WristbandItemAsset second = WristbandItemAsset::Create(Wristband("w"));
  EXPECT_TRUE(std::regex_match(first.ItemId(), kUuid)) << first.ItemId();
  // Both sources are equal, so the ids can differ only because each call makes its own.
  EXPECT_NE(first.ItemId(), second.ItemId());
  EXPECT_EQ(first.MeshAssetName(), "w_mesh");
}

TEST(ItemAssetToolingTest, ReplaceWithKeepsTheIdAndTheNameAndDescriptionsUnlessAsked) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    // The tag expected in the name and description fields: "old" when the flag is false, "new"
    // when it is true. The other expectations are the same in both passes.
    const std::string kept = replace ? "new" : "old";

    CharacterItemAsset character = Character("old");
    character.ReplaceWith(Character("new"), replace);
    EXPECT_EQ(character.ItemId(), "old_id");
    EXPECT_EQ(character.TemplateAssetName(), "new_template");
    EXPECT_EQ(character.CharacterPlayStyleKey(), "new_style");
    EXPECT_EQ(character.Age(), 7);
    EXPECT_EQ(character.ItemNameKey(), kept + "_name");
    EXPECT_EQ(character.CharacterShortDescriptionKey(), kept + "_short");
    EXPECT_EQ(character.CharacterLargerDescriptionKey(), kept + "_larger");

    StringsItemAsset strings = Strings("old");
    strings.ReplaceWith(Strings("new"), replace);
    EXPECT_EQ(strings.ItemId(), "old_id");
    // The bundle name stays with the existing strings record in both passes, although the effect's
    // asset name is replaced.
    EXPECT_EQ(strings.ItemAssetBundleName(), "old_bundle");
    EXPECT_EQ(strings.VfxAssetName(), "new_vfx");
    EXPECT_EQ(strings.ItemNameKey(), kept + "_name");
    EXPECT_EQ(strings.ItemDescriptionKey(), kept + "_description");

    WristbandItemAsset wristband = Wristband("old");
    wristband.ReplaceWith(Wristband("new"), replace);
    EXPECT_EQ(wristband.ItemId(), "old_id");
    EXPECT_EQ(wristband.MeshAssetName(), "new_mesh");
    EXPECT_EQ(wristband.ItemNameKey(), kept + "_name");
  }
}

}  // namespace
}  // namespace assets
