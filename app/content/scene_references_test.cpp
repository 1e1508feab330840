// The packed built-in content as the client reads it: the real asset-bundle
// library loads every built-in bundle from the folder, each table start-up
// reads is there and of its type, the audio collection binds to the shipped
// sound project, the shipped strings answer the start-up keys, and the scene
// references read; a damaged references file gives an error, not a crash.

#include "app/content/scene_references.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "app/content/builtin_content.h"
#include "assets/arenas/shader_variants_warmer.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/button_sound_player.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/item_asset_readers.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/season_assets.h"
#include "assets/items/shop_assets_factory.h"
#include "core/async_loader.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/arena_scenes.h"
#include "metagame/models/tutorial_utils.h"
#include "platform/audio/audio_engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "services/localization_manager.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/league_utils.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// LoadSceneReferences needs both registrations, because its tables are split between item readers
// and art-table readers. A free function rather than a fixture member, so that the tests without a
// world can use it too.
assets::EditorAssetReaders Readers() {
  assets::EditorAssetReaders readers;
  assets::RegisterItemAssetReaders(readers);
  assets::RegisterArtTableReaders(readers);
  return readers;
}

// A world whose shipped files are the packed content, with the real library over it.
class PackedContent : public ::testing::Test {
 protected:
  // Options() is static because it runs here, while the fixture's members are still being built.
  // The world has to know the packed folder from the start, since the library created below works
  // over that world.
  PackedContent() : world_(Options()) {
    assets::AssetBundleLibraryOptions options;
    options.BundleRedirectUrl = "https://cdn.duelpitch.example/{0}/{1}/assetbundles_url.txt";
    options.Platform = "android";
    options.BuildNumber = "1";
    // The null HTTP client leaves the library without a real network, so the bundles these tests
    // ask for have to come from the packed folder.
    library_ = assets::AssetBundleLibraryFactory::Create(
        world_, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(world_)), options,
        core::CoroutineWrapper(world_, "CoroutineWrapper"), std::make_shared<net::NullHttpClient>());
  }
  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.streaming_assets = BuiltinContentFolder();
    return options;
  }
  // Loading finishes through a callback, so the result is an optional: empty means the callback
  // has not come yet. Returns false both when the library reports failure and when no answer
  // arrives within the frame limit.
  bool LoadEssentials() {
    std::optional<bool> loaded;
    library_->LoadEssentials([&loaded](bool ok) { loaded = ok; });
    // Frames have to be run by hand, as nothing else drives the world in a test. The loop ends as
    // soon as the callback has fired, runs no frame if it fired at once, and gives up after ten
    // frames, about 0.17 seconds of world time.
    for (int i = 0; i < 10 && !loaded; ++i) world_.RunFrame(1.0f / 60.0f);
    return loaded.value_or(false);
  }

  // Declared before library_ on purpose: members are built in this order and destroyed in reverse,
  // so the world exists before the library is created over it and outlives the fixture's hold on
  // it.
  engine::World world_;
  std::shared_ptr<assets::AssetBundleLibrary> library_;
  const assets::EditorAssetReaders readers_ = Readers();
};

