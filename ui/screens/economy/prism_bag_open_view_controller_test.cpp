// The prism bag over the fixture login on the screen bench: the rows the
// option count uses, the tap sequence from the show to the summary with its
// sounds, selection and undo, a refused confirmation and choosing again,
// and what the scene holds back while presented.

#include "ui/screens/economy/prism_bag_open_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/economy/popup_test_support.h"

namespace economy {
namespace {

using metagame::PlayerMaxedCardTradeOption;
using Type = PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOptionType;
using ::testing::ElementsAre;

// One option of each known kind. The first field is the id that the confirm callback reports, so
// the tests compare against it.
const PlayerMaxedCardTradeOption kItem{"o_item", "coach_2", 4, Type::TradeOptionItem};
// Currency carries no item id, as Setup builds no prize record for it.
const PlayerMaxedCardTradeOption kCoins{"o_coins", "", 900, Type::TradeOptionSoftCurrency};
const PlayerMaxedCardTradeOption kGems{"o_gems", "", 20, Type::TradeOptionHardCurrency};

class PrismBagTest : public ::testing::Test {
 protected:
  PrismBagTest() {
    backend.Login().LoadAll();
    // Setup looks the scene's template up by this bag type; without the entry it would return
    // before creating a view.
    auto look = std::make_shared<assets::BagAssets>();
    look->bagType = PrismBagOpenViewController::kPrismBagType;
    look->bagTimelineTemplate = kPrismBagOpenViewBuilder;
    bagAssets.bagAssets.push_back(look);
  }
  // Sets the scene up without presenting it, so a test can inspect the view first. The ids the
  // player confirms collect in chosen, in order.
  std::shared_ptr<PrismBagOpenViewController> Open(const std::vector<PlayerMaxedCardTradeOption>& options,
                                                   const std::string& traded = "char_a") {
    const metagame::CacheCollection& caches = backend.Caches();
    auto scene = std::make_shared<PrismBagOpenViewController>(
        rig.bench.World(),
        PrismBagOpenServices{*backend.Configs().ItemsConfig(), *caches.InventoryCache, *caches.PlayerCache, art,
                             attributes, bagAssets, banners, texts, rig.bench.AudioPlayer()});
    scene->Setup(traded, 2, options, [this](const std::string& id) { chosen.push_back(id); });
    return scene;
  }
  // A tap beside the cards: the full-screen button.
  void Tap() {
    for (auto* view : rig.bench.World().FindObjectsOfType<PrismBagOpenView>(false)) view->fullScreenButton->Press();
  }
  bool Shown(const char* name) { return rig.bench.IsVisible(name); }
  // Reading also clears, so a bare call throws away the sounds made so far and the next one
  // returns what came after.
  std::vector<std::string> Sounds() {
    std::vector<std::string> sounds = rig.bench.Sounds();
    rig.bench.ClearSounds();
    return sounds;
  }

