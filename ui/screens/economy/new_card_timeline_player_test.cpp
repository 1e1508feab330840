// The two reveals of a first-owned card on the screen bench: their staging,
// sounds and timing, the character's glow and ghost read from its
// materials, and how their own button ends them.

#include "ui/screens/economy/new_card_timeline_player.h"

#include <gtest/gtest.h>

#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/ui/animation_player.h"
#include "ui/screens/economy/bag_test_support.h"
#include "ui/screens/economy/new_character_timeline_player.h"

namespace economy {
namespace {

using gameplay_data::ItemRarity;

// Builds reveals on the bag bench. The helpers link the audio player and the dismiss event before
// Setup, since Setup already plays sounds.
class RevealTest : public testing::BagBench {
 protected:
  NewCardTimelinePlayer* NewCard(const BagItemPrizeData& prize, bool isBagView) {
    auto* reveal = World().Instantiate<NewCardTimelinePlayer>(kNewCardTimelinePlayerBuilder);
    reveal->LinkAudioPlayer(bench_.AudioPlayer());
    reveal->onNewCardDismiss = dismissed_;
    reveal->Setup(prize, isBagView);
    return reveal;
  }
  NewCharacterTimelinePlayer* NewCharacter(const std::string& skin, bool isBagView = true) {
    // The art fixture needs a model under this id before Setup asks it for the character and the
    // ghost.
    art_.models["char_b"] = testing::kCharacterTemplate;
    auto* reveal = World().Instantiate<NewCharacterTimelinePlayer>(kNewCharacterTimelinePlayerBuilder);
    reveal->LinkAudioPlayer(bench_.AudioPlayer());
    reveal->onNewCardDismiss = dismissed_;
    reveal->Setup("char_b", {"coach_1", "glasses"}, art_, isBagView, skin);
    return reveal;
  }
  // Lists the materials of each renderer below `character`, one entry per slot, so a material used
  // twice appears twice.
  static std::vector<engine::MaterialPtr> MaterialsOf(engine::GameObject* character) {
    std::vector<engine::MaterialPtr> materials;
    for (engine::Renderer* renderer : character->GetComponentsInChildren<engine::Renderer>(true)) {
      for (const engine::MaterialPtr& material : renderer->SharedMaterials()) materials.push_back(material);
    }
    return materials;
  }
  static float GlowAlpha(engine::GameObject* character) {
    // The first material can speak for all of them, because the reveal writes one overlay colour
    // to each. The character must have at least one material.
    return MaterialsOf(character).front()->GetColor(NewCharacterTimelinePlayer::kOverlayColor).a;
  }

