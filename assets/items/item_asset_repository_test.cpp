/*
 * Tests the repository on collections that have gone through a real bundle file, so the readers'
 * field names are exercised along with the look-ups. Repository() packs one built-in record per
 * kind, and Remote() packs strings records for the ids a test names. The tests then compare lists
 * by their ids in order and check what the id map finds after each change of the remote
 * collection. A last test, without the fixture, checks how catalogue types map onto record kinds.
 */
#include "assets/items/item_asset_repository.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/bundles/bundle_packer.h"
#include "assets/items/item_asset_readers.h"
#include "assets/items/item_assets_test_support.h"
#include "platform/engine/asset_bundle.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using core::Json;

// The name key follows from the id, so "diet-1" carries "diet-1_name" and a test can tell which
// record it was given.
Json Record(const std::string& id) { return Json{{"_itemId", id}, {"_itemNameKey", id + "_name"}}; }

Json Strings(const std::string& id, const std::string& bundle) {
  Json record = Record(id);
  record["_itemAssetBundleName"] = bundle;
  return record;
}

// Keeps the list's order, so comparisons check order as well as content. Each record is
// dereferenced, so the list must hold no nulls.
std::vector<std::string> Ids(const auto& list) {
  std::vector<std::string> ids;
  for (const auto& record : *list) ids.push_back(record->ItemId());
  return ids;
}

