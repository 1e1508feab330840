// The metagame collection loaded the way the client loads it: the test
// project in the world's sound engine, the collection record packed into the
// audio bundle, a copy from the factory; then the player's operations and
// the button sounds, read back from the engine's recording.

#include "assets/audio/metagame_audio_collection.h"

#include <gtest/gtest.h>

#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/audio_test_support.h"
#include "assets/audio/button_sound_player.h"

namespace assets {
namespace {

using Lines = std::vector<std::string>;
using M = MetagameAudioCollection;

// GoogleTest builds a new fixture for each test, so every test starts with its own world and empty
// recording. Calls lists what reached the engine, AudioErrors the error lines, and Clear drops
// both.
class MetagameAudioCollectionTest : public ::testing::Test {
 protected:
  // A copy of the (possibly patched) record from a freshly packed bundle.
  std::shared_ptr<M> Load(core::Json record = audio_testing::Record("metagame_audio_collection.json")) {
    // The factory is local and gone when Load returns, so the copy handed out must not depend on
    // it.
    const AudioCollectionFactory factory(w_.World(), w_.Pack({{"MetagameAudioCollection", record}}));
    return factory.CreateMetagameAudioCollection();
  }
  // A copy loaded and a player on the menu source, with the recording cleared.
  std::shared_ptr<M::Player> Player() {
    // CreatePlayer needs a collection held by a shared pointer, and this member is that holder. A
    // second call in the same test replaces the copy held here.
    collection_ = Load();
    auto player = collection_->CreatePlayer(w_.Source());
    // Drops the bank loads recorded while the copy woke up, so the calls a test compares begin
    // with its own operations.
    w_.Clear();
    return player;
  }

