/*
 * Turns one JSON file into a filled SceneReferences value or into a failure text.
 * LoadSceneReferences reads the bytes under a size cap, parses them, takes the config names
 * through ReadDownloadableConfigs and then hands each art table to the reader for its type. Two
 * error styles meet there: the name readers throw, while ReadTable returns null, and both end as a
 * Failure. Nothing is kept between calls.
 */
#include "app/content/scene_references.h"

#include "core/json/bounded_json.h"
#include "platform/engine/whole_file.h"

namespace content {

namespace {

// Why 1 MiB: the file names a few dozen tables and records; anything larger is not ours.
constexpr size_t kMaxFileBytes = 1 << 20;

// A config name must be text: the getters would turn a number into its digits, naming a file nobody has.
void ReadName(const core::Json& object, const char* key, std::string& target) {
  const auto member = object.find(key);
  // Absent and null both leave the target untouched, so a fresh DownloadableConfigs keeps its
  // default for that name.
  if (member == object.end() || member->is_null()) return;
  if (!member->is_string()) throw core::JsonError(std::string(key) + " is not a text");
  target = core::Get<std::string>(object, key);
}

void ReadNames(const core::Json& object, const char* key, std::vector<std::string>& target) {
  // Only an absent key is skipped here. A present member of another type goes on to core::GetList,
  // so "TourConfigs": "tours" fails the load.
  if (object.contains(key)) target = core::GetList<std::string>(object, key);
}

// The table `name` of the file read as T; null when it is missing or does not read (the readers log why).
template <typename T>
std::shared_ptr<const T> ReadTable(const core::Json& file, const char* name,
                                   const assets::EditorAssetReaders& readers) {
  const auto member = file.find(name);
  if (member == file.end() || !member->is_object()) return nullptr;
  // ReadText takes text, so the parsed member is written back to JSON first.
  return readers.ReadText<T>(member->dump(), name);
}

}  // namespace

gameplay_data::DownloadableConfigs ReadDownloadableConfigs(const core::Json& object) {
  gameplay_data::DownloadableConfigs names;
  ReadNames(object, "TourConfigs", names.TourConfigs);
  ReadNames(object, "ItemConfigs", names.ItemConfigs);
  ReadNames(object, "BagConfigs", names.BagConfigs);
  ReadName(object, "SkinsConfigs", names.SkinsConfigs);
  ReadName(object, "ShopConfig", names.ShopConfig);
  ReadName(object, "LeaguesConfig", names.LeaguesConfig);
  ReadName(object, "PacksConfig", names.PacksConfig);
  ReadName(object, "BotsConfig", names.BotsConfig);
  ReadName(object, "EventsConfig", names.EventsConfig);
  ReadName(object, "AttributesConfig", names.AttributesConfig);
  ReadName(object, "QuestsConfig", names.QuestsConfig);
  ReadName(object, "PiggyBankConfig", names.PiggyBankConfig);
  ReadName(object, "RewardTrackConfig", names.RewardTrackConfig);
  ReadName(object, "PremiumConfig", names.PremiumConfig);
  ReadName(object, "AdsConfig", names.AdsConfig);
  ReadName(object, "ChampionBadgeConfig", names.ChampionBadgeConfig);
  ReadName(object, "PlayerConfig", names.PlayerConfig);
  ReadName(object, "MatchesConfig", names.MatchesConfig);
  ReadName(object, "MaxedCardTradeConfig", names.MaxedCardTradeConfig);
  return names;
}

core::Parsed<SceneReferences> LoadSceneReferences(const std::filesystem::path& folder,
                                                  const assets::EditorAssetReaders& readers) {
  const std::filesystem::path path = folder / SceneReferences::kFileName;
  const auto fail = [&path](const std::string& why) {
    return core::Parsed<SceneReferences>::Failure(path.string() + ": " + why);
  };
  const engine::WholeFile read = engine::ReadWholeFile(path, kMaxFileBytes);
  // The reader's own error is passed on without the path prefix that fail adds; the damaged-file
  // test expects it to name the file already.
  if (!read.Ok()) return core::Parsed<SceneReferences>::Failure(read.error);
  const std::optional<core::Json> file = core::ParseBoundedJsonObject(read.bytes);
  if (!file) return fail("is not a JSON object");

  SceneReferences references;
  // ReadDownloadableConfigs reports a bad member by throwing. With {"ShopConfig": 3} ReadName
  // throws, and the catch below turns that into a Failure, so the caller has one kind of error to
  // handle.
  try {
    const auto configs = file->find("DownloadableConfigs");
    if (configs == file->end() || !configs->is_object()) return fail("has no DownloadableConfigs object");
    references.downloadableConfigs = ReadDownloadableConfigs(*configs);
  } catch (const std::exception& bad) {
    return fail(std::string("DownloadableConfigs: ") + bad.what());
  }
  // All five tables are read before the first check, so the readers can log trouble in several
  // tables in one run, while the returned error names just the first bad one in the order checked
  // below.
  references.builtinItemAssets =
      ReadTable<assets::BuiltinItemAssetsCollection>(*file, "BuiltinItemAssetsCollection", readers);
  references.tourAssets = ReadTable<assets::TourAssetsCollection>(*file, "TourAssetsCollection", readers);
  references.skinAssets = ReadTable<assets::SkinAssetsCollection>(*file, "SkinAssetsCollection", readers);
  references.championBadgeAssets =
      ReadTable<assets::ChampionBadgeAssetsFactory>(*file, "ChampionBadgeAssetsFactory", readers);
  references.emojiAssets = ReadTable<assets::EmojiAssetsCollection>(*file, "EmojiAssetsCollection", readers);
  if (!references.builtinItemAssets) return fail("BuiltinItemAssetsCollection is missing or unreadable");
  if (!references.tourAssets) return fail("TourAssetsCollection is missing or unreadable");
  if (!references.skinAssets) return fail("SkinAssetsCollection is missing or unreadable");
  if (!references.championBadgeAssets) return fail("ChampionBadgeAssetsFactory is missing or unreadable");
  if (!references.emojiAssets) return fail("EmojiAssetsCollection is missing or unreadable");
  // Reached only when all five pointers are set, which is what lets callers use the tables without
  // null checks.
  return references;
}

}  // namespace content