TEST_F(PackedContent, TheLibraryLoadsEveryBuiltinBundleAndTheStartUpTablesRead) {
  // The bundle accessors are used only after this has succeeded. An ASSERT ends the test here, so
  // the reads below never dereference the view bundle after a failed load.
  ASSERT_TRUE(LoadEssentials());
  const auto views = library_->BundleViewTemplates();
  const auto cards = readers_.Read<assets::CardRarityAssetsCollection>(*views, "CardRarityAssetsCollection");
  ASSERT_NE(cards, nullptr);
  // Looking up one entry goes further than the null check above: a table that reads but holds no
  // epic card would pass the first and fail here.
  EXPECT_NE(cards->GetCardRarityAsset(gameplay_data::ItemRarity::EPIC, 1), nullptr);
  const auto bags = readers_.Read<assets::BagAssetsFactory>(*views, "BagAssetsFactory");
  ASSERT_NE(bags, nullptr);
  EXPECT_TRUE(bags->GetBagSprite("silver").has_value());
  EXPECT_NE(readers_.Read<assets::SeasonTierAssetsCollection>(*views, "SeasonTierAssetsCollection"), nullptr);
  // The text is the record's name in the bundle and need not match the C++ type:
  // ShopCoinsAssetsFactory is stored as "ShopCoinsFactory". Renaming either side alone would be
  // caught here.
  EXPECT_NE(readers_.Read<assets::ShopCoinsAssetsFactory>(*views, "ShopCoinsFactory"), nullptr);
  EXPECT_NE(readers_.Read<assets::ShopGemsAssetsFactory>(*views, "ShopGemsFactory"), nullptr);
  EXPECT_NE(readers_.Read<assets::ShopBagsAssetsFactory>(*views, "ShopBagsFactory"), nullptr);
  EXPECT_NE(readers_.Read<assets::GemsPromotionFactory>(*views, "GemsPromotionFactory"), nullptr);
  // The warmer is read from the shared-assets bundle, not from the view bundle that holds the
  // tables above.
  EXPECT_NE(readers_.Read<assets::ShaderVariantsWarmer>(*library_->BundleSharedAssets(), "DefaultWarmer"), nullptr);
  // Every accessor of a built-in bundle finds its bundle.
  for (const auto& bundle :
       {library_->BundleAudioAssets(), library_->BundleCourtTemplates(), library_->BundleGameplayTemplates(),
        library_->BundleGameplayParameters(), library_->BundleItemAssets(), library_->BundleSkinAssets(),
        library_->BundleEmojiAssets(), library_->BundleArenaSharedAssets(), library_->BundleStringSharedAssets()}) {
    EXPECT_NE(bundle, nullptr);
  }
}

TEST_F(PackedContent, TheViewBundleHoldsTheCustomizationDefaultsAndTheViewSprites) {
  ASSERT_TRUE(LoadEssentials());
  shared::AssetLoader loader(world_, *library_);
  // An asset with neither of its two values set, so the loader has nothing particular to fetch and
  // AssetOrDefault has to come up with the built-in default.
  const metagame::Asset none(std::nullopt, std::nullopt);
  EXPECT_NE(loader.LoadOfferAssets(none)->AssetOrDefault(), nullptr);
  EXPECT_NE(loader.LoadTournamentAssets(none)->AssetOrDefault(), nullptr);
  EXPECT_NE(loader.LoadSeasonAssets(none)->AssetOrDefault(), nullptr);

  const shared::ViewAssetsFactory sprites(library_->BundleViewTemplates());
  EXPECT_TRUE(sprites.GetAvatarPlaceholderSprite().has_value());
  EXPECT_TRUE(sprites.GetCoachAvatarSprite().has_value());
  EXPECT_TRUE(sprites.GetAbilitySprite("icnPower").has_value());
  // The list mixes names with and without a number, and ends with "unknown" to check that a league
  // name the game does not list still gets a display whose three sprites are shipped.
  for (const char* league : {"beginner", "rookie1", "junior2", "challenger3", "master2", "grandSlam", "unknown"}) {
    // Adds the league name to any failure inside this pass of the loop, as the checks themselves
    // print only the expression.
    SCOPED_TRACE(league);
    const auto display = shared::LeagueUtils::GetLeague(league);
    EXPECT_TRUE(sprites.GetLeagueSprite(display->SpriteName()).has_value());
    EXPECT_TRUE(sprites.GetSprite(display->ButtonBGSpriteName()).has_value());
    EXPECT_TRUE(sprites.GetSprite(display->StripsSpriteName()).has_value());
  }
}