  // One event for both helpers, so a listener added before the reveal is built hears its end.
  framework::ScriptableEventPtr dismissed_ = std::make_shared<framework::ScriptableEvent>("NewCardDismiss");
};

TEST_F(RevealTest, ANewCardPlaysItsEffectThenItsUnlockSoundByKind) {
  struct Case {
    PrizeTypeEnum type;
    ItemRarity rarity;
    // The first entry is the effect sound; what follows is the switch and then the unlock sound.
    // UNIQUE expects the Epic switch, and UNKNOWN has no entry after the first.
    std::vector<std::string> sounds;  // at Setup, then 3.36 s later
  };
  const std::vector<Case> cases = {
      {PrizeTypeEnum::Card, ItemRarity::COMMON, {"New_Card_VFX", "UnlockCard/Common", "Card_Unlock"}},
      {PrizeTypeEnum::Card, ItemRarity::RARE, {"New_Card_VFX", "UnlockCard/Rare", "Card_Unlock"}},
      {PrizeTypeEnum::Card, ItemRarity::EPIC, {"New_Card_VFX", "UnlockCard/Epic", "Card_Unlock"}},
      {PrizeTypeEnum::Card, ItemRarity::UNIQUE, {"New_Card_VFX", "UnlockCard/Epic", "Card_Unlock"}},
      {PrizeTypeEnum::Card, ItemRarity::UNKNOWN, {"New_Card_VFX"}},
      {PrizeTypeEnum::Character, ItemRarity::UNKNOWN, {"New_Character_VFX", "UnlockCard/Character", "Card_Unlock"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    // Forgets the sounds of the case before, so each comparison starts from an empty list.
    bench_.ClearSounds();
    NewCardTimelinePlayer* reveal = NewCard(Prize("coach_1", c.type, c.rarity, true), true);
    EXPECT_EQ(SoundCalls(), std::vector<std::string>(c.sounds.begin(), c.sounds.begin() + 1));
    // Stops at 3.31 s; the next run goes on to 3.41 s, so the two checks enclose the 3.36 s delay.
    bench_.RunSeconds(NewCardTimelinePlayer::kUnlockSoundDelaySeconds - 0.05f);
    EXPECT_EQ(SoundCalls().size(), 1u) << "not before 3.36 s";
    bench_.RunSeconds(0.1f);
    EXPECT_EQ(SoundCalls(), c.sounds);
    // Takes this reveal away so that it does not stay in the world beside the one of the next
    // case.
    World().Destroy(&reveal->GetGameObject());
  }
}

TEST_F(RevealTest, ANewCardShowsItsCardAndUpperCaseNameAwayFromTheScene) {
  NewCardTimelinePlayer* reveal = NewCard(Prize("coach_1", PrizeTypeEnum::Card, ItemRarity::RARE, true, 4), true);
  EXPECT_EQ(reveal->GetTransform().Position(), NewCardTimelinePlayer::kStagePosition);
  // The name is upper-cased by Setup, so the check covers the whole string and not just the id.
  EXPECT_EQ(bench_.TextOf("NewCardName"), "NAME COACH_1");
  EXPECT_TRUE(bench_.IsVisible("ItemCardNewTag"));
  EXPECT_EQ(bench_.TextOf("ItemCardLevel"), "2");
  EXPECT_FALSE(bench_.IsVisible("NewCardButton")) << "in a bag the bag's own button and camera serve";
  EXPECT_FALSE(bench_.IsVisible("NewCardCamera"));
  EXPECT_TRUE(bench_.IsVisible("NewCardToBallEffect"));
}

TEST_F(RevealTest, ItsOwnButtonEndsAStandAloneRevealOnlyOnceItsTimelineFinished) {
  int raised = 0;
  // The listener counts how often the dismiss event is raised, which is how the test tells one
  // dismissal from two.
  World()
      .CreateGameObject("Listener")
      ->AddComponent<framework::ScriptableEventListener>(
          dismissed_, framework::ScriptableEventListener::Response{[&raised] { ++raised; }});
  NewCardTimelinePlayer* reveal = NewCard(Prize("coach_1", PrizeTypeEnum::Card, ItemRarity::RARE, true), false);
  // Turns null once the reveal is destroyed, so the test can ask without touching a dead object.
  engine::Weak<NewCardTimelinePlayer> weak(reveal);
  // Outside a bag the music is dimmed first, because Setup calls Stage before it plays the effect.
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"Dim_Music", "New_Card_VFX"}));
  EXPECT_TRUE(bench_.IsVisible("NewCardCamera"));
  EXPECT_FALSE(bench_.IsVisible("NewCardToBallEffect"));
  EXPECT_TRUE(reveal->IsAnimating());

  bench_.RunSeconds(1.0f);
  // The tap itself succeeds, as the button is there; it is the reveal that ignores it while
  // animating.
  EXPECT_TRUE(bench_.Tap("NewCardButton"));
  bench_.RunFrames(1);
  EXPECT_NE(weak.Get(), nullptr) << "a tap while it animates does nothing";
  EXPECT_EQ(raised, 0);

