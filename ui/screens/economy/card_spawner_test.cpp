// The spawner and its flying card on the screen bench: which scene shows a
// prize, the flight read frame by frame from the card and its ball
// material, the reveal's texts, effects and sounds, and the fade-out.

#include "ui/screens/economy/card_spawner.h"

#include <gtest/gtest.h>

#include "assets/items/item_attribute_test_support.h"
#include "platform/engine/transform.h"
#include "testing/fixtures/fixture_login.h"
#include "ui/screens/economy/bag_test_support.h"
#include "ui/screens/economy/canvas_alpha_tweener.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {
namespace {

using gameplay_data::ItemRarity;

// Bench with a logged-in player's caches, a spawner linked to them and a separate presenter
// object, so that a scene's parent tells which branch built it. The member initialisers run before
// the constructor body, so the presenter already exists when SetupLinks receives it.
class CardSpawnerTest : public testing::BagBench {
 protected:
  CardSpawnerTest() {
    login_.LoadAll();
    // Only char_b gets a model, which leaves char_a as the character that must fall through to the
    // card reveal.
    art_.models["char_b"] = testing::kCharacterTemplate;
    spawner_ = Build<CardSpawner>(kCardSpawnerBuilder);
    spawner_->SetupLinks(bench_.AudioPlayer(), login_.Caches().InventoryCache.get(), &art_, presenter_);
  }
  engine::Vector3 Start() const { return spawner_->startPosition->GetTransform().Position(); }
  engine::Vector3 End() const { return spawner_->endPosition->GetGameObject().GetTransform().Position(); }
  // Plays a card without the spawner, so new prizes, which SpawnCard would send to a reveal scene,
  // can be tested on the flying card as well.
  CardAnimationTweener* Flying(const BagItemPrizeData& prize) {
    auto* card = Build<CardAnimationTweener>(kCardAnimationTweenerBuilder);
    card->LinkAudioPlayer(bench_.AudioPlayer());
    // Cleared just before Play, so the sounds a test reads next are those of Play itself.
    bench_.ClearSounds();
    card->Play(Start(), End(), prize);
    return card;
  }
  // Flight progress as the ball's material holds it: 0 at the start point, 1 on arrival.
  float Dissolve(const CardAnimationTweener& card) const {
    return card.cardToBallImage->GetMaterial()->GetFloat(CardAnimationTweener::kDissolveProperty);
  }

  testing_support::FixtureLogin login_;
  engine::GameObject* presenter_ = World().CreateGameObject("Presenter");
  CardSpawner* spawner_ = nullptr;
};

// No frames run between the spawns, so the first flying card is still fading when the later scenes
// appear.
TEST_F(CardSpawnerTest, EachPrizeGetsItsSceneAndSpawningDismissesTheOneBefore) {
  spawner_->SpawnCard(Prize("coach_1", PrizeTypeEnum::Card), std::nullopt, false);
  CardAnimationTweener* flying = spawner_->CurrentCard();
  ASSERT_NE(flying, nullptr);
  // Flying cards hang under the spawner; both reveals checked below hang under the presenter.
  EXPECT_EQ(flying->GetGameObject().Parent(), &spawner_->GetGameObject());
  EXPECT_TRUE(spawner_->IsAnimating());
  EXPECT_FALSE(spawner_->IsNewCard());

  // A new character with a 3D model: the character reveal, with the active deck's items but the character.
  spawner_->SpawnCard(Prize("char_b", PrizeTypeEnum::Character, ItemRarity::RARE, true), std::nullopt, false);
  EXPECT_TRUE(spawner_->IsNewCard());
  ASSERT_NE(spawner_->CurrentNewCharacter(), nullptr);
  EXPECT_EQ(spawner_->CurrentNewCharacter()->GetGameObject().Parent(), presenter_);
  ASSERT_FALSE(art_.charactersBuilt.empty());
  EXPECT_EQ(art_.charactersBuilt[0][0], "char_b");
  // The deck's items are passed on without its character, so char_a must be absent while coach_1
  // appears exactly once.
  EXPECT_EQ(std::count(art_.charactersBuilt[0].begin(), art_.charactersBuilt[0].end(), "char_a"), 0)
      << "the deck's own character is left out";
  EXPECT_EQ(std::count(art_.charactersBuilt[0].begin(), art_.charactersBuilt[0].end(), "coach_1"), 1);
  EXPECT_EQ(art_.charactersBuilt[0].back(), "") << "no skin";
  EXPECT_TRUE(flying->CardData()) << "the flying card was dismissed, not dropped";
  EXPECT_FALSE(spawner_->NoCardShowing()) << "a dismissed flying card shows until its fade-out ends";

  // A new character without one, and a new card: the card reveal.
  for (const BagItemPrizeData& prize : {Prize("char_a", PrizeTypeEnum::Character, ItemRarity::COMMON, true),
                                        Prize("coach_2", PrizeTypeEnum::Card, ItemRarity::RARE, true)}) {
    SCOPED_TRACE(prize.ItemID());
    spawner_->SpawnCard(prize, std::nullopt, false);
    ASSERT_NE(spawner_->CurrentNewCard(), nullptr);
    // On the second round this also proves that the handle moved from char_a's reveal to
    // coach_2's.
    EXPECT_EQ(spawner_->CurrentNewCard()->CardData()->ItemID(), prize.ItemID());
    EXPECT_EQ(spawner_->CurrentNewCard()->GetGameObject().Parent(), presenter_);
    EXPECT_TRUE(spawner_->IsAnimating());
  }
}

// Follows one flight, which lasts a second, at three moments: before any frame, about halfway and
// just after landing.
TEST_F(CardSpawnerTest, AFlyingCardDissolvesFromTheBagToTheRevealPointThenShowsThePrize) {
  spawner_->SpawnCard(Prize("coach_1", PrizeTypeEnum::Card, ItemRarity::RARE, false, 1500), std::nullopt, false);
  CardAnimationTweener* card = spawner_->CurrentCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetTransform().Position(), Start());
  EXPECT_FLOAT_EQ(Dissolve(*card), 0.0f);
  EXPECT_TRUE(bench_.IsVisible("FlyingCardBall"));
  EXPECT_FALSE(bench_.IsVisible("FlyingCardContainer"));

