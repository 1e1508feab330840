// The sound-engine layer over the test project: validity first, the error
// texts, the master switch, banks, dialogue paths and the SoundEngine
// component's states.

#include "assets/audio/sound_engine_player.h"

#include <gtest/gtest.h>

#include "assets/audio/audio_collection_readers.h"
#include "assets/audio/audio_test_support.h"
#include "assets/audio/dialogue_event_player.h"
#include "assets/audio/sound_engine.h"

namespace assets {
namespace {

using namespace SoundEngineWrappers;
using Lines = std::vector<std::string>;

// Builds a reference by hand, with the engine link that an unbound wrapper lacks. Only switches
// and states need the group; the other kinds leave it at 0.
template <typename T>
T Ref(audio::AudioEngine& engine, std::string name, uint32_t id, uint32_t group = 0) {
  T wrapper;
  wrapper.data = {std::move(name), id, group, audio::AudioEngine::SharedOf(engine.World())};
  return wrapper;
}

// One world with a player on it and one valid reference of four kinds, so a test spells out only
// the references that are meant to be invalid.
class SoundEnginePlayerTest : public ::testing::Test {
 protected:
  // This load is recorded like any other call, so the tests clear the recording before they
  // compare.
  SoundEnginePlayerTest() { w_.Engine().LoadBank(2); }
  template <typename T>
  T Ref(std::string name, uint32_t id, uint32_t group = 0) {
    // The qualified name is needed: inside the class the member Ref hides the free function.
    return assets::Ref<T>(w_.Engine(), std::move(name), id, group);
  }
  void SetMaster(bool on) { SoundEnginePlayer::SetMasterAudioEnabled(w_.World(), on); }