  // One second has already run, so a further full length is sure to pass the end of the timeline.
  bench_.RunSeconds(static_cast<float>(kRevealFinishedSeconds));
  EXPECT_FALSE(reveal->IsAnimating());
  bench_.ClearSounds();
  reveal->Clicked();
  // The effect stops before the music comes back, since Dismiss stops it ahead of FinishDismiss.
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"Stop_New_Card_VFX", "UnDim_Music"}));
  EXPECT_TRUE(bench_.IsVisible("NewCardWhiteFlash"));
  EXPECT_EQ(raised, 1);
  // No frame has run since Clicked, so `reveal` can still be called; one frame later it is gone.
  reveal->Dismiss();
  EXPECT_EQ(raised, 1) << "dismissed once";
  bench_.RunFrames(1);
  EXPECT_EQ(weak.Get(), nullptr);
}

TEST_F(RevealTest, ACharacterGlowsInFrontOfItsGhostUntilTheTimelineRevealsIt) {
  // An empty skin id asks for the character itself, which brings the play style and the character
  // title.
  NewCharacterTimelinePlayer* reveal = NewCharacter("");
  EXPECT_EQ(reveal->GetTransform().Position(), NewCharacterTimelinePlayer::kStagePosition);
  EXPECT_EQ(SoundCalls(), std::vector<std::string>{"New_Character_VFX"});
  EXPECT_EQ(bench_.TextOf("NewCharacterName"), "NAME_CHAR_B");
  EXPECT_EQ(bench_.TextOf("NewCharacterPlayStyle"), "char_b_style");
  EXPECT_TRUE(bench_.IsVisible("NewCharacterPlayStyle"));
  EXPECT_EQ(bench_.TextOf("NewCharacterUnlock"), "New character!");
  EXPECT_EQ(bench_.TextOf("NewCharacterUnlockGhost"), "New character!");
  ASSERT_EQ(art_.charactersBuilt.size(), 2u) << "the character and its ghost";
  // The build gets the character id first, then the equipped items in their order; the last entry
  // is the skin, empty here.
  EXPECT_EQ(art_.charactersBuilt[0], (std::vector<std::string>{"char_b", "coach_1", "glasses", ""}));
  engine::GameObject* character = reveal->Character();
  engine::GameObject* ghost = reveal->GhostCharacter();
  ASSERT_TRUE(character && ghost);
  // CreateCharacters waits a frame before its first step, so right after Setup the character still
  // stands where it was built.
  EXPECT_EQ(character->GetTransform().Position(), NewCharacterTimelinePlayer::kBuildPosition);

  // The first frame changes layer, effects and materials; the second stops the animators and puts
  // both on their spots.
  bench_.RunFrames(2);
  auto* customization = character->GetComponent<testing_screens::RecordingCharacter>();
  EXPECT_FALSE(customization->shadow);
  EXPECT_FALSE(customization->stringVfx);
  for (engine::Renderer* renderer : character->GetComponentsInChildren<engine::Renderer>(true)) {
    EXPECT_EQ(renderer->GetGameObject().Layer(), NewCharacterTimelinePlayer::kCharacterLayer);
    EXPECT_TRUE(renderer->SharedMaterial()->IsKeywordEnabled("_OVERLAY_ON"));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_OverlayColor"), NewCharacterTimelinePlayer::kGlowColor);
  }
  // Each slot must hold the very same material object, because the reveal fades the ghost through
  // that one pointer.
  for (const engine::MaterialPtr& material : MaterialsOf(ghost)) EXPECT_EQ(material, reveal->bgCharacterMaterial);
  EXPECT_FALSE(character->GetComponent<ui::Animator>()->Enabled());
  EXPECT_FALSE(ghost->GetComponent<ui::Animator>()->Enabled());
  EXPECT_EQ(character->Parent(), reveal->characterSpot.Get());
  EXPECT_EQ(ghost->Parent(), reveal->bgCharacterSpot.Get());
  EXPECT_EQ(character->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));

  // The timeline reveals the character at 1 s: the ghost at 0.69, the unlock sound a frame later.
  bench_.ClearSounds();
  bench_.RunSeconds(static_cast<float>(kRevealCharacterSeconds));
  // The ghost is still exactly at its start alpha, because its fade waits until the glow is gone.
  EXPECT_FLOAT_EQ(reveal->bgCharacterMaterial->GetColor("_Color").a, NewCharacterTimelinePlayer::kGhostStartAlpha);
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"UnlockCard/Character", "Card_Unlock"}));
  bench_.RunSeconds(0.5f);
  // Half a second at 1 per second takes the alpha from 1 to about 0.5; the tolerance leaves room
  // for whole frames.
  EXPECT_NEAR(GlowAlpha(character), 0.5f, 0.05f) << "the glow fades in one second";
  EXPECT_TRUE(MaterialsOf(character).front()->IsKeywordEnabled("_OVERLAY_ON"));
  // Makes 1.05 s in all, past the one-second fade, so the clamp has brought the alpha to exactly
  // 0.
  bench_.RunSeconds(0.55f);
  EXPECT_FLOAT_EQ(GlowAlpha(character), 0.0f);
  EXPECT_FALSE(MaterialsOf(character).front()->IsKeywordEnabled("_OVERLAY_ON"));
  auto* animator = character->GetComponent<ui::Animator>();
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(animator->TriggerLog(), std::vector<std::string>{"Taunt"});

  // The ghost then fades at 0.5 per second and stops at 0.169.
  const float ghost_alpha = reveal->bgCharacterMaterial->GetColor("_Color").a;
  // The ghost may have faded for a few frames by now, so its alpha is read and not taken to be
  // 0.69.
  EXPECT_GT(ghost_alpha, 0.6f);
  bench_.RunSeconds(0.5f);
  // 0.5 s at 0.5 per second is a drop of 0.25.
  EXPECT_NEAR(reveal->bgCharacterMaterial->GetColor("_Color").a, ghost_alpha - 0.25f, 0.02f);
  // The whole fade covers 0.69 - 0.169 = 0.521, about 1.04 s. With the half second before, 1.5 s
  // have run, so the alpha rests on its end value.
  bench_.RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(reveal->bgCharacterMaterial->GetColor("_Color").a, NewCharacterTimelinePlayer::kGhostEndAlpha);
}