// The piggy bank's art is in the view bundle, read once by the loader, with a summary row for every reward kind the
// piggy-bank screens list (a kind without one shows no row), each naming a shipped string and, but for the strings
// (whose picture is the item's), a shipped sprite.
TEST_F(PackedContent, TheViewBundleHoldsThePiggyBankArtWithARowForEveryRewardKind) {
  ASSERT_TRUE(LoadEssentials());
  shared::AssetLoader loader(world_, *library_);
  const std::shared_ptr<const assets::PiggyBankAssets> piggy = loader.LoadPiggyBankAssets();
  ASSERT_NE(piggy, nullptr);
  // Compares the pointers, not the contents: the second call must hand back the very same object
  // instead of reading the art again.
  EXPECT_EQ(loader.LoadPiggyBankAssets(), piggy);
  auto* texts = world_.CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  texts->Initialize("en-US");
  // No completion callback is passed, so nothing tells the test when the strings have arrived. The
  // ten frames below give the load time to finish before the first lookup.
  texts->StartLoadLanguageStrings(nullptr);
  for (int i = 0; i < 10; ++i) world_.RunFrame(1.0f / 60.0f);
  for (const char* type : {"soft", "hard", "common", "rare", "epic", "string"}) {
    SCOPED_TRACE(type);
    const auto row = std::find_if(piggy->SummaryAssets.begin(), piggy->SummaryAssets.end(),
                                  [type](const assets::PiggyBankSummaryAssets& entry) { return entry.Type == type; });
    // Must be an ASSERT, because row is dereferenced right after it and the end iterator points at
    // nothing.
    ASSERT_NE(row, piggy->SummaryAssets.end());
    const std::string title = texts->GetLocalizedString(row->TitleKey);
    // A title that is empty or equal to its own key counts as untranslated. Without the second
    // half, a lookup that gives the key back would pass as text.
    EXPECT_FALSE(title.empty() || title == row->TitleKey) << row->TitleKey;
    // Checks both directions: the five other kinds must have an icon, and "string" must have none.
    EXPECT_EQ(row->Icon.has_value(), std::string(type) != "string");
  }
  EXPECT_FALSE(world_.GetConsole().Contains(engine::LogType::kError, ""));
}

// Needs two sources at once: the catalogue comes from the scene references, the pictures from the
// emoji bundle, and the factory joins them. The names are those the BotFactory constructor puts in
// its chat lists, so a name added there should be added here as well.
TEST_F(PackedContent, WhatTheBotsSendIsInTheEmojiCatalogueWithItsPictures) {
  ASSERT_TRUE(LoadEssentials());
  const core::Parsed<SceneReferences> read = LoadSceneReferences(BuiltinContentFolder(), Readers());
  ASSERT_TRUE(read) << read.Error();
  const assets::EmojiAssetsFactory emojis(library_->BundleEmojiAssets(), read->emojiAssets);
  for (const char* emoji : {"sunglass_emoji", "laughing_emoji", "wow_emoji"}) {
    EXPECT_TRUE(emojis.GetEmojiSprite(emoji)) << emoji;
  }
  // "bubble_gl" is a speech bubble and not a picture, so it is looked up in the catalogue itself
  // instead of through the sprite factory.
  EXPECT_NE(read->emojiAssets->GetSpeechBubbleData("bubble_gl"), nullptr);
}

// A card without its record logs "Item asset id ... could not be found!" wherever it shows.
TEST_F(PackedContent, EveryCardTheGameNamesHasItsRecordAndEveryRecordsCardSpriteIsInTheViewBundle) {
  ASSERT_TRUE(LoadEssentials());
  const core::Parsed<SceneReferences> read = LoadSceneReferences(BuiltinContentFolder(), Readers());
  ASSERT_TRUE(read) << read.Error();
  // Safe to build without a null check, because a successful LoadSceneReferences guarantees that
  // every table is set.
  const assets::ItemAssetRepository repository(read->builtinItemAssets);
  EXPECT_NE(repository.GetRacketAssetById(std::string(metagame::TutorialUtils::TUTORIAL_CARD)), nullptr);
  EXPECT_NE(repository.GetStringsAssetById(std::string(metagame::TutorialUtils::NYLON_STRING)), nullptr);

  const shared::ViewAssetsFactory sprites(library_->BundleViewTemplates());
  // A generic lambda, since each getter below returns a list of a different record type. It uses
  // EXPECT, so one run reports every missing sprite, each with the id of its item.
  const auto expectSprites = [&sprites](const auto& records) {
    for (const auto& record : *records) {
      EXPECT_TRUE(sprites.GetSprite(record->ItemSpriteAssetName()).has_value()) << record->ItemId();
    }
  };
  expectSprites(repository.GetCharacters());
  expectSprites(repository.GetDiets());
  expectSprites(repository.GetGrips());
  expectSprites(repository.GetRackets());
  expectSprites(repository.GetShoes());
  expectSprites(repository.GetWorkouts());
  expectSprites(repository.GetWristbands());
}