  // Must stay the first member, because the player and the references below are built from it.
  audio_testing::AudioWorld w_;
  SoundEnginePlayer player_{w_.World()};
  SoundEvent music_ = Ref<SoundEvent>("Play_Music", 100);
  SoundRtcp volume_ = Ref<SoundRtcp>("MusicVolume", 500);
  SoundSwitch gold_ = Ref<SoundSwitch>("Gold", 412, 410);
  SoundState shop_ = Ref<SoundState>("Shop", 303, 300);
};

TEST_F(SoundEnginePlayerTest, TheMasterSwitchSilencesPostsAndParametersButNotSwitchesOrStates) {
  struct Case {
    bool master;
    uint32_t playing_id;
    Lines calls;
  };
  // With the switch off the post disappears from the list, but the parameter call stays and
  // carries 0 in place of 0.5. The switch and state lines are the same in both rows.
  const Case cases[] = {
      {true,
       1,
       {"PostEvent Play_Music on MenuAudio -> 1", "SetParameter MusicVolume = 0.5 on MenuAudio",
        "SetSwitch BagType/Gold on MenuAudio", "SetState Music/Shop"}},
      {false,
       0,
       {"SetParameter MusicVolume = 0 on MenuAudio", "SetSwitch BagType/Gold on MenuAudio", "SetState Music/Shop"}},
  };
  for (const Case& c : cases) {
    SetMaster(c.master);
    w_.Clear();
    EXPECT_EQ(player_.PostEvent(music_, w_.Source()), c.playing_id);
    player_.SetRtcpValue(volume_, 0.5f, &w_.Source());
    player_.SetSwitch(gold_, w_.Source());
    EXPECT_TRUE(player_.SetState(shop_));
    EXPECT_EQ(w_.Calls(), c.calls) << "master " << c.master;
    EXPECT_EQ(w_.AudioErrors(), Lines{});
  }
  // The loop leaves the first world switched off, so a true here shows that the setting does not
  // leak into another world.
  engine::World other;
  EXPECT_TRUE(SoundEnginePlayer::MasterAudioEnabled(other));  // one switch per world
}

TEST_F(SoundEnginePlayerTest, AnInvalidReferenceWritesItsTextWhateverTheMasterSwitchSays) {
  // Both passes expect the same six lines, which holds only while validity is tested ahead of the
  // master switch.
  for (const bool master : {true, false}) {
    SetMaster(master);
    w_.Clear();
    EXPECT_EQ(player_.PostEvent(Ref<SoundEvent>("Nope", 7), w_.Source()), 0u);
    player_.SetRtcpValue(Ref<SoundRtcp>("Knob", 8), 1.0f, &w_.Source());
    // A null source means the global value, and the message then has no object to name.
    player_.SetRtcpValue(Ref<SoundRtcp>("Knob", 8), 1.0f, nullptr);
    // Id 412 exists, but in group 410. Paired with group 400 it is invalid, so a matching id alone
    // is not enough.
    player_.SetSwitch(Ref<SoundSwitch>("Gold", 412, 400), w_.Source());  // a switch of another group
    // Group and id match each other here, yet they describe a switch; the kind of reference is
    // checked as well.
    EXPECT_FALSE(player_.SetState(Ref<SoundState>("Gold", 412, 410)));   // a switch is no state
    EXPECT_FALSE(player_.SetState(SoundState{}));                        // never set in the editor
    EXPECT_EQ(w_.Calls(), Lines{});
    EXPECT_EQ(w_.AudioErrors(),
              (Lines{"Audio error: MenuAudio tried to post invalid event!\nEvent Name/Id: Nope/7",
                     "Audio error: MenuAudio tried to set invalid RTCP!\nRTCP Name/Id: Knob/8",
                     "Audio error: (no source) tried to set invalid RTCP!\nRTCP Name/Id: Knob/8",
                     "Audio error: MenuAudio tried to post invalid event!\nEvent Name/Id: Gold/412",
                     "Audio error: tried to set invalid state: Gold\nRTCP Name/GroupId/Id: Gold/410/412",
                     "Audio error: tried to set invalid state: \nRTCP Name/GroupId/Id: /0/0"}))
        << "master " << master;
  }
}

TEST_F(SoundEnginePlayerTest, BanksTestTheirReferenceAndLoadAtOnceOrOnALaterFrame) {
  w_.Clear();
  Ref<SoundBank>("Init", 1).Load(false, false);
  // Only the request is recorded now. The bank becomes loaded when a frame runs, which is why
  // IsBankLoaded(3) is still false before RunFrame.
  Ref<SoundBank>("Match", 3).LoadAsync();
  Ref<SoundBank>("Ghost", 42).Load(false, false);
  // An invalid reference is refused at once even on the asynchronous path, with the same LOAD text
  // as the direct one.
  Ref<SoundBank>("Ghost", 42).LoadAsync();
  Ref<SoundBank>("Ghost", 42).Unload();
  EXPECT_FALSE(w_.Engine().IsBankLoaded(3));
  w_.World().RunFrame(0.016f);
  Ref<SoundBank>("Init", 1).Unload();
  // BankLoaded comes from the frame, between the request and the unload that follows it. The three
  // Ghost attempts leave no call.
  EXPECT_EQ(w_.Calls(), (Lines{"LoadBank Init", "LoadBankAsync Match", "BankLoaded Match", "UnloadBank Init"}));
  EXPECT_EQ(w_.AudioErrors(), (Lines{"Audio error: LOAD sound bank failed!\nBank Name/Id: Ghost/42",
                                     "Audio error: LOAD sound bank failed!\nBank Name/Id: Ghost/42",
                                     "Audio error: UNLOAD sound bank failed!\nBank Name/Id: Ghost/42"}));
}

TEST_F(SoundEnginePlayerTest, WrappersReadThroughAndCallTheEngineDirectly) {
  SetMaster(false);
  w_.Clear();
  // The master switch is honoured by SoundEnginePlayer, not by the wrappers, so code that posts
  // through a wrapper directly is heard even while the switch is off.
  EXPECT_EQ(music_.Post(w_.Source()), 1u);  // no master switch at this level
  gold_.SetValueForObject(w_.Source());
  EXPECT_EQ(gold_.GetValueForObject(w_.Source()), 412u);
  // The query uses only the wrapper's group and the source. Asked through Common, id 411, it
  // answers 412, because Gold was the last switch set in group 410.
  EXPECT_EQ(Ref<SoundSwitch>("Common", 411, 410).GetValueForObject(w_.Source()), 412u);  // the group's current one
  EXPECT_EQ(gold_.GroupId(), 410u);
  EXPECT_FALSE(SoundEvent{}.IsValid());  // unbound
  EXPECT_EQ(SoundDialogueEvent(600, "Crowd_Reaction", {601}).ToString(),
            "[DialogueEvent [Name] Crowd_Reaction [Id] 600]");
}

TEST_F(SoundEnginePlayerTest, PlayPathResolvesThenPlaysTheNodeInAClosedSequence) {
  DialogueEventPlayer dialogue(w_.World());
  // This path leads to node 700 and the next one to no node, reported as 0.
  const uint32_t resolves[] = {602, 605};
  const uint32_t no_node[] = {603, 605};
  w_.Clear();
  dialogue.PlayPath(w_.Source(), 600, resolves);
  // With node 0 playing stops after the resolve step, so no sequence is opened that would have to
  // be closed.
  dialogue.PlayPath(w_.Source(), 600, no_node);
  EXPECT_EQ(w_.Calls(),
            (Lines{"ResolveDialogueEvent Crowd_Reaction [602, 605] -> 700", "OpenDynamicSequence on MenuAudio -> 1",
                   "LockPlaylist 1", "AppendToPlaylist 1 700", "UnlockPlaylist 1", "PlaySequence 1", "CloseSequence 1",
                   "ResolveDialogueEvent Crowd_Reaction [603, 605] -> 0"}));
  // Switched off, PlayPath does not even resolve the path, and it writes no error.
  SetMaster(false);
  w_.Clear();
  dialogue.PlayPath(w_.Source(), 600, resolves);
  EXPECT_EQ(w_.Calls(), Lines{});
  EXPECT_EQ(w_.AudioErrors(), Lines{});
  // The separator follows every element, the last one included, so two ids end in a trailing comma
  // and space.
  EXPECT_EQ(DialogueEventPlayer::printArray(resolves), "602, 605, ");
  EXPECT_EQ(DialogueEventPlayer::printArray({}), "");
}

class SoundEngineTest : public ::testing::Test {
 protected:
  // The config is read from record text through the registered readers, so these tests cover the
  // reading of its bindings as well as their use.
  SoundEngineTest() {
    EditorAssetReaders readers;
    RegisterAudioCollectionReaders(readers, audio::AudioEngine::SharedOf(w_.World()));
    config_ = readers.ReadText<ConfigAudioCollection>(audio_testing::Record("config_audio_collection.json").dump(),
                                                      "ConfigAudioCollection");
  }
  SoundEngine& Add(std::shared_ptr<const ConfigAudioCollection> config) {
    // The component belongs to an object in the fixture's world, so the returned reference is good
    // only while that object lives.
    return *w_.World().CreateGameObject("SoundEngine")->AddComponent<SoundEngine>(std::move(config));
  }