  audio_testing::AudioWorld w_;
  // Declared after w_ and therefore destroyed before it: if this is the last reference, the banks
  // are unloaded while the world still exists.
  std::shared_ptr<M> collection_;
};

TEST_F(MetagameAudioCollectionTest, WakeUpLoadsEveryBankInOrderAndDestructionUnloadsThem) {
  core::Json record = audio_testing::Record("metagame_audio_collection.json");
  // Bank 77 cannot be loaded and sits between two good ones, so a loader that stopped at the first
  // failure would never reach Menu.
  record["_banks"] = {{{"name", "Init"}, {"id", 1}}, {{"name", "Lost"}, {"id", 77}}, {{"name", "Menu"}, {"id", 2}}};
  std::shared_ptr<M> collection = Load(record);
  ASSERT_NE(collection, nullptr);
  // A refused bank leaves no call behind; it shows up in the error log alone.
  EXPECT_EQ(w_.Calls(), (Lines{"LoadBank Init", "LoadBank Menu"}));
  EXPECT_EQ(w_.AudioErrors(), Lines{"Audio error: LOAD sound bank failed!\nBank Name/Id: Lost/77"});
  w_.Clear();
  // Drops the last reference, which destroys the copy. Unloading walks the list from the front
  // again, not in reverse, and tries the bank that never loaded as well, hence the separate UNLOAD
  // error.
  collection.reset();
  EXPECT_EQ(w_.Calls(), (Lines{"UnloadBank Init", "UnloadBank Menu"}));
  EXPECT_EQ(w_.AudioErrors(), Lines{"Audio error: UNLOAD sound bank failed!\nBank Name/Id: Lost/77"});
}

TEST_F(MetagameAudioCollectionTest, TheFactoryHandsOutANewCopyPerCall) {
  const AudioCollectionFactory factory(w_.World(), w_.Pack(audio_testing::AudioWorld::AllRecords()));
  auto first = factory.CreateMetagameAudioCollection();
  auto second = factory.CreateMetagameAudioCollection();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Banks are not shared between copies at this level: two copies load the same two banks twice,
  // giving four calls.
  EXPECT_EQ(w_.Calls(), (Lines{"LoadBank Init", "LoadBank Menu", "LoadBank Init", "LoadBank Menu"}));
  // The map keeps the last binding of a key, the list look-up the first.
  EXPECT_EQ(first->_bagTypeGroup->MapFind(M::BagTypeSwitch::kGold)->Name(), "Gold");
  // The record binds kGold twice, first to the switch named Common and later to the one named
  // Gold. Playing goes through the map, so PlayBagFalling(kGold) sets Gold.
  EXPECT_EQ(first->_bagTypeGroup->Find(M::BagTypeSwitch::kGold)->Name(), "Common");
  EXPECT_EQ(first->_bagTypeGroup->Name, "BagTypeSwitch");
  EXPECT_FALSE(first->_unlockCardsGroup);  // not in the record: not set
}

TEST_F(MetagameAudioCollectionTest, AMissingOrUnreadableRecordGivesNoCollection) {
  const AudioCollectionFactory empty(w_.World(), w_.Pack({}));
  EXPECT_EQ(empty.CreateMetagameAudioCollection(), nullptr);
  core::Json record = audio_testing::Record("metagame_audio_collection.json");
  // One bad field rejects the whole record. Ids are unsigned, and -1 is refused instead of
  // wrapping round to a large id.
  record["_playMusic"]["id"] = -1;
  EXPECT_EQ(Load(record), nullptr);
  record = audio_testing::Record("metagame_audio_collection.json");
  // Text where a group of bindings is expected also fails the load; it is not treated like a group
  // that is absent, which merely stays unset.
  record["_musicState"] = "MainMenu";
  EXPECT_EQ(Load(record), nullptr);
  EXPECT_EQ(w_.Calls(), Lines{});  // nothing woke up
}

TEST_F(MetagameAudioCollectionTest, TheMusicStateMovesOnlyWhenTheEngineTakesIt) {
  auto player = Player();
  // Moves the player from kNone to kMainMenu with one engine call. The second call finds the state
  // already current and sends nothing.
  player->SetMusicStateIfNeeded(M::MusicState::kMainMenu);
  player->SetMusicStateIfNeeded(M::MusicState::kMainMenu);
  EXPECT_EQ(player->GetMusicState(), M::MusicState::kMainMenu);
  // This key has a binding, but the state it names is invalid, so SetState returns false and the
  // player keeps kMainMenu. Were the state moved anyway, a later SetMusicStateIfNeeded(kNews)
  // would be skipped as already done.
  player->SetMusicState(M::MusicState::kNews);  // its state is not in the project
  EXPECT_EQ(player->GetMusicState(), M::MusicState::kMainMenu);
  // Fails one step earlier, at the look-up. The error line prints the key as its enum value, 6 for
  // kEvents.
  player->SetMusicState(M::MusicState::kEvents);  // no binding
  EXPECT_EQ(player->GetMusicState(), M::MusicState::kMainMenu);
  player->SetMusicState(M::MusicState::kMainMenu);  // SetMusicState does not compare
  // Of the five calls above two reach the engine: the first and the last.
  EXPECT_EQ(w_.Calls(), (Lines{"SetState Music/MainMenu", "SetState Music/MainMenu"}));
  EXPECT_EQ(w_.AudioErrors(),
            (Lines{"Audio error: tried to set invalid state: News\nRTCP Name/GroupId/Id: News/300/399",
                   "Audio error: MusicState has no binding for 6"}));
}

TEST_F(MetagameAudioCollectionTest, TheUpgradeSequenceEndsFromTheTenthTick) {
  auto player = Player();
  // This single tick gives the reset something to clear. If it still counted, the end event would
  // come one pass earlier in the loop below.
  player->PlayUpgradeSequence();
  // Besides zeroing the count, the reset posts the stop event, which takes playing id 2.
  player->ResetUpgradeSequence();
  for (int i = 0; i < 11; ++i) player->PlayUpgradeSequence();
  Lines expected = {"PostEvent Upgrade_Sequence on MenuAudio -> 1",
                    "PostEvent Stop_Upgrade_Sequence on MenuAudio -> 2"};
  // Ids 1 and 2 are used up, so ticks 1 to 9 get ids 3 to 11. The tenth tick raises the count to
  // 10 and posts the end event with id 12, and the eleventh repeats it with id 13.
  for (int i = 0; i < 9; ++i) expected.push_back("PostEvent Upgrade_Sequence on MenuAudio -> " + std::to_string(3 + i));
  expected.push_back("PostEvent Upgrade_Sequence_End on MenuAudio -> 12");
  expected.push_back("PostEvent Upgrade_Sequence_End on MenuAudio -> 13");
  EXPECT_EQ(w_.Calls(), expected);
}

TEST_F(MetagameAudioCollectionTest, SwitchesAreSetBeforeTheirEvents) {
  auto player = Player();
  // Sets Stinger/Tokyo without posting. PlayVictory then sets the same switch group, so its
  // stinger plays as Victory and not as Tokyo.
  player->PlayArenaStinger(M::ArenaStingerSwitch::kTokyo);
  player->PlayVictory();
  player->PlayUpgradeAvailable();
  player->PlayBagFalling(M::BagTypeSwitch::kGold);
  // Two switch groups steer this one event, and both must be set before it is posted.
  player->PlayBagOpening(M::BagTypeSwitch::kCommon, M::OpeningTypeSwitch::kShort);
  // One switch serves two events here: the opening sound is posted first, then the reveal.
  player->PlayCardReveal(M::RevealCardSwitch::kRare);
  player->SetMusicVolume(0.5f);
  // The comparison covers order as well as content: an event posted ahead of its switch would
  // start with whatever value the source had before. Playing ids count posts only, so they run
  // from 1 to 6 across the fourteen calls.
  EXPECT_EQ(w_.Calls(),
            (Lines{"SetSwitch Stinger/Tokyo on MenuAudio", "SetSwitch Stinger/Victory on MenuAudio",
                   "PostEvent Play_Stinger on MenuAudio -> 1", "SetSwitch Stinger/UpgradeAvailable on MenuAudio",
                   "PostEvent Play_Stinger on MenuAudio -> 2", "SetSwitch BagType/Gold on MenuAudio",
                   "PostEvent Bag_Falling on MenuAudio -> 3", "SetSwitch BagType/Common on MenuAudio",
                   "SetSwitch Opening/Short on MenuAudio", "PostEvent Bag_Opening on MenuAudio -> 4",
                   "SetSwitch CardRarity/Rare on MenuAudio", "PostEvent Card_Opening on MenuAudio -> 5",
                   "PostEvent Card_Reveal on MenuAudio -> 6", "SetParameter MusicVolume = 0.5 on MenuAudio"}));
  EXPECT_EQ(w_.AudioErrors(), Lines{});
}

TEST_F(MetagameAudioCollectionTest, AKeyWithoutABindingWritesAnErrorAndPlaysNothing) {
  auto player = Player();
  // The group is set but has no entry for kKing. The event is held back too, since posting it
  // would play the bag with the switch left over from an earlier call.
  player->PlayBagFalling(M::BagTypeSwitch::kKing);
  player->PlayCardUnlock(M::UnlockCardSwitch::kEpic);  // the group is not set
  player->PlayArenaStinger(M::ArenaStingerSwitch::kRio);
  player->PlayCardReveal(M::RevealCardSwitch::kString);
  EXPECT_EQ(w_.Calls(), Lines{});
  EXPECT_EQ(w_.AudioErrors(), (Lines{"Audio error: BagTypeSwitch has no binding for 3",
                                     "Audio error: UnlockCardSwitch has no binding for 2",
                                     "Audio error: ArenaStingerSwitch has no binding for 1",
                                     "Audio error: RevealCardSwitch has no binding for 4"}));
}

TEST_F(MetagameAudioCollectionTest, AnUnsetEventIsAnInvalidOneAndAGoneSourcePlaysNothing) {
  auto player = Player();
  // An event left unset does not stop the collection from loading, unlike a malformed one. It
  // stays an invalid reference and is reported when something tries to post it.
  player->PlayGoldEarn();
  // The player holds its source weakly, so after this it finds no object and writes its own error
  // before SoundEnginePlayer is reached. The fixture's Source must not be used from here on.
  w_.World().DestroyImmediate(&w_.Source());
  player->PlayMusic();
  EXPECT_EQ(w_.Calls(), Lines{});
  EXPECT_EQ(w_.AudioErrors(), (Lines{"Audio error: MenuAudio tried to post invalid event!\nEvent Name/Id: /0",
                                     "Audio error: the metagame sound source was destroyed"}));
}

TEST_F(MetagameAudioCollectionTest, EachButtonTypePlaysItsButtonSoundAndNoneIsSilent) {
  // Init ties the player to this world; PlaySound later finds it through the world it is given.
  ButtonSoundPlayer::Init(w_.World(), Player());
  // clang-format off
  const std::pair<ButtonSoundType, const char*> cases[] = {
      {ButtonSoundType::kDefault, "Button_Default"}, {ButtonSoundType::kBack, "Button_Back"},
      {ButtonSoundType::kCancel, "Button_Cancel"}, {ButtonSoundType::kConfirm, "Button_Confirm"},
      {ButtonSoundType::kBlocked, "Button_Blocked"}, {ButtonSoundType::kPlay, "Button_Play"},
      {ButtonSoundType::kSelect, "Button_Select"}, {ButtonSoundType::kShopConfirm, "Button_ShopConfirm"},
      {ButtonSoundType::kShopSelect, "Button_ShopSelect"}, {ButtonSoundType::kEquip, "Button_Equip"},
      {ButtonSoundType::kEquipString, "Button_EquipString"}};
  // clang-format on
  for (const auto& [type, event] : cases) {
    w_.Clear();
    ButtonSoundPlayer::PlaySound(w_.World(), type);
    ASSERT_EQ(w_.Calls().size(), 1u);
    // A search with rfind from position 0 is a prefix test. It leaves out the playing id at the
    // end of the line, which changes from case to case.
    EXPECT_EQ(w_.Calls()[0].rfind(std::string("PostEvent ") + event + " on MenuAudio", 0), 0u) << w_.Calls()[0];
  }
  w_.Clear();
  ButtonSoundPlayer::PlaySound(w_.World(), ButtonSoundType::kNone);
  // A value that matches no button type is silent like kNone: neither a call nor an error line.
  ButtonSoundPlayer::PlaySound(w_.World(), static_cast<ButtonSoundType>(11));
  EXPECT_EQ(w_.Calls(), Lines{});
  EXPECT_EQ(w_.AudioErrors(), Lines{});
}

TEST_F(MetagameAudioCollectionTest, ButtonSoundsBelongToTheirWorldAndNeedInit) {
  ButtonSoundPlayer::Init(w_.World(), Player());
  // A second world that never saw Init. The first world's player must not answer for it, so the
  // error goes to the other world's log and neither world plays a sound.
  audio_testing::AudioWorld other;
  ButtonSoundPlayer::PlaySound(other.World(), ButtonSoundType::kDefault);
  EXPECT_EQ(other.Calls(), Lines{});
  EXPECT_EQ(other.AudioErrors(), Lines{"Audio error: a button sound was played before ButtonSoundPlayer.Init"});
  EXPECT_EQ(w_.Calls(), Lines{});
}

}  // namespace
}  // namespace assets