TEST_F(PackedContent, TheMetagameAudioBindsToTheShippedSoundProject) {
  audio::AudioEngine& engine = audio::AudioEngine::Of(world_);
  // The project is loaded before the player is used, since the events and states it posts are
  // looked up in that project.
  ASSERT_TRUE(engine.LoadProject(BuiltinContentFolder() / kSoundProjectFileName));
  ASSERT_TRUE(LoadEssentials());
  const auto collection =
      assets::AudioCollectionFactory(world_, library_->BundleAudioAssets()).CreateMetagameAudioCollection();
  ASSERT_NE(collection, nullptr);
  auto player = collection->CreatePlayer(*world_.CreateGameObject("MenuAudio"));
  // Drops whatever was recorded while the player was being created, so the comparison below sees
  // just the three calls that follow.
  engine.ClearCalls();
  player->PlayMusic();
  player->SetMusicState(assets::MetagameAudioCollection::MusicState::kEvents);
  player->StopMusic();
  // Stopping the music must not reset the state: it is still kEvents after StopMusic.
  EXPECT_EQ(player->GetMusicState(), assets::MetagameAudioCollection::MusicState::kEvents);
  // The whole log is compared as text, so the order and the ids count too. The two posted events
  // get ids 1 and 2, while the SetState between them takes none.
  EXPECT_EQ(engine.Calls(), (std::vector<std::string>{"PostEvent Play_Music on MenuAudio -> 1", "SetState Music/Events",
                                                      "PostEvent Stop_Music on MenuAudio -> 2"}));
  for (const auto& entry : world_.GetConsole().Entries()) {
    // rfind with position 0 can match only at the very start, so it returns 0 exactly when the
    // message begins with "Audio error: ". A message with those words further in gives npos and
    // passes.
    EXPECT_NE(entry.message.rfind("Audio error: ", 0), 0u) << entry.message;
  }
}