  bench_.RunSeconds(0.5f);
  // Progress is read back from the card and not assumed to be exactly 0.5, so the position check
  // below does not suffer from frame rounding. At 0.5 the card should be midway between the two
  // points.
  const float t = Dissolve(*card);
  EXPECT_NEAR(t, 0.5f, 0.02f);
  const engine::Vector3 expected = engine::Vector3::Lerp(Start(), End(), t);
  EXPECT_NEAR(card->GetTransform().Position().y, expected.y, 0.01f);
  // The ball's texture moves in step with the dissolve, so both must hold the same number.
  EXPECT_FLOAT_EQ(card->cardToBallImage->GetMaterial()->GetVector(CardAnimationTweener::kBallTextureTransform).z, t);
  EXPECT_TRUE(SoundCalls().empty());

  // 0.5 + 0.55 gives 1.05 seconds, a little past the end of the one-second flight.
  bench_.RunSeconds(0.55f);
  EXPECT_FALSE(card->IsAnimating());
  EXPECT_EQ(card->GetTransform().Position(), End());
  EXPECT_FLOAT_EQ(Dissolve(*card), 1.0f);
  EXPECT_FALSE(bench_.IsVisible("FlyingCardBall"));
  EXPECT_TRUE(bench_.IsVisible("FlyingCardContainer"));
  // Item copies are written with "x" and grouped digits, so 1500 reads "x1,500"; strings and
  // currency take "+" in the table test below.
  EXPECT_EQ(bench_.TextOf("FlyingCardAmount"), "x1,500");
  EXPECT_EQ(bench_.TextOf("FlyingCardName"), "Name coach_1");
  EXPECT_EQ(bench_.TextOf("FlyingCardRarity"), "Rare");
  EXPECT_EQ(card->labelRarity->Color(), shared::UIExtensions::GetUIColor(ItemRarity::RARE));
  EXPECT_TRUE(bench_.IsVisible("FlyingCardRareEffect"));
  EXPECT_FALSE(bench_.IsVisible("FlyingCardCommonEffect"));
  EXPECT_TRUE(card->cardCell->GetGameObject().ActiveSelf());
  EXPECT_FALSE(card->consumableCardCell->GetGameObject().ActiveSelf());
  // The whole list is compared, so an extra sound or a changed order fails too.
  EXPECT_EQ(SoundCalls(), (std::vector<std::string>{"RevealCard/Rare", "Card_Opening", "Card_Reveal"}));
}