  testing_support::FakeBackend backend;
  testing::PopupRig rig;
  std::shared_ptr<testing::PopupRig::Host> host = rig.NewHost();
  testing_screens::FakeItemAssetsFactory art{rig.bench.World()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  // Holds references to the members above it, which therefore have to be declared first: members
  // are built in declaration order and destroyed in reverse.
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  assets::BagAssetsFactory bagAssets;
  testing_main_hub::RecordingNotificationBannerHandler banners;
  testing_support::ArgumentLocalization texts;
  std::vector<std::string> chosen;
};

// Slots are checked after the reveal, since Setup leaves all of them inactive.
TEST_F(PrismBagTest, TheOptionCountChoosesTheRowsAndTheSlots) {
  struct Case {
    std::vector<PlayerMaxedCardTradeOption> options;
    bool oneRow, twoRow;
    std::vector<bool> slots;
  };
  const std::vector<Case> cases = {
      {{kItem}, true, false, {true, false, false}},
      {{kItem, kCoins}, false, true, {false, true, true}},
      {{kItem, kCoins, kGems}, true, true, {true, true, true}},
  };
  for (const Case& c : cases) {
    auto scene = Open(c.options);
    host->PresentViewController(scene);
    Tap();  // open, the show cut short
    Tap();  // reveal at once
    EXPECT_EQ(Shown("PrismBagOneCardRow"), c.oneRow) << c.options.size();
    EXPECT_EQ(Shown("PrismBagTwoCardsRow"), c.twoRow) << c.options.size();
    const PrismBagOpenView& view = *scene->TView();
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(view.cardViewList[i]->GetGameObject().ActiveSelf(), c.slots[i]) << c.options.size() << " slot " << i;
    }
    // Each case takes its scene down and runs a frame before the next one opens, because Tap
    // presses the button of every view it finds.
    host->DismissViewController(scene);
    scene->Destroy();
    rig.bench.RunFrames(1);
  }
}

// The shipped trail takes the traded card's rarity: its gradient over the particles' lifetime, its colour as tint.
TEST_F(PrismBagTest, TheTrailParticlesTakeTheTradedCardsRarityColours) {
  struct Case {
    const char* traded;  // common, rare and epic in the fixture
    // Pointers to members let each case compare with the view's own template colours instead of
    // repeating their values.
    engine::Gradient PrismBagOpenView::*gradient;
    engine::Color PrismBagOpenView::*tint;
  };
  for (const Case& c : {Case{"char_a", &PrismBagOpenView::commonGradient, &PrismBagOpenView::commonColor},
                        Case{"char_b", &PrismBagOpenView::rareGradient, &PrismBagOpenView::rareColor},
                        Case{"string_gold", &PrismBagOpenView::epicGradient, &PrismBagOpenView::epicColor}}) {
    auto scene = Open({kItem}, c.traded);
    host->PresentViewController(scene);
    const PrismBagOpenView& view = *scene->TView();
    const engine::Gradient& gradient = view.*c.gradient;
    ASSERT_EQ(view.gradientTrailParticles.size(), 1u);
    ui::ParticleSystem& trail = *view.gradientTrailParticles[0].Get();
    EXPECT_EQ(trail.ColorOverLifetime().Evaluate(0.0f), gradient.Evaluate(0.0f)) << c.traded;
    EXPECT_EQ(trail.ColorOverLifetime().Evaluate(1.0f), gradient.Evaluate(1.0f)) << c.traded;
    // Without this, a gradient left white at both ends would match itself and prove nothing.
    EXPECT_NE(trail.ColorOverLifetime().Evaluate(1.0f), engine::Color::White()) << "not the default";
    ASSERT_NE(view.particleMaterial, nullptr);
    EXPECT_EQ(view.particleMaterial->GetColor("_Tint"), view.*c.tint) << c.traded;

    // A particle half-way through its life has the gradient's colour there.
    trail.SetStartLifetime(1.0f);
    // Two particles a second means one every 0.5 s. After two frames of 0.5 s, the first has lived
    // half of its 1 s lifetime, which is why the expected colour is the gradient at 0.5.
    trail.SetEmissionRate(2.0f);
    trail.Play();
    rig.bench.World().RunFrame(0.5f);
    rig.bench.World().RunFrame(0.5f);
    std::vector<ui::Particle> particles(4);
    ASSERT_GE(trail.GetParticles(particles), 1);
    EXPECT_EQ(particles[0].color, gradient.Evaluate(0.5f)) << c.traded;
    host->DismissViewController(scene);
    scene->Destroy();
    rig.bench.RunFrames(1);
  }
}

TEST_F(PrismBagTest, ATapDuringTheShowOpensAtOnceAndOneDuringTheOpeningRevealsTheOptions) {
  auto scene = Open({kItem, kCoins, kGems});
  host->PresentViewController(scene);
  EXPECT_TRUE(Shown("PrismBag"));
  // Discards the sounds of the show.
  Sounds();
  // Capturing starts after the scene is up, so the single event expected below comes from the tap.
  assets::testing::LogCapture capture;
  Tap();
  // The warning is logged only in the branch that cuts the show short, so it proves that the show
  // was still playing when the tap came.
  ASSERT_EQ(capture.Events().size(), 1u);
  EXPECT_EQ(capture.Events()[0].message_template, "IsPlaying");
  EXPECT_FALSE(Shown("PrismBagTapIndicator"));
  EXPECT_FALSE(Shown("PrismBagChoose"));
  Tap();
  EXPECT_TRUE(Shown("PrismBagChoose"));
  EXPECT_TRUE(Shown("PrismOption0"));
  // Runs on after the skip, giving a late second reveal the chance to disturb the state checked
  // below.
  rig.bench.RunSeconds(3.0f);  // the open timeline's own end reveals nothing twice
  EXPECT_EQ(scene->TView()->SelectedCard(), -1);
  const PrismBagOpenView& view = *scene->TView();
  ASSERT_EQ(view.CardsList().size(), 3u);
  // With three options the offset is 0, so slot and option indexes agree.
  EXPECT_EQ(view.cardViewList[0]->CardOption()->cardTradeOption.Id(), "o_item");
  EXPECT_TRUE(view.cardViewList[0]->cardView->GetGameObject().ActiveSelf()) << "the item as a card";
  EXPECT_TRUE(view.cardViewList[1]->consumableView->GetGameObject().ActiveSelf()) << "coins as a consumable";
  // Gems glow common on the card, although the summary sounds them as epic.
  EXPECT_TRUE(view.cardViewList[2]->EpicFx->ActiveSelf() == false);
}

TEST_F(PrismBagTest, SelectingDarkensTheOthersTappingBesideUndoesAndARefusalLetsThePlayerChooseAgain) {
  auto scene = Open({kItem, kCoins, kGems});
  host->PresentViewController(scene);
  Tap();
  Tap();
  // Selecting option 1 shows its confirm button and darkens the others, but not itself.
  rig.bench.Tap("PrismOption1Card");
  EXPECT_EQ(scene->TView()->SelectedCard(), 1);
  EXPECT_TRUE(Shown("PrismOption1Confirm"));
  EXPECT_TRUE(Shown("PrismOption0Dark"));
  EXPECT_FALSE(Shown("PrismOption1Dark"));
  Tap();  // beside the cards
  EXPECT_EQ(scene->TView()->SelectedCard(), -1);
  EXPECT_FALSE(Shown("PrismOption0Dark"));
  EXPECT_FALSE(Shown("PrismOption1Confirm"));

  rig.bench.Tap("PrismOption2Card");
  rig.bench.Tap("PrismOption2Confirm");
  // The callback receives the trade option's id, not its index.
  EXPECT_THAT(chosen, ElementsAre("o_gems"));
  EXPECT_TRUE(Shown("PrismBagLoading"));
  Tap();  // waiting: taps do nothing
  // The selection survives the tap because confirming cleared the tap step.
  EXPECT_EQ(scene->TView()->SelectedCard(), 2);

  scene->OnConfirmationFail("ZET-500");
  EXPECT_FALSE(Shown("PrismBagLoading"));
  // The test localization writes the key with its arguments in brackets, so this checks both the
  // key and the code passed in.
  EXPECT_EQ(rig.bench.TextOf("PrismBagErrorText"), "generic_error(ZET-500)");
  EXPECT_EQ(scene->TView()->errorMessageCanvas->Alpha(), 1.0f);
  // 2 s falls inside the 2.5 s hold. The further 2.5 s bring the total to 4.5 s, past the end of
  // the fade at 4 s.
  rig.bench.RunSeconds(2.0f);
  EXPECT_EQ(scene->TView()->errorMessageCanvas->Alpha(), 1.0f) << "held 2.5 s";
  rig.bench.RunSeconds(2.5f);
  EXPECT_EQ(scene->TView()->errorMessageCanvas->Alpha(), 0.0f) << "faded over 1.5 s";
  // The refusal kept option 2 selected, and this tap is what clears it.
  Tap();
  EXPECT_EQ(scene->TView()->SelectedCard(), -1);

  rig.bench.Tap("PrismOption0Card");
  rig.bench.Tap("PrismOption0Confirm");
  // The second id shows that the callback is still in place after a refusal and that a new choice
  // goes through the same path.
  EXPECT_THAT(chosen, ElementsAre("o_gems", "o_item"));
}

TEST_F(PrismBagTest, TheSummaryShowsTheChoiceSoundsItsRarityAndItsTapEndsTheScene) {
  auto scene = Open({kItem, kCoins, kGems});
  host->PresentViewController(scene);
  // The click behaviour installed by Present should be in force while the scene is up.
  EXPECT_FALSE(std::dynamic_pointer_cast<main_hub::NullNotificationClickBehaviour>(banners.Current()) == nullptr);
  Tap();
  Tap();
  rig.bench.Tap("PrismOption2Card");
  rig.bench.Tap("PrismOption2Confirm");
  // Drops the show and opening sounds, so the reveal sound found below must come from the summary.
  Sounds();
  // The test stands in for the caller here: the scene waits for this answer before it shows the
  // summary.
  scene->OnConfirmationSuccess();
  EXPECT_TRUE(Shown("PrismBagSummary"));
  EXPECT_FALSE(Shown("PrismBagTwoCardsRow"));
  EXPECT_TRUE(scene->TView()->bagAnimator->GetBool("IsEmpty"));
  EXPECT_EQ(scene->TView()->summaryCardView->CardOption()->cardTradeOption.Id(), "o_gems");
  EXPECT_THAT(Sounds(), ::testing::Contains(::testing::HasSubstr("Reveal")));
  // This tap runs the finish action, which dismisses the scene through the controller.
  Tap();
  EXPECT_FALSE(host->Presenting());
  // Gives the destruction a frame to complete before the view is checked.
  rig.bench.RunFrames(1);
  EXPECT_EQ(scene->TView(), nullptr) << "destroyed";
  EXPECT_EQ(banners.Current(), banners.Original()) << "banners given back";
}

TEST_F(PrismBagTest, AnOptionOfNoKnownKindIsLeftOutAndLogged) {
  // Has to exist before Open, because the option is rejected and logged during Setup.
  assets::testing::LogCapture capture;
  // The cast gives a value outside the three kinds and so reaches the default case. Placing it in
  // the middle shows that the options after it are still taken.
  auto scene = Open({kItem, PlayerMaxedCardTradeOption("o_odd", "", 1, static_cast<Type>(7)), kGems});
  EXPECT_EQ(scene->TView()->CardsList().size(), 2u);
  // Exactly one event also means that Setup found its template and view, since failing to would
  // log another error.
  EXPECT_EQ(capture.Events().size(), 1u);
}

}  // namespace
}  // namespace economy