// Every sound the screens can ask of the menu player, and the button sounds through their one entry point, binds
// to an event, switch or state of the shipped project: an unbound one writes an "Audio error" line and plays nothing.
TEST_F(PackedContent, EverySoundOfTheMetagamePlayerAndTheButtonsIsInTheShippedProject) {
  using M = assets::MetagameAudioCollection;
  ASSERT_TRUE(audio::AudioEngine::Of(world_).LoadProject(BuiltinContentFolder() / kSoundProjectFileName));
  ASSERT_TRUE(LoadEssentials());
  const auto collection =
      assets::AudioCollectionFactory(world_, library_->BundleAudioAssets()).CreateMetagameAudioCollection();
  ASSERT_NE(collection, nullptr);
  // Held as a shared_ptr because ButtonSoundPlayer::Init takes this same player further down.
  std::shared_ptr<M::Player> player = collection->CreatePlayer(*world_.CreateGameObject("MenuAudio"));
  // A const view of the player: everything called through p, the member pointers in the list
  // included, has to be a const method. The music state and the upgrade sequence are driven
  // through player instead.
  const M::Player& p = *player;
  // clang-format off
  for (auto play : {&M::Player::PlayMusic, &M::Player::StopMusic, &M::Player::DimMusic, &M::Player::UnDimMusic,
       &M::Player::PlayVictory, &M::Player::PlayDefeat, &M::Player::PlayUpgradeAvailable,
       &M::Player::PlayCameraTransition, &M::Player::PlayErrorMessage, &M::Player::PlayScrollSelection,
       &M::Player::PlayUpgradePoint, &M::Player::PlayLeagueChange, &M::Player::PlayRankUp, &M::Player::PlayTourUnlock,
       &M::Player::PlayGoldEarn, &M::Player::PlayGemEarn, &M::Player::PlayCardEarn, &M::Player::PlayOfferPopup,
       &M::Player::PlayTourUnlockStart, &M::Player::PlayTourUnlockApplause, &M::Player::StopTourUnlockApplause,
       &M::Player::PlayTourUnlockReveal, &M::Player::PlayNewCardVFX, &M::Player::PlayNewCharacterVFX,
       &M::Player::PlayStringVFX, &M::Player::PlayUpgradePointTick, &M::Player::PlayCardRerollEvent,
       &M::Player::PlayMaxedOutShowBag, &M::Player::StopBagOpening, &M::Player::StopNewCardVFX,
       &M::Player::StopNewCharacterVFX, &M::Player::StopStringVFX, &M::Player::StopCardRerollEvent,
       &M::Player::StopMaxedOutShowBag, &M::Player::StopBagFalling, &M::Player::StopCardUnlock,
       &M::Player::StopCardReveal, &M::Player::PlayBattlePassBadges, &M::Player::PlayBattlePassLevelUnlock,
       &M::Player::PlayBattlePassLevelUp, &M::Player::PlayBattlePassToastComplete,
       &M::Player::PlayBattlePassToastInOut, &M::Player::PlayBattlePassToastProgress,
       &M::Player::PlayBattlePassCongratulations, &M::Player::PlayButtonCollectReward,
       &M::Player::PlayButtonNewChallenge, &M::Player::StopBattlePassLevelUnlock, &M::Player::StopBattlePassLevelUp,
       &M::Player::StopBattlePassCongratulations, &M::Player::StopButtonCollectReward,
       &M::Player::StopButtonNewChallenge}) {
    (p.*play)();
  }
  // clang-format on
  p.PlayBagFalling();
  p.PlayArenaStinger(M::ArenaStingerSwitch::kTokyo);
  p.SetMusicVolume(1.0f);
  // The bag values are made by casting 0 up to kPlatinum inclusive. An enumerator added after
  // kPlatinum is not tried until this bound is moved, and the same holds for the last value named
  // in each loop below.
  for (int32_t bag = 0; bag <= static_cast<int32_t>(M::BagTypeSwitch::kPlatinum); ++bag) {
    p.PlayBagFalling(static_cast<M::BagTypeSwitch>(bag));
    p.PlayBagOpening(static_cast<M::BagTypeSwitch>(bag), M::OpeningTypeSwitch::kShort);
  }
  // Revealing and unlocking use separate enums with different bounds, kString here and kCharacter
  // in the next loop, so they cannot share one loop.
  for (int32_t card = 0; card <= static_cast<int32_t>(M::RevealCardSwitch::kString); ++card) {
    p.PlayCardReveal(static_cast<M::RevealCardSwitch>(card));
  }
  for (int32_t card = 0; card <= static_cast<int32_t>(M::UnlockCardSwitch::kCharacter); ++card) {
    p.PlayCardUnlock(static_cast<M::UnlockCardSwitch>(card));
  }
  for (int32_t state = 0; state <= static_cast<int32_t>(M::MusicState::kNews); ++state) {
    player->SetMusicState(static_cast<M::MusicState>(state));
  }
  // Starts the sequence from its beginning, so that the eleven plays below step through it from a
  // known point.
  player->ResetUpgradeSequence();
  for (int i = 0; i < 11; ++i) player->PlayUpgradeSequence();
  // Must come before the first PlaySound: that call gets only the world and a type, so the player
  // has to be registered beforehand.
  assets::ButtonSoundPlayer::Init(world_, player);
  for (int32_t type = 0; type <= static_cast<int32_t>(assets::ButtonSoundType::kEquipString); ++type) {
    assets::ButtonSoundPlayer::PlaySound(world_, static_cast<assets::ButtonSoundType>(type));
  }
  // The console is searched once, after all sounds have been asked for. A failure prints the
  // message but not the call that caused it, so the text of the entry is the clue to follow.
  for (const auto& entry : world_.GetConsole().Entries()) {
    EXPECT_NE(entry.message.rfind("Audio error: ", 0), 0u) << entry.message;
  }
}

TEST_F(PackedContent, TheShippedStringsAnswerTheStartUpKeys) {
  auto* manager = world_.CreateGameObject("Localization")->AddComponent<services::LocalizationManager>();
  manager->Initialize("en-US");
  manager->StartLoadLanguageStrings(nullptr);
  // The load was started without a callback, so a fixed number of frames is run before the strings
  // are asked for.
  for (int i = 0; i < 10; ++i) world_.RunFrame(1.0f / 60.0f);
  // Tied to the version stored in the shipped strings, so raising it in the data means changing it
  // here too.
  EXPECT_EQ(manager->BuiltInStringsVersion(), "1.0");
  EXPECT_EQ(manager->GetLocalizedString("build_popup_try_again_button"), "Try again");
  EXPECT_EQ(manager->GetLocalizedString("build_connection_error_title"), "No connection");
}