// Packs the two collections into a bundle on disk, opens it and reads them
// back through the item readers, as the client does.
class ItemAssetRepositoryTest : public ::testing::Test {
 protected:
  // The readers are registered before any test body runs, since Repository() and Remote() both
  // read through them.
  ItemAssetRepositoryTest() {
    RegisterItemAssetReaders(readers_);
    // The running test's name goes into the path, so tests with different names do not share a
    // directory.
    root_ = fs::temp_directory_path() /
            ("dp_item_assets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before its destructor may have left behind.
    fs::remove_all(root_);
    // One record per kind, each with an id of its own, because the repository refuses an id that
    // appears twice.
    builtin_json_ = {{"_characters", {Record("char-1")}},   {"_diets", {Record("diet-1")}},
                     {"_exercises", {Record("workout-1")}}, {"_grips", {Record("grip-1")}},
                     {"_racquets", {Record("racquet-1")}},  {"_shoes", {Record("shoes-1")}},
                     {"_wristbands", {Record("wrist-1")}},  {"_strings", {Strings("str-1", "stringsbundle1")}}};
  }
  ~ItemAssetRepositoryTest() override { fs::remove_all(root_); }

  // The bundle "itemsassetbundle" with each (asset name, record) given.
  AssetBundleWrapper Pack(const std::vector<std::pair<std::string, Json>>& records) {
    Json bundle = {{"name", "itemsassetbundle"}, {"records", Json::array()}};
    // Each record is stored as its JSON text under the asset name that Read later asks for.
    for (const auto& [name, record] : records) bundle["records"].push_back({{"name", name}, {"text", record.dump()}});
    const Json description = {{"manifest", "assetbundlecollection.json"}, {"bundles", {bundle}}};
    EXPECT_EQ(PackBundles(description, root_, root_ / "out").Error, "");
    std::ifstream file(root_ / "out" / "itemsassetbundle", std::ios::binary);
    // istreambuf_iterator takes the raw bytes without skipping whitespace. The whole file is in
    // memory before the bundle is opened, so a later Pack can write to the same path. The extra
    // parentheses keep the line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::OpenedAssetBundle opened = engine::AssetBundle::Open(std::move(bytes));
    EXPECT_EQ(opened.Error(), "");
    // A failed open has already been recorded by the expectation above; the wrapper then holds
    // null in place of a dereferenced error.
    return AssetBundleWrapper(opened ? std::const_pointer_cast<engine::AssetBundle>(*opened) : nullptr);
  }
  // Every record names "remotebundle" as its bundle, which sets it apart from the built-in string
  // with "stringsbundle1".
  std::shared_ptr<RemoteItemAssetsCollection> Remote(const std::vector<std::string>& ids) {
    Json strings = Json::array();
    for (const std::string& id : ids) strings.push_back(Strings(id, "remotebundle"));
    const AssetBundleWrapper bundle = Pack({{RemoteItemAssetsCollection::kAssetName, Json{{"_strings", strings}}}});
    return readers_.Read<RemoteItemAssetsCollection>(bundle, RemoteItemAssetsCollection::kAssetName);
  }
  ItemAssetRepository Repository() {
    const AssetBundleWrapper bundle = Pack({{"BuiltinItemAssets", builtin_json_}});
    auto builtin = readers_.Read<BuiltinItemAssetsCollection>(bundle, "BuiltinItemAssets");
    EXPECT_NE(builtin, nullptr);
    return ItemAssetRepository(builtin);
  }
  std::vector<std::string> LoggedErrors() const { return log_.Templates(); }

  fs::path root_;
  Json builtin_json_;
  testing::LogRecorder log_;
  EditorAssetReaders readers_;
};

TEST_F(ItemAssetRepositoryTest, ListsEveryKindFromTheBuiltinCollection) {
  const ItemAssetRepository repository = Repository();
  EXPECT_EQ(Ids(repository.GetCharacters()), std::vector<std::string>{"char-1"});
  EXPECT_EQ(Ids(repository.GetDiets()), std::vector<std::string>{"diet-1"});
  EXPECT_EQ(Ids(repository.GetWorkouts()), std::vector<std::string>{"workout-1"});
  EXPECT_EQ(Ids(repository.GetGrips()), std::vector<std::string>{"grip-1"});
  EXPECT_EQ(Ids(repository.GetRackets()), std::vector<std::string>{"racquet-1"});
  EXPECT_EQ(Ids(repository.GetShoes()), std::vector<std::string>{"shoes-1"});
  EXPECT_EQ(Ids(repository.GetWristbands()), std::vector<std::string>{"wrist-1"});
  EXPECT_EQ(Ids(repository.GetStrings()), std::vector<std::string>{"str-1"});
  // Goes through the id map, while the checks above read the lists.
  EXPECT_EQ(repository.GetItemAssetById("diet-1")->ItemNameKey(), "diet-1_name");
}

TEST_F(ItemAssetRepositoryTest, RemoteStringsFollowTheBuiltinOnesAndASecondCollectionReplacesTheFirst) {
  ItemAssetRepository repository = Repository();
  // Before any remote collection is set, the id is simply unknown: null, with no exception.
  EXPECT_EQ(repository.GetStringsAssetById("remote-a"), nullptr);

  // Holds the list from before the rebuild, to show below that a rebuild swaps in a new list and
  // leaves this one as it was.
  const auto before = repository.GetStrings();
  repository.SetRemoteItemCollection(Remote({"remote-b", "remote-a"}));
  // The remote ids are given out of alphabetical order on purpose here: b before a shows that
  // nothing sorts them.
  EXPECT_EQ(Ids(repository.GetStrings()), (std::vector<std::string>{"str-1", "remote-b", "remote-a"}));
  EXPECT_EQ(repository.GetStringsAssetById("remote-a")->ItemAssetBundleName(), "remotebundle");
  EXPECT_EQ(Ids(before), std::vector<std::string>{"str-1"});  // a list handed out stays as it was

  repository.SetRemoteItemCollection(Remote({"remote-c"}));
  EXPECT_EQ(Ids(repository.GetStrings()), (std::vector<std::string>{"str-1", "remote-c"}));
  // The map is cleared at each rebuild, so an id from the replaced collection is gone from the
  // look-ups as well as from the list.
  EXPECT_EQ(repository.GetItemAssetById("remote-a"), nullptr);

  // Null drops the remote records and leaves the built-in string alone.
  repository.SetRemoteItemCollection(nullptr);
  EXPECT_EQ(Ids(repository.GetStrings()), std::vector<std::string>{"str-1"});
}

TEST_F(ItemAssetRepositoryTest, AMissingIdLogsOnceAndGivesNone) {
  const ItemAssetRepository repository = Repository();
  // Drops anything logged during set-up, so that the comparison below sees the look-up's messages
  // only.
  log_.Clear();
  EXPECT_EQ(repository.GetGripAssetById("nobody"), nullptr);
  // Comparing the whole vector also proves that the typed look-up adds no second message of its
  // own.
  EXPECT_EQ(LoggedErrors(), std::vector<std::string>{"Item asset id nobody could not be found!"});
}

TEST_F(ItemAssetRepositoryTest, TypedLookupsCheckTheKind) {
  const ItemAssetRepository repository = Repository();
  EXPECT_EQ(repository.GetCharacterAssetById("char-1")->ItemId(), "char-1");
  // The packed racquet record has no bundle name, so this value comes from the record's class and
  // not from the data. The strings record below carries its own.
  EXPECT_EQ(repository.GetRacketAssetById("racquet-1")->ItemAssetBundleName(), "viewsassetbundle");
  EXPECT_EQ(repository.GetStringsAssetById("str-1")->ItemAssetBundleName(), "stringsbundle1");
  // The id exists but belongs to another kind, which throws, unlike the null for a missing id.
  EXPECT_THROW(repository.GetGripAssetById("racquet-1"), InvalidItemAssetCastError);
  EXPECT_THROW(repository.GetCharacterAssetById("diet-1"), InvalidItemAssetCastError);
}

// Strings are indexed last, so "grip-1" is already in the map from the grips list when the remote
// record with that id is reached. By then "str-1" and "remote-a" are in, and "remote-b" is not.
TEST_F(ItemAssetRepositoryTest, ADuplicateIdStopsTheRebuildAfterTheListsAreMade) {
  ItemAssetRepository repository = Repository();
  EXPECT_THROW(repository.SetRemoteItemCollection(Remote({"remote-a", "grip-1", "remote-b"})),
               DuplicateItemAssetIdError);
  // The list was complete before indexing began, so it holds all four ids, the duplicate included.
  EXPECT_EQ(Ids(repository.GetStrings()), (std::vector<std::string>{"str-1", "remote-a", "grip-1", "remote-b"}));
  EXPECT_NE(repository.GetItemAssetById("remote-a"), nullptr);  // added before the duplicate
  EXPECT_EQ(repository.GetItemAssetById("remote-b"), nullptr);
}

// Several type names differ from their record kinds: Coach maps to racquets, Sunglasses to shoes
// and KneePad to grips. Diet and Workout share the plain ItemAsset kind. A failure prints the
// type's number.
TEST(ItemAssetKindTest, CatalogueTypesMapOntoRecordKinds) {
  using gameplay_data::ItemType;
  // clang-format off
  const std::vector<std::pair<ItemType, ItemAssetKind>> cases = {
      {ItemType::Character, ItemAssetKind::CharacterItemAsset}, {ItemType::Coach, ItemAssetKind::RacquetItemAsset},
      {ItemType::Sunglasses, ItemAssetKind::ShoesItemAsset},    {ItemType::KneePad, ItemAssetKind::GripItemAsset},
      {ItemType::Wristband, ItemAssetKind::WristbandItemAsset}, {ItemType::String, ItemAssetKind::StringsItemAsset},
      {ItemType::Diet, ItemAssetKind::ItemAsset},               {ItemType::Workout, ItemAssetKind::ItemAsset}};
  // clang-format on
  for (const auto& [type, kind] : cases) EXPECT_EQ(ItemAssetKindFor(type), kind) << static_cast<int>(type);
}

}  // namespace
}  // namespace assets