TEST_F(CardSpawnerTest, TheRevealSoundAndAmountFollowThePrize) {
  struct Case {
    BagItemPrizeData prize;
    bool forced;
    std::vector<std::string> atPlay, atReveal;
    std::string amount;
  };
  // Each row gives the sounds expected at Play, those at the reveal, and the amount text. New
  // prizes and the gold string already sound at Play. Forcing a new card puts a stop call ahead of
  // its unlock sounds, and a card of unknown rarity stays silent throughout.
  const std::vector<Case> cases = {
      {Prize("string_gold", PrizeTypeEnum::String, ItemRarity::EPIC, false, 3),
       false,
       {"String_VFX"},
       {"RevealCard/String", "Card_Opening", "Card_Reveal"},
       "+3"},
      {Prize("char_b", PrizeTypeEnum::Character, ItemRarity::RARE, true),
       false,
       {"New_Character_VFX"},
       {"UnlockCard/Character", "Card_Unlock"},
       "x1"},
      {Prize("coach_2", PrizeTypeEnum::Card, ItemRarity::RARE, true),
       false,
       {"New_Card_VFX"},
       {"UnlockCard/Rare", "Card_Unlock"},
       "x1"},
      {Prize("coach_2", PrizeTypeEnum::Card, ItemRarity::EPIC, true),
       true,
       {"New_Card_VFX"},
       {"Stop_New_Card_VFX", "UnlockCard/Epic", "Card_Unlock"},
       "x1"},
      {Prize("char_a", PrizeTypeEnum::Character, ItemRarity::COMMON),
       false,
       {},
       {"RevealCard/Character", "Card_Opening", "Card_Reveal"},
       "x1"},
      {Prize("", PrizeTypeEnum::Currency, ItemRarity::COMMON, false, 2500),
       false,
       {},
       {"RevealCard/Common", "Card_Opening", "Card_Reveal"},
       "+2,500"},
      {Prize("odd", PrizeTypeEnum::Card, ItemRarity::UNKNOWN), false, {}, {}, "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize.ItemID() + (c.forced ? " forced" : ""));
    CardAnimationTweener* card = Flying(c.prize);
    EXPECT_EQ(SoundCalls(), c.atPlay);
    // These prizes do not fly: they are at the end point from the first moment, with the ball
    // hidden.
    if (c.prize.IsNewCard() || c.prize.IsAnimatedString()) {
      EXPECT_EQ(card->GetTransform().Position(), End()) << "it waits at the reveal point";
      EXPECT_FALSE(card->cardToBallImage->GetGameObject().ActiveSelf());
    }
    bench_.ClearSounds();
    if (c.forced) card->ForceReveal();
    // A forced card must be done almost at once, while the others need their full second.
    bench_.RunSeconds(c.forced ? 0.02f : 1.05f);
    EXPECT_FALSE(card->IsAnimating());
    EXPECT_EQ(SoundCalls(), c.atReveal);
    EXPECT_EQ(card->cardReceivedAmount->GetText(), c.amount);
    // The rarity line belongs to cards such as coach_2; characters, currency and strings go
    // without it.
    EXPECT_EQ(card->labelRarity->GetGameObject().ActiveSelf(),
              !c.prize.IsCharacter() && !c.prize.IsCurrency() && !c.prize.IsString());
    // Removed so that no earlier card plays on into the next case.
    World().Destroy(&card->GetGameObject());
  }
}

TEST_F(CardSpawnerTest, ADismissedCardWaitsThenFadesOutAndCountsAsShowingUntilDestroyed) {
  spawner_->SpawnCard(Prize("coach_1", PrizeTypeEnum::Card), std::nullopt, false);
  // A weak handle lets the test see the card's destruction, as Get() then gives null; a raw
  // pointer would dangle.
  engine::Weak<CardAnimationTweener> card(spawner_->CurrentCard());
  bench_.RunSeconds(1.05f);
  spawner_->DismissCurrent();
  EXPECT_FALSE(bench_.IsVisible("FlyingCardCommonEffect"));
  // The delay is read from a default-built tweener, so the test follows a changed default. It
  // stops 0.02 seconds short, when the card must still be opaque.
  bench_.RunSeconds(CardAnimationTweener{}.dismissDelay - 0.02f);
  EXPECT_FLOAT_EQ(card->cardCanvasGroup->Alpha(), 1.0f) << "not before the delay";
  bench_.RunSeconds(0.15f);
  // 0.15 seconds later the fade has run for 0.13. At 3 units of alpha a second that leaves 1 -
  // 0.39 = 0.61, give or take the frame step.
  EXPECT_NEAR(card->cardCanvasGroup->Alpha(), 1.0f - 3.0f * 0.13f, 0.06f);
  EXPECT_FALSE(spawner_->NoCardShowing());
  // A full fade takes a third of a second; 0.13 + 0.25 = 0.38 is past it, so the card must be
  // gone.
  bench_.RunSeconds(0.25f);
  EXPECT_EQ(card.Get(), nullptr);
  EXPECT_TRUE(spawner_->NoCardShowing());
}

TEST_F(CardSpawnerTest, ACardWithoutPrizeDataLogsAndShowsNothing) {
  assets::testing::LogCapture log;
  CardAnimationTweener* card = Flying(Prize("x", PrizeTypeEnum::Card));
  // The second Play replaces a valid prize with none, so the container has to end up hidden even
  // after a good start.
  card->Play(Start(), End(), std::nullopt);
  card->Dismiss();
  bench_.RunFrames(1);
  // One event for both Plays, the Dismiss and the frame together: dismissing a card without data
  // must not log again.
  ASSERT_EQ(log.Events().size(), 1u);
  EXPECT_EQ(log.Events()[0].message_template, "Card Data is NULL!");
  EXPECT_FALSE(card->bagCardContainer->ActiveSelf());
  EXPECT_FALSE(card->IsAnimating());
}

// One gem and two gems sit on either side of the switch between the gem images; coins have a
// single image.
TEST_F(CardSpawnerTest, CoinAndGemCardsTakeTheirArtAndName) {
  const std::vector<std::tuple<int32_t, bool, std::optional<engine::Sprite>, std::string>> cases = {
      {1, false, spawner_->singleDiamondCardImage, "Gems"},
      {2, false, spawner_->diamondsCardImage, "Gems"},
      {700, true, spawner_->goldCardImage, "Coins"},
  };
  for (const auto& [quantity, coins, art, name] : cases) {
    SCOPED_TRACE(quantity);
    coins ? spawner_->SpawnCoinCard(quantity, std::nullopt, true)
          : spawner_->SpawnGemCard(quantity, std::nullopt, true);
    // The handle already points at the newest card, though the one from the round before may still
    // be fading.
    const BagItemPrizeData& prize = *spawner_->CurrentCard()->CardData();
    EXPECT_EQ(prize.Sprite()->AssetOrDefault(), art);
    EXPECT_EQ(prize.Name(), name);
    EXPECT_EQ(prize.Quantity(), quantity);
    EXPECT_EQ(prize.PrizeType(), PrizeTypeEnum::Currency);
    EXPECT_EQ(prize.ColorRarity(), engine::Color::Black());
  }
}

TEST_F(CardSpawnerTest, TheCounterTheLeagueLineAndTheCentredRevealPoint) {
  spawner_->SetRemainingCards(3);
  EXPECT_TRUE(bench_.IsVisible("CardSpawnerCountLabel"));
  EXPECT_EQ(bench_.TextOf("CardSpawnerCountLabel"), "3");
  spawner_->SetRemainingCards(0);
  // Checks the panel's own flag, since a count of zero must switch off the panel and not merely
  // blank its label.
  EXPECT_FALSE(spawner_->_panelCardCount->ActiveSelf());
  spawner_->SetupLeaguePerk("+10% coins");
  EXPECT_EQ(bench_.TextOf("CardSpawnerLeaguePerkLabel"), "+10% coins");
  EXPECT_TRUE(spawner_->_panelLeaguePerk->ActiveSelf());
  spawner_->HideLeaguePerk();
  EXPECT_FALSE(spawner_->_panelLeaguePerk->ActiveSelf());
  spawner_->CentralizeEndPoints();
  EXPECT_EQ(spawner_->endPosition->AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(spawner_->endPosition->AnchorMax(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(spawner_->endPosition->OffsetMax(), CardSpawner::kCentredEndOffsetMax);
}

TEST_F(CardSpawnerTest, ACanvasGroupFadesInOnEveryEnabling) {
  engine::GameObject* panel = ui::CreateUiObject(World(), "Fading", canvas_);
  auto* group = panel->AddComponent<ui::CanvasGroup>();
  // Switched off before the tweener is added, so its first enabling comes inside the loop, once
  // canvasGroup is set.
  panel->SetActive(false);
  auto* fade = panel->AddComponent<CanvasAlphaTweener>();
  fade->canvasGroup = group;
  // The second round shows that the fade starts over from 0.5 and does not stay at the 1.0 the
  // first one reached.
  for (int enabling = 0; enabling < 2; ++enabling) {
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    bench_.RunSeconds(0.5f);
    // Halfway through, only a range is checked, because the exact alpha depends on the easing
    // curve.
    EXPECT_GT(group->Alpha(), 0.6f);  // the library's default ease
    EXPECT_LT(group->Alpha(), 0.95f);
    // 0.5 + 0.6 gives 1.1 seconds, by which time the fade must have finished.
    bench_.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    panel->SetActive(false);
  }
}

}  // namespace
}  // namespace economy