// Uses no fixture: the references are read straight from the folder and need neither a world nor
// loaded bundles.
TEST(SceneReferencesTest, TheShippedReferencesRead) {
  const core::Parsed<SceneReferences> read = LoadSceneReferences(BuiltinContentFolder(), Readers());
  ASSERT_TRUE(read) << read.Error();
  const SceneReferences& references = *read;
  // Counts the names in the shipped data, so adding or removing a config there changes this
  // number.
  EXPECT_EQ(references.downloadableConfigs.GetAllConfigs().size(), 22u);
  EXPECT_EQ(references.downloadableConfigs.MatchesConfig, "matches");
  // The item art builds a repository without duplicate ids.
  const assets::ItemAssetRepository repository(references.builtinItemAssets);
  EXPECT_NE(repository.GetCharacterAssetById("char_a"), nullptr);
  EXPECT_NE(repository.GetStringsAssetById("string_gold"), nullptr);
  EXPECT_NE(references.tourAssets->GetTourAssetsById("Tour1"), nullptr);
  // Every tour plays in the built-in arena, which the match screen's library registers.
  for (const char* tour : {"Tour1", "Tour2", "Tour3", "Tour4"}) {
    const assets::TourCourtAssetsPtr art = references.tourAssets->GetTourAssetsById(tour);
    // Both pointers are checked because the next line goes through both. An unknown tour and a
    // tour without arena art fail here with the tour's name instead of crashing.
    ASSERT_TRUE(art && art->arenaAssets) << tour;
    EXPECT_EQ(art->arenaAssets->ActiveSceneName(), front_end::kBuiltinArenaScene) << tour;
  }
  EXPECT_FALSE(references.skinAssets->_cosmeticAssets.empty());
  EXPECT_FALSE(references.championBadgeAssets->badgeAssets.empty());
}

TEST(SceneReferencesTest, ADamagedFileGivesAnErrorAndNoReferences) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file
  };
  // The five tables as empty objects, without outer braces, so that a case can put its own damaged
  // member in front. An empty object is a valid table, as the last check of this test shows.
  const std::string tables =
      R"("BuiltinItemAssetsCollection": {}, "TourAssetsCollection": {}, "SkinAssetsCollection": {},)"
      R"( "ChampionBadgeAssetsFactory": {}, "EmojiAssetsCollection": {})";
  // The cases stop at different points of LoadSceneReferences. "{" and "[1, 2]" both fail in the
  // parser, and the number 3 makes ReadName throw. In "a table missing" the item table is there,
  // so the error names TourAssetsCollection. {"_characters": 4} is an object and so passes
  // ReadTable's own check, then fails inside the reader.
  const Case cases[] = {
      {"no file", std::nullopt},
      {"not JSON", "{"},
      {"not an object", "[1, 2]"},
      {"no config names", "{" + tables + "}"},
      {"a config name of the wrong type", R"({"DownloadableConfigs": {"ShopConfig": 3}, )" + tables + "}"},
      {"a list of the wrong type", R"({"DownloadableConfigs": {"TourConfigs": "tours"}, )" + tables + "}"},
      {"a table missing", R"({"DownloadableConfigs": {}, "BuiltinItemAssetsCollection": {}})"},
      {"a table of the wrong shape",
       R"({"DownloadableConfigs": {}, "BuiltinItemAssetsCollection": {"_characters": 4}, "TourAssetsCollection": {},)"
       R"( "SkinAssetsCollection": {}, "ChampionBadgeAssetsFactory": {}, "EmojiAssetsCollection": {}})"},
  };
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("dp_scene_references_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    // Empties the folder for each case; otherwise a file left by an earlier one could be read
    // where none should exist.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    if (c.text) std::ofstream(folder / SceneReferences::kFileName) << *c.text;
    const core::Parsed<SceneReferences> read = LoadSceneReferences(folder, Readers());
    EXPECT_FALSE(read) << c.name;
    // Every message must name the file, also in the "no file" case, whose text comes from the file
    // reader and not from the fail helper.
    EXPECT_NE(read.Error().find(SceneReferences::kFileName), std::string::npos) << c.name << ": " << read.Error();
  }
  fs::remove_all(folder);
  // The same file with every member well formed reads: each case above fails for its own damage.
  fs::create_directories(folder);
  std::ofstream(folder / SceneReferences::kFileName) << "{"
                                                     << R"("DownloadableConfigs": {}, )" << tables << "}";
  // An empty DownloadableConfigs is enough, since absent names are simply left empty.
  EXPECT_TRUE(LoadSceneReferences(folder, Readers()).Ok());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace content