TEST_F(RevealTest, ASkinShowsItsTitleWithoutThePlayStyle) {
  NewCharacter("skin_red");
  EXPECT_EQ(bench_.TextOf("NewCharacterUnlock"), "New skin!");
  // The play style is hidden by the skin id alone, whatever text it was given.
  EXPECT_FALSE(bench_.IsVisible("NewCharacterPlayStyle"));
  EXPECT_EQ(art_.charactersBuilt[0].back(), "skin_red");
}

TEST_F(RevealTest, TheCharacterDismissCallbackRunsBeforeTheRevealEnds) {
  NewCharacterTimelinePlayer* reveal = NewCharacter("", false);
  engine::Weak<NewCharacterTimelinePlayer> weak(reveal);
  std::vector<std::string> order;
  // Records whether the reveal still exists when the callback runs, which a plain call count would
  // not show.
  reveal->SetDismissCallback([&] { order.push_back(weak.Get() ? "callback, reveal alive" : "callback, gone"); });
  bench_.RunSeconds(1.0f);
  // Clicked returns before it reaches the callback, so an early click must leave `order` empty.
  reveal->Clicked();
  EXPECT_TRUE(order.empty()) << "still animating";
  bench_.RunSeconds(static_cast<float>(kRevealFinishedSeconds));
  // Drops the sounds of the staging, so that just those of the dismissal are compared.
  bench_.ClearSounds();
  EXPECT_TRUE(bench_.Tap("NewCharacterButton"));
  EXPECT_EQ(order, std::vector<std::string>{"callback, reveal alive"});
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"Stop_New_Character_VFX", "UnDim_Music"}));
  bench_.RunFrames(1);
  EXPECT_EQ(weak.Get(), nullptr);
  // Both copies were parented to spots of the reveal, so destroying it must leave neither behind.
  EXPECT_EQ(World().FindObjectsOfType<testing_screens::RecordingCharacter>(true).size(), 0u)
      << "the characters went with it";
}

}  // namespace
}  // namespace economy
