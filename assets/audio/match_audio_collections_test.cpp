// The match collections from the packed audio bundle: one bank each, the
// players' operations in the engine's recording, the scoreboard lists, the
// crowd's dialogue events and the table of match situations.

#include <gtest/gtest.h>

#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/audio_test_support.h"

namespace assets {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a fresh audio world and a factory over a bundle of all records. The world is
// declared before the factory because the factory's initializer uses it. Tests call Clear after
// their setup, so that the bank loads do not show up in the lines they compare.
class MatchAudioCollectionsTest : public ::testing::Test {
 protected:
  audio_testing::AudioWorld w_;
  AudioCollectionFactory factory_{w_.World(), w_.Pack(audio_testing::AudioWorld::AllRecords())};
};

TEST_F(MatchAudioCollectionsTest, EachCollectionLoadsItsBankAwakeAndUnloadsItGone) {
  auto gameplay = factory_.CreateGameplayAudioCollection();
  auto voices = factory_.CreateGameplayVOAudioCollection();
  auto arena = factory_.CreateArenaAmbienceAudioCollection(ArenaSize::kSmall);
  ASSERT_TRUE(gameplay && voices && arena);
  // Each pointer is the last owner of its collection, so the order of the resets is the order of
  // the unload lines expected below.
  gameplay.reset();
  voices.reset();
  arena.reset();
  EXPECT_EQ(w_.Calls(), (Lines{"LoadBank Match", "LoadBank Voices", "LoadBank SmallArena", "UnloadBank Match",
                               "UnloadBank Voices", "UnloadBank SmallArena"}));
}

TEST_F(MatchAudioCollectionsTest, AnArenaSizeWithoutAnAssetGivesNoCollection) {
  // The two sizes fail differently: kLarge is a known size whose asset the bundle lacks and gives
  // null without a line, while 9 is no known size and is the only one logged.
  EXPECT_EQ(factory_.CreateArenaAmbienceAudioCollection(ArenaSize::kLarge), nullptr);  // not in this bundle
  EXPECT_EQ(factory_.CreateArenaAmbienceAudioCollection(static_cast<ArenaSize>(9)), nullptr);
  EXPECT_EQ(w_.AudioErrors(), Lines{"Audio error: no arena ambience asset for the arena size 9"});
}

TEST_F(MatchAudioCollectionsTest, StrokesSetTheDefaultStrokeTypeWhateverTheType) {
  auto gameplay = factory_.CreateGameplayAudioCollection();
  w_.Engine().LoadBank(3);
  auto player = gameplay->GetPlayer();
  w_.Clear();
  // kBats is passed on purpose, yet the recording must show StrokeType/Default, set before the
  // stroke is posted. The ball hit that follows sets no switch.
  player->PlayStroke(w_.Source(), StringSfxType::kBats);
  player->PlayBallHitCourt(w_.Source());
  EXPECT_EQ(w_.Calls(), (Lines{"SetSwitch StrokeType/Default on MenuAudio", "PostEvent Stroke on MenuAudio -> 1",
                               "PostEvent Ball_Hit_Court on MenuAudio -> 2"}));
}

TEST_F(MatchAudioCollectionsTest, ScoreboardScoresIndexTheirListsAndAScoreOutsideOneSetsNothingMore) {
  // The temporary collection pointer is gone after this statement, so the calls below also rely on
  // the player sharing ownership of the collection.
  auto player = factory_.CreateGameplayVOAudioCollection()->GetPlayer();
  w_.Clear();
  // Score 3 for all sets home switch 3 and then visitor switch 9, and away score 7 sets visitor
  // switch 7. Home score 5 is one past the last index, 4. Score -1 fails on the home list, so no
  // second S9 line follows.
  player->SetAllScoreboard(w_.Source(), 3);
  player->SetAwayScoreboard(w_.Source(), 7);
  player->SetHomeScoreboard(w_.Source(), 5);  // the home list holds five
  player->SetAllScoreboard(w_.Source(), -1);
  EXPECT_EQ(w_.Calls(), (Lines{"SetSwitch Score/S3 on MenuAudio", "SetSwitch Score/S9 on MenuAudio",
                               "SetSwitch Score/S7 on MenuAudio"}));
  EXPECT_EQ(w_.AudioErrors(), (Lines{"Audio error: score 5 is outside _homeScoreboardSwitches (5 switches)",
                                     "Audio error: score -1 is outside _homeScoreboardSwitches (5 switches)"}));
}

TEST_F(MatchAudioCollectionsTest, AShortVisitorListFailsAfterTheHomeSwitch) {
  core::Json vo = audio_testing::Record("gameplay_vo_audio_collection.json");
  // Removing the last of ten switches leaves the indexes 0 to 8. Home score 2 still passes, and
  // the fixed visitor index 9 is then refused, which leaves a single switch line.
  vo["_visitorScoreboardSwitches"].erase(9);
  const AudioCollectionFactory factory(w_.World(), w_.Pack({{"GameplayVOAudioCollection", vo}}));
  auto player = factory.CreateGameplayVOAudioCollection()->GetPlayer();
  w_.Clear();
  player->SetAllScoreboard(w_.Source(), 2);
  EXPECT_EQ(w_.Calls(), Lines{"SetSwitch Score/S2 on MenuAudio"});
  EXPECT_EQ(w_.AudioErrors(), Lines{"Audio error: score 9 is outside _visitorScoreboardSwitches (9 switches)"});
}

TEST_F(MatchAudioCollectionsTest, ArgumentsOutsideTheirEnumerationSetNothingAndWriteNothing) {
  auto player = factory_.CreateGameplayVOAudioCollection()->GetPlayer();
  w_.Clear();
  player->SwitchEffortLevel(w_.Source(), PlayerEffortLevel::kLight);
  // The three casts lie just above the last effort level (2), just below the first voice type (0)
  // and well above the last umpire call (2). Only the valid call before them may leave a line.
  player->SwitchEffortLevel(w_.Source(), static_cast<PlayerEffortLevel>(3));
  player->SwitchVOType(w_.Source(), static_cast<PlayerVOType>(-1));
  player->SwitchUmpireScoreOneShot(w_.Source(), static_cast<UmpireScoreOneShot>(5));
  EXPECT_EQ(w_.Calls(), Lines{"SetSwitch Effort/Light on MenuAudio"});
  EXPECT_EQ(w_.AudioErrors(), Lines{});
}

TEST_F(MatchAudioCollectionsTest, CrowdLoopsAndTheirParameters) {
  auto player = factory_.CreateArenaAmbienceAudioCollection(ArenaSize::kSmall)->GetPlayer();
  w_.Clear();
  // One call posts three events, numbered 1 to 3 in the recording, and the order of the lines is
  // part of what is checked.
  player->PlayCrowdLoops(w_.Source());
  player->SetCrowdIntensityRTCP(w_.Source(), 0.75f);
  // The reset takes no source and writes its zeros globally, unlike the setter above, which writes
  // on the source.
  player->ResetAllRTCP();
  EXPECT_EQ(w_.Calls(), (Lines{"PostEvent Crowd_Cheer on MenuAudio -> 1", "PostEvent Crowd_Applause on MenuAudio -> 2",
                               "PostEvent Crowd_Idle on MenuAudio -> 3", "SetParameter CrowdRally = 0.75 on MenuAudio",
                               "SetParameter MatchProgression = 0 global", "SetParameter CrowdRally = 0 global",
                               "SetParameter CrowdOneShot = 0 global"}));
  // With the master switch off the reset still writes its three global zeros, while a value set on
  // a source is recorded as 0: the 0.5 below must come out as 0.
  SoundEnginePlayer::SetMasterAudioEnabled(w_.World(), false);
  w_.Clear();
  player->ResetAllRTCP();
  player->SetMatchProgressionRTCP(w_.Source(), 0.5f);
  EXPECT_EQ(w_.Calls(),
            (Lines{"SetParameter MatchProgression = 0 global", "SetParameter CrowdRally = 0 global",
                   "SetParameter CrowdOneShot = 0 global", "SetParameter MatchProgression = 0 on MenuAudio"}));
}

TEST_F(MatchAudioCollectionsTest, TheCrowdCollectionMapsArgumentGroupsToTheEventsThatTakeThem) {
  auto crowd = factory_.CreateCrowdDialogueEventCollection();
  ASSERT_NE(crowd, nullptr);
  // Two events share the id 600, and the list keeps both in order. The lookups by argument group
  // return sets, where such a repeat collapses into one entry.
  EXPECT_EQ(crowd->GetEventIds(), (std::vector<uint32_t>{600, 610, 620, 600}));
  EXPECT_EQ(crowd->GetEventIdsAffectedBy(601), (std::set<uint32_t>{600, 610}));
  EXPECT_EQ(crowd->GetEventIdsAffectedBy(604), (std::set<uint32_t>{600}));
  EXPECT_EQ(crowd->GetArgumentGroupPathFor(600), (std::vector<uint32_t>{601, 604}));  // the first event of the id
  // Event 620 exists but takes no arguments, so its empty path is a proper answer. The unknown id
  // 999 gives the same empty path, and only the error line tells the two apart, which is why the
  // errors are checked once before the 999 calls and once after.
  EXPECT_EQ(crowd->GetArgumentGroupPathFor(620), std::vector<uint32_t>{});
  EXPECT_EQ(w_.AudioErrors(), Lines{});
  EXPECT_EQ(crowd->GetEventIdsAffectedBy(999), std::set<uint32_t>{});
  EXPECT_EQ(crowd->GetArgumentGroupPathFor(999), std::vector<uint32_t>{});
  EXPECT_EQ(w_.AudioErrors(), (Lines{"Audio error: no crowd dialogue event takes the argument group 999",
                                     "Audio error: no crowd dialogue event has the id 999"}));
}

TEST_F(MatchAudioCollectionsTest, ASituationGivesTheIdOfItsFirstBindingAndSetsNothing) {
  auto states = factory_.CreateSoundStateObjectsCollection();
  ASSERT_NE(states, nullptr);
  w_.Clear();
  EXPECT_EQ(states->GetIdFromType(GameState::kPoint), 332u);
  EXPECT_EQ(states->GetIdFromType(GameState::kPlaying), 331u);
  // A key without a binding gives the id 0, and the error line carries the key's number, here 2.
  EXPECT_EQ(states->GetIdFromType(GenderState::kFemale), 0u);
  EXPECT_EQ(w_.Calls(), Lines{});
  EXPECT_EQ(w_.AudioErrors(), Lines{"Audio error: GenderState has no binding for 2"});
}

TEST_F(MatchAudioCollectionsTest, AMistypedDialogueRecordLoadsAsNone) {
  core::Json crowd = audio_testing::Record("crowd_dialogue_event_collection.json");
  // One string among the argument numbers of a single event must make the whole collection null,
  // not just drop that event.
  crowd["_events"][1]["_arguments"] = {601, "x"};
  const AudioCollectionFactory factory(w_.World(), w_.Pack({{"CrowdDialogueEventCollection", crowd}}));
  EXPECT_EQ(factory.CreateCrowdDialogueEventCollection(), nullptr);
  // 4294967296 is 2^32, one more than a uint32_t can hold. Narrowing would turn it into 0, so the
  // record must be refused as the string was.
  crowd["_events"][1]["_arguments"] = {601, 4294967296};
  const AudioCollectionFactory overflow(w_.World(), w_.Pack({{"CrowdDialogueEventCollection", crowd}}));
  EXPECT_EQ(overflow.CreateCrowdDialogueEventCollection(), nullptr);
}

}  // namespace
}  // namespace assets