  audio_testing::AudioWorld w_;
  std::shared_ptr<ConfigAudioCollection> config_;
};

TEST_F(SoundEngineTest, EverySettingSetsItsStateEvenWhenUnchanged) {
  ASSERT_NE(config_, nullptr);
  SoundEngine& sound = Add(config_);
  w_.Clear();
  sound.SetEnableMusic(false);
  sound.SetEnableMusic(false);
  sound.SetEnableMusic(true);  // the first binding of On wins over the later one
  // Effects are on by default, so this changes nothing in the component and still sends the state
  // to the engine.
  sound.SetEnableSFX(true);
  EXPECT_TRUE(sound.EnableMusic());
  EXPECT_TRUE(sound.EnableSFX());
  EXPECT_EQ(w_.Calls(), (Lines{"SetState MusicEnabled/Off", "SetState MusicEnabled/Off", "SetState MusicEnabled/On",
                               "SetState EffectsEnabled/On"}));
  EXPECT_EQ(config_->GetStateFromType(ConfigAudioCollection::MusicState::kOn)->Id(), 311u);
}

TEST_F(SoundEngineTest, AKeyWithoutABindingOrAMissingConfigWritesAnErrorAndSetsNothing) {
  SoundEngine& sound = Add(config_);
  SoundEngine& bare = Add(nullptr);
  w_.Clear();
  // Called through the interface, as the stored preferences do it. The error comes from the
  // look-up in the config, after the component has already stored the value.
  static_cast<services::ISoundEngineSwitches&>(sound).EnableSFX(false);  // no Off binding for effects
  bare.SetEnableMusic(false);
  // Both components keep the requested value although no state was set, so the getters report what
  // was asked for and not what the engine holds.
  EXPECT_FALSE(sound.EnableSFX());
  EXPECT_FALSE(bare.EnableMusic());
  EXPECT_EQ(w_.Calls(), Lines{});
  // The first line names the group and the key, 1 for Off. The second names the object, because
  // without a config there is no group to look in.
  EXPECT_EQ(w_.AudioErrors(),
            (Lines{"Audio error: EffectsState has no binding for 1", "Audio error: SoundEngine has no audio config"}));
}

}  // namespace
}  // namespace assets
