/*
 * Drives the tour carousel, its cards and the enclosing view on a test world, with frames and
 * seconds advanced by hand. The fixture registers a card template built in code, hangs a carousel
 * on its own canvas and records what the callbacks report. A test normally calls Setup, which
 * hands over the cards and reloads the list, then runs a frame so that the initial jump takes
 * effect before anything is read. Card indexes count from 0 while the default tours count from 1,
 * so index 2 reports as tour 3. The last test stands apart and checks the font sync on a world of
 * its own.
 */
#include "ui/screens/main_hub/tour_selection_view_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/item_test_support.h"
#include "platform/engine/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/main_hub/tour_card_view.h"
#include "ui/screens/main_hub/tour_selection_view.h"

namespace main_hub {
namespace {

using State = TourCardView::UnlockAnimationState;

// The numbers scale with the tour so that a label can be traced to its source: tour 2 has a prize
// of 1500 * 2, shown as "3,000". The 6 and 4 come back as "+6" and "-4", and the 0 before
// `practice` is the level cap, which the cap tag test sets through its own helper.
metagame::TourConfig Tour(int number, int winLimit = 30, bool practice = false) {
  return metagame::TourConfig("Tour" + std::to_string(number), "tour", number, 1500 * number, 250 * number,
                              100 * number, 6, 4, winLimit, 3, 0, practice);
}

// A card on the template's objects, each named after its field.
void BuildCard(engine::GameObject& root, const ui::MaterialPtr& grayscale) {
  // The width of 882 is the step between cards, so card n is centred at scroll position n * 882.
  // The margins, snap targets and scale distance in the tests all rest on it.
  root.AddComponent<ui::RectTransform>()->SetSizeDelta({882, 1200});
  auto* card = root.AddComponent<TourCardView>();
  card->_canvasGroupCard = root.AddComponent<ui::CanvasGroup>();
  engine::World& world = root.GetWorld();
  // Without a parent the object goes directly under the card root. Panels such as the stats are
  // therefore created first and then passed as the parent of their own labels.
  const auto object = [&](const char* name, engine::GameObject* parent = nullptr) {
    return ui::CreateUiObject(world, name, parent ? parent : &root);
  };
  const auto text = [&](const char* name, engine::GameObject* parent = nullptr) {
    return object(name, parent)->AddComponent<ui::Text>();
  };
  const auto image = [&](const char* name, engine::GameObject* parent = nullptr) {
    return object(name, parent)->AddComponent<ui::Image>();
  };
  card->_imgTourBg = image("TourBg");
  card->_imgTourBadge = image("TourBadge");
  card->_lblTour = text("Title");
  card->_capTag = object("CapTag");
  card->_capText = text("CapText", card->_capTag.Get());
  card->_statsButton = object("StatsButton");
  card->_pnStats = object("Stats");
  engine::GameObject* stats = card->_pnStats.Get();
  card->_lblWin = text("Win", stats);
  card->_lblWinValue = text("WinValue", stats);
  card->_imgTrophies = image("TrophyFill", stats);
  card->_objTrophies = object("TrophyIcon", stats);
  card->_objTrophiesMax = object("TrophyMax", stats);
  card->_lblTrophies = text("Trophies", stats);
  card->_lblLose = text("Lose", stats);
  card->_lblLoseValue = text("LoseValue", stats);
  card->_pnStatsPractice = object("Practice");
  card->_lblStatsPracticeScore = text("PracticeScore", card->_pnStatsPractice.Get());
  card->_pnLocked = object("Locked");
  engine::GameObject* locked = card->_pnLocked.Get();
  // This field holds the game object and not the image component, because the tests ask it whether
  // the lock is active.
  card->_imgLock = &image("Lock", locked)->GetGameObject();
  card->_lbLockedTrophies = text("LockedTrophies", locked);
  card->_lbUnlocksAt = object("UnlocksAt", locked);
  card->_pnRelocked = object("Relocked");
  card->_lbRelockedTrophies = text("RelockedTrophies", card->_pnRelocked.Get());
  card->_pnRelockedStats = object("RelockedStats");
  engine::GameObject* relocked = card->_pnRelockedStats.Get();
  card->_lblRelockedWin = text("RelockedWin", relocked);
  card->_lblRelockedWinValue = text("RelockedWinValue", relocked);
  card->_imgRelockedTrophies = image("RelockedTrophyFill", relocked);
  card->_objRelockedTrophies = object("RelockedTrophyIcon", relocked);
  card->_objRelockedTrophiesMax = object("RelockedTrophyMax", relocked);
  card->_lblRelockedTrophies = text("RelockedTrophies", relocked);
  card->_lblRelockedLose = text("RelockedLose", relocked);
  card->_lblRelockedLoseValue = text("RelockedLoseValue", relocked);
  card->_pnPrize = object("Prize");
  card->_lblPrize = text("PrizeLabel", card->_pnPrize.Get());
  card->_lblPrizeValue = text("PrizeValue", card->_pnPrize.Get());
  card->_lblEntryFree = text("EntryFee");
  card->_btPlay = object("Play");
  card->_btPlayPractice = object("PlayPractice");
  card->_freeEntryEnabled = object("FreeEntryOn");
  card->_freeEntryDisabled = object("FreeEntryOff");
  card->_unlockStart = object("UnlockStart");
  card->_unlockEnd = object("UnlockEnd");
  card->_btTourPreview = object("Preview");
  card->_matGrayscale = grayscale;
}

// The carousel on a 1280-wide area of its own canvas, the card template
// "TestTourCard", the bench's sounds and a free-entry state to answer.
class TourCarouselTest : public ::testing::Test {
 protected:
  // The template is registered before any list reload can ask for it by name. The builder lambda
  // keeps `this`, so cards built later still read the fixture's grayscale material.
  TourCarouselTest() {
    engine::World& world = bench_.World();
    world.RegisterTemplate("TestTourCard", [this](engine::GameObject& root) { BuildCard(root, grayscale_); });
    canvas_ = ui::CreateUiObject(world, "TestCanvas");
    canvas_->AddComponent<ui::Canvas>();
    canvas_->AddComponent<ui::GraphicRaycaster>();
    engine::GameObject* area = world.Instantiate(
        [this](engine::GameObject& root) {
          root.AddComponent<ui::RectTransform>()->SetSizeDelta({1280, 1400});
          auto* group = root.AddComponent<ui::CanvasGroup>();
          root.AddComponent<ui::Image>();  // catches the drags
          engine::GameObject* content = ui::CreateUiObject(root.GetWorld(), "Content", &root);
          auto* scroll = root.AddComponent<ui::ScrollRect>();
          scroll->SetContent(ui::RectTransform::Of(*content));
          scroll->SetVertical(false);
          // With unrestricted movement the scroll rect does not hold its content inside the ends,
          // so the hard stops in the fling test have to come from the carousel.
          scroll->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
          auto* list = root.AddComponent<ui::RecyclingList>();
          auto* carousel = root.AddComponent<TourSelectionViewScroll>();
          carousel->_canvasGroup = group;
          carousel->_scrollRect = ui::RectTransform::Of(root);
          carousel->_scroller = scroll;
          carousel->list = list;
          carousel->cardTemplate = "TestTourCard";
          // The distance equals one card width, so a direct neighbour of the centred card has the
          // whole offset taken off: scale 1.0 in the centre and 1.0 - 0.2 = 0.8 one card away.
          carousel->_scaleDistance = 882.0f;
          carousel->_scaleOffset = 0.2f;
        },
        "Carousel", canvas_);
    carousel_ = area->GetComponent<TourSelectionViewScroll>();
    list_ = area->GetComponent<ui::RecyclingList>();
    scroll_ = area->GetComponent<ui::ScrollRect>();
    // The state is read from the member at each call, so a test picks the badge simply by setting
    // freeState_ before its Setup.
    carousel_->GetFreeButtonState = [this] { return freeState_; };
  }

  // Tours 1 to 4, the last two locked; the player has 12 trophies in each.
  static std::vector<TourCardData> Cards() {
    std::vector<TourCardData> cards;
    // With i > 2 as the locked flag, indexes 0 and 1 are open and indexes 2 and 3 are locked. The
    // requirement is 100 * i, so tour 4 asks for 400.
    for (int i = 1; i <= 4; ++i) cards.emplace_back(Tour(i), i > 2, false, 0, 100 * i, 12);
    return cards;
  }

  // Hands the carousel its cards and recording callbacks, then reloads the list so that cells are
  // built from the new data. It can be called again within a test, and the recorded focus and
  // previews are not cleared here; tests that compare them exactly clear them first where needed.
  void Setup(int initial, std::vector<TourCardData> cards = Cards(), std::optional<gameplay_data::Deck> deck = {}) {
    TourSelectionViewScroll::Callbacks callbacks;
    callbacks.onCardInFocus = [this](const metagame::TourConfig& tour) { focus_.push_back(tour.TourNumber()); };
    callbacks.onShowPreview = [this](const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock,
                                     float seconds) {
      previews_.push_back({tour.TourNumber(), isUnlock, seconds});
      skip_ = std::move(skip);
      // Calling the stored function inside the callback covers a preview that ends before the call
      // that started it has returned.
      if (endPreviewAtOnce_) skip_();
    };
    // The closing 500 is the entry fee, which the looks test finds again in
    // "TOUR_ENTRY_FEE_LABEL(500)".
    carousel_->Setup(initial, std::move(deck), std::move(cards), nullptr, nullptr, callbacks,
                     {&texts_, &highscore_, bench_.AudioPlayer()}, 500);
    list_->ReloadData();
  }

  // Takes a card index, not a tour number. The cell has to be built at that moment, which holds
  // for the centred card and its direct neighbours: a 1280-wide area leaves 199 units on each side
  // of an 882-wide card.
  TourCardView& CardAt(int index) {
    auto* card = dynamic_cast<TourCardView*>(list_->CellAtIndex(index));
    EXPECT_NE(card, nullptr) << "no card " << index;
    return *card;
  }

  // One call of a preview callback. `isUnlock` separates the unlock sequence from a tap by the
  // player, and `seconds` is the length asked for.
  struct Preview {
    int tour;
    bool isUnlock;
    float seconds;
  };

  // The bench comes first because prefs_ refers into its world and highscore_ is built on prefs_.
  // Members are initialised in declaration order and destroyed in reverse, so this order must
  // stay.
  testing_screens::ScreenBench bench_;
  ui::MaterialPtr grayscale_ = std::make_shared<ui::Material>("Grayscale");
  testing_support::ArgumentLocalization texts_;
  engine::Preferences& prefs_ = bench_.World().GetPreferences();
  metagame::PlayerHighscore highscore_{prefs_};
  engine::GameObject* canvas_ = nullptr;
  TourSelectionViewScroll* carousel_ = nullptr;
  ui::RecyclingList* list_ = nullptr;
  ui::ScrollRect* scroll_ = nullptr;
  FreeButtonState freeState_ = FreeButtonState::AllHidden;
  // Holds tour numbers in the order reported, so a jump to index 2 appears here as 3.
  std::vector<int> focus_;
  std::vector<Preview> previews_;
  // The function that ends the latest preview, kept so that a test can choose when the preview is
  // over.
  std::function<void()> skip_;
  bool endPreviewAtOnce_ = false;
};

// The margin is half the difference between area and card, taken as a positive whole number: (1280
// - 882) / 2 = 199, and for the narrower area (882 - 600) / 2 = 141. At 1001 the half is 59.5 and
// the fraction is dropped, giving 59.
TEST_F(TourCarouselTest, MarginsCentreTheEndCardsForEveryAreaWidth) {
  Setup(0);
  for (const auto& [width, margin] : {std::pair{1280.0f, 199.0f}, {882.0f, 0.0f}, {600.0f, 141.0f}, {1001.0f, 59.0f}}) {
    ui::RectTransform::Of(carousel_->GetGameObject())->SetSizeDelta({width, 1400});
    // The new width is picked up during a frame, so the paddings are read only after one has run.
    bench_.RunFrames(1);
    EXPECT_EQ(list_->PaddingBefore(), margin) << width;
    EXPECT_EQ(list_->PaddingAfter(), margin) << width;
  }
}

TEST_F(TourCarouselTest, FirstFrameCentresTheInitialCardAndReportsIt) {
  Setup(2);
  bench_.RunFrames(1);
  EXPECT_EQ(carousel_->CardSelected, 2);
  EXPECT_EQ(focus_, std::vector<int>{3});
  EXPECT_FLOAT_EQ(list_->ScrollPosition(), 2 * 882.0f);
  EXPECT_FLOAT_EQ(carousel_->CardPositionGet(2), 2 * 882.0f);
  bench_.RunFrames(1);
  // Scale and fade by the distance from the centre: a neighbour a card away
  // is at the full distance; a locked card fades from its own 0.8.
  EXPECT_FLOAT_EQ(CardAt(2).GetTransform().LocalScale().x, 0.8f + 0.2f * 1.0f);
  EXPECT_FLOAT_EQ(CardAt(2)._canvasGroupCard.Get()->Alpha(), 0.8f);
  EXPECT_FLOAT_EQ(CardAt(1).GetTransform().LocalScale().x, 0.8f);
  // An unlocked card fades to 0.7 at the full distance, which is lower than the 0.8 of the locked
  // card in the centre.
  EXPECT_FLOAT_EQ(CardAt(1)._canvasGroupCard.Get()->Alpha(), 0.7f);
  EXPECT_FLOAT_EQ(carousel_->CardScaleCalculate(1), 0.8f);
}

TEST_F(TourCarouselTest, FlingsPastEitherEndStopHardAndReportTheEndCard) {
  Setup(1);
  bench_.RunFrames(1);
  // The content moves opposite to the scroll position. An x of 300 lies before the first card and
  // stops at 0, while -5000 lies past the last of four cards and stops at -3 * 882 = -2646.
  for (const auto& [x, stop, tour] : {std::tuple{300.0f, 0.0f, 1}, {-5000.0f, -3 * 882.0f, 4}}) {
    focus_.clear();
    scroll_->Content()->SetAnchoredPosition({x, 0});
    scroll_->SetVelocity({x > 0 ? 4000.0f : -4000.0f, 0});
    bench_.RunFrames(1);
    EXPECT_FLOAT_EQ(scroll_->Content()->AnchoredPosition().x, stop) << x;
    EXPECT_EQ(scroll_->Velocity().x, 0.0f) << x;
    EXPECT_EQ(carousel_->CardSelected, tour - 1) << x;
    ASSERT_FALSE(focus_.empty()) << x;
    // Only the first report is compared, so the end card must be the first one named after the
    // fling, whatever follows.
    EXPECT_EQ(focus_.front(), tour) << x;
  }
}

TEST_F(TourCarouselTest, TheSweepRunsLastToFirstInThreeSecondsWithInputOff) {
  int completed = 0;
  // The sweep is requested before Setup, since input is already expected to be off when Setup
  // returns.
  carousel_->InitialJumpSetAnimated([&] { ++completed; });
  Setup(2);
  const ui::CanvasGroup& group = *carousel_->_canvasGroup.Get();
  EXPECT_FALSE(group.Interactable());
  bench_.RunFrames(1);
  EXPECT_NEAR(list_->ScrollPosition(), 3 * 882.0f, 1.0f) << "starts at the last card";
  bench_.RunSeconds(1.5f);
  // Three card steps in three seconds make 882 units a second, so halfway the position is near
  // 1323. The tolerance of 30 units is about 0.034 seconds of travel.
  EXPECT_NEAR(list_->ScrollPosition(), 1.5f * 882.0f, 30.0f) << "linear";
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(group.Interactable());
  bench_.RunSeconds(1.6f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(group.Interactable());
  EXPECT_EQ(carousel_->CardSelected, 0);
  // The cards passed on the way are not reported, only the one where the sweep ends. That is the
  // first card, although Setup asked for index 2.
  EXPECT_EQ(focus_, std::vector<int>{1});
  // The request is used up by one sweep. This Setup runs longer than a sweep would take, so a
  // second one would show in the completion count.
  Setup(2);
  bench_.RunSeconds(3.5f);
  EXPECT_EQ(completed, 1) << "the next set-up jumps at once";
  EXPECT_EQ(carousel_->CardSelected, 2);
}

TEST_F(TourCarouselTest, ADragSnapsOnlyWhenItEnds) {
  Setup(0);
  bench_.RunFrames(1);
  focus_.clear();
  ui::PointerEventData data;
  carousel_->OnBeginDrag(data);
  EXPECT_FALSE(list_->Snapping());
  carousel_->OnPointerUp();
  EXPECT_FALSE(list_->Snapping()) << "a release during a drag does not snap";
  // 900 is 18 units past card 1 at 882, so the snap has a short way to go and a clear target, and
  // tour 2 is reported once.
  list_->SetScrollPosition(900.0f);
  carousel_->OnEndDrag(data);
  EXPECT_TRUE(list_->Snapping());
  bench_.RunSeconds(0.5f);
  EXPECT_EQ(carousel_->CardSelected, 1);
  EXPECT_EQ(focus_, std::vector<int>{2});
  EXPECT_NEAR(list_->ScrollPosition(), 882.0f, 0.5f);

  // An injected swipe to the left ends on a later card.
  focus_.clear();
  // From 882 a swipe of 700 ends around 1582, beyond the midpoint of 1323 between cards 1 and 2.
  // Momentum may carry it further, so the checks accept a later card as long as the list rests
  // exactly on it.
  bench_.Driver().Drag(carousel_->GetGameObject(), {-700, 0}, 6);
  bench_.RunSeconds(3.0f);
  ASSERT_FALSE(focus_.empty());
  EXPECT_GT(carousel_->CardSelected, 1);
  EXPECT_NEAR(list_->ScrollPosition(), 882.0f * static_cast<float>(carousel_->CardSelected), 0.5f);
}

TEST_F(TourCarouselTest, AFocusLossEndsACutOffTouchInASnap) {
  Setup(0);
  bench_.RunFrames(1);
  // Stands for a touch that was holding the list and never got its release: nothing is snapping
  // and the list rests between cards. 1800 is nearest to card 2 at 1764, hence tour 3.
  list_->SetSnapping(false);
  list_->SetScrollPosition(1800.0f);
  focus_.clear();
  bench_.World().SetApplicationFocus(false);
  bench_.RunSeconds(0.5f);
  EXPECT_EQ(focus_, std::vector<int>{3});
}

TEST_F(TourCarouselTest, TheUnlockSequenceWaitsForItsCardInFocusAndRunsToUnlocked) {
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "the preview ends at once" : "the preview runs");
    endPreviewAtOnce_ = atOnce;
    previews_.clear();
    // Set before Setup, the pending index wins over the initial index of 0, so card 2 is already
    // in focus when its cell is built and the sequence can begin in the first frame.
    carousel_->SetUnlockTour(2);
    EXPECT_EQ(carousel_->PendingUnlockTour(), 2);
    Setup(0);  // builds the cells: card 2 is in focus
    // Drops the sounds made so far, so that the list compared at the end holds this pass alone.
    bench_.ClearSounds();
    bench_.RunFrames(1);
    TourCardView& card = CardAt(2);
    EXPECT_EQ(carousel_->PendingUnlockTour(), -1);
    EXPECT_TRUE(carousel_->AnimatingTourUnlock);
    EXPECT_FALSE(scroll_->Enabled());
    EXPECT_EQ(card.GetUnlockAnimationState(), State::Unlock);
    bench_.RunSeconds(0.7f);
    EXPECT_EQ(card.GetUnlockAnimationState(), State::Unlocking);
    EXPECT_TRUE(card._unlockStart.Get()->ActiveSelf());
    EXPECT_FALSE(card._imgLock.Get()->ActiveSelf());
    // Together with the 0.7 seconds above this makes about 2.7 seconds, by which time the card has
    // asked for its preview. In the pass that ends at once it has already moved on to the closing
    // stage.
    bench_.RunSeconds(2.0f);
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_EQ(previews_[0].tour, 3);
    EXPECT_TRUE(previews_[0].isUnlock);
    EXPECT_FLOAT_EQ(previews_[0].seconds, 2.5f);
    if (!atOnce) {
      EXPECT_EQ(card.GetUnlockAnimationState(), State::TourPreview);
      bench_.RunSeconds(2.5f);
      // The card stays in its preview until this function is called, and the next stage is entered
      // within the call, with no frame in between.
      skip_();
    }
    EXPECT_EQ(card.GetUnlockAnimationState(), State::TourUnlock);
    EXPECT_TRUE(card._unlockEnd.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(card.CardAlpha(), 1.0f) << "the unlocked look";
    EXPECT_TRUE(carousel_->AnimatingTourUnlock);
    bench_.RunSeconds(1.05f);
    EXPECT_EQ(card.GetUnlockAnimationState(), State::Unlocked);
    EXPECT_FALSE(card._unlockEnd.Get()->ActiveSelf());
    EXPECT_FALSE(carousel_->AnimatingTourUnlock);
    // Both passes must give the same sounds in the same order, so a preview that ends at once may
    // not skip the applause or its stop.
    EXPECT_EQ(bench_.Sounds(), (std::vector<std::string>{"Dim_Music", "Play_Tour_Unlock_Start", "Play_Tour_Applause",
                                                         "Stop_Tour_Applause", "Play_Tour_Reveal", "UnDim_Music"}));
    // The sequence turned scrolling off. Turning it on again here lets the second pass prove that
    // it is switched off anew.
    carousel_->EnableScroll();
  }
}

TEST_F(TourCarouselTest, UnlockOfACardOffFocusJumpsToItFirst) {
  Setup(0);
  bench_.RunFrames(1);
  focus_.clear();
  // Here the request comes after the cells were built with card 0 in focus, the reverse of the
  // order in the sequence test. The list moves to tour 3, but the animation does not start.
  carousel_->SetUnlockTour(2);
  bench_.RunSeconds(0.3f);
  EXPECT_EQ(focus_, std::vector<int>{3});
  EXPECT_EQ(carousel_->PendingUnlockTour(), 2) << "waits until the cell is built in focus";
  EXPECT_FALSE(carousel_->AnimatingTourUnlock);
}

TEST_F(TourCarouselTest, CardTapsOffFocusScrollAndInFocusPreview) {
  std::vector<TourCardData> cards = Cards();
  Setup(0, cards);
  bench_.RunFrames(1);
  focus_.clear();
  CardAt(1).OnShowPreviewClick();
  bench_.RunSeconds(0.3f);
  EXPECT_TRUE(previews_.empty()) << "off focus a preview tap only scrolls";
  EXPECT_EQ(focus_, std::vector<int>{2});
  // The same tap as before now opens a preview, because the scroll above has brought card 1 into
  // focus. A preview by tap asks for 10 seconds, against 2.5 in the unlock sequence.
  CardAt(1).OnShowPreviewClick();
  ASSERT_EQ(previews_.size(), 1u);
  EXPECT_FALSE(previews_[0].isUnlock);
  EXPECT_FLOAT_EQ(previews_[0].seconds, 10.0f);
  EXPECT_EQ(CardAt(1).GetUnlockAnimationState(), State::TourPreview);
  // Set by hand to stand for a running unlock; the tap on card 0 would otherwise move the
  // selection away from card 1.
  carousel_->AnimatingTourUnlock = true;
  CardAt(0).OnCardButtonClick();
  bench_.RunSeconds(0.3f);
  EXPECT_EQ(carousel_->CardSelected, 1) << "ignored during an unlock";
}

TEST_F(TourCarouselTest, LockedAndRelockedLooks) {
  std::vector<TourCardData> cards = Cards();
  cards[1] = TourCardData(Tour(2), false, true, 2, 40, 12);  // the first relocked tour
  cards[2] = TourCardData(Tour(3), false, true, 2, 300, 0);  // waits for tour 2
  // Centring index 2 keeps indexes 1 and 3 built on either side, so all three looks can be read
  // without scrolling.
  Setup(2, cards);
  bench_.RunFrames(1);
  TourCardView& relocked = CardAt(1);
  // The text fixture writes a label as its key with the arguments in brackets, so both can be
  // checked without real translations. The first relocked tour shows its own requirement, 40.
  EXPECT_EQ(relocked._lbRelockedTrophies.Get()->GetText(), "relocked_tour_label(40)");
  EXPECT_TRUE(relocked._pnRelocked.Get()->ActiveSelf());
  EXPECT_FALSE(relocked._imgLock.Get()->ActiveSelf());
  EXPECT_EQ(relocked._lblRelockedTrophies.Get()->GetText(), "12/30");
  EXPECT_EQ(relocked._lblPrizeValue.Get()->GetText(), "3,000");
  EXPECT_EQ(relocked._lblEntryFree.Get()->GetText(), "TOUR_ENTRY_FEE_LABEL(500)");
  EXPECT_EQ(relocked._lblTour.Get()->Color(), (engine::Color{0.7f, 0.7f, 0.7f, 0.8f}));
  EXPECT_EQ(relocked._lblPrizeValue.Get()->Color(), (engine::Color{0.55f, 0.55f, 0.55f, 1.0f}));
  EXPECT_EQ(relocked._lblTour.Get()->GetMaterial(), grayscale_);
  EXPECT_EQ(relocked._lbLockedTrophies.Get()->GetMaterial(), nullptr) << "the locked panel keeps its material";
  EXPECT_FALSE(relocked._capTag.Get()->ActiveSelf());

  TourCardView& awaiting = CardAt(2);
  // The fourth argument of the card data is 2 while this is tour 3, so the label names the tour to
  // wait for and not the 300 trophies of this card.
  EXPECT_EQ(awaiting._lbRelockedTrophies.Get()->GetText(), "relocked_tour_depends_label_new(matchlog_tour_label(2))");
  EXPECT_FLOAT_EQ(awaiting.CardAlpha(), 0.8f);

  TourCardView& locked = CardAt(3);
  EXPECT_FALSE(locked._pnRelocked.Get()->ActiveSelf());
  EXPECT_TRUE(locked._imgLock.Get()->ActiveSelf());
  EXPECT_EQ(locked._lbLockedTrophies.Get()->GetText(), "400");
}

TEST_F(TourCarouselTest, UnlockedLooksTrophyMeterAndBadges) {
  struct Case {
    int trophies;
    int limit;
    float fill;
    bool full;
  };
  // The fill is trophies over limit, 12 / 30 = 0.4. A limit of 0 counts as full, so the meter must
  // not divide by it.
  for (const Case& c : {Case{12, 30, 0.4f, false}, Case{30, 30, 1.0f, true}, Case{0, 0, 1.0f, true}}) {
    SCOPED_TRACE(std::to_string(c.trophies) + "/" + std::to_string(c.limit));
    freeState_ = FreeButtonState::NextFreeEntryVisible;
    Setup(0, {TourCardData(Tour(1, c.limit), false, false, 0, 0, c.trophies)});
    bench_.RunFrames(1);
    TourCardView& card = CardAt(0);
    EXPECT_EQ(card._lblWinValue.Get()->GetText(), "+6");
    EXPECT_EQ(card._lblLoseValue.Get()->GetText(), "-4");
    EXPECT_EQ(card._lblTrophies.Get()->GetText(), std::to_string(c.trophies) + "/" + std::to_string(c.limit));
    EXPECT_FLOAT_EQ(card._imgTrophies.Get()->FillAmount(), c.fill);
    EXPECT_EQ(card._objTrophiesMax.Get()->ActiveSelf(), c.full);
    EXPECT_EQ(card._objTrophies.Get()->ActiveSelf(), !c.full);
    EXPECT_EQ(card._lblTrophies.Get()->Color(),
              c.full ? (engine::Color{177.0f / 255, 87.0f / 255, 20.0f / 255, 1}) : (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(card._lblPrizeValue.Get()->Color(), (engine::Color{0.9607844f, 0.7411765f, 0, 1}));
    EXPECT_EQ(card._lblTour.Get()->GetMaterial(), nullptr);
    EXPECT_FALSE(card._freeEntryEnabled.Get()->ActiveSelf());
    EXPECT_TRUE(card._freeEntryDisabled.Get()->ActiveSelf());
    EXPECT_EQ(card._lblTour.Get()->GetText(), "tour_label(1)");
  }
}

TEST_F(TourCarouselTest, ThePracticeCardShowsTheHighScoreAndNoBadges) {
  // Written before Setup through the same high score object that the carousel receives, so the
  // practice card finds 720 when it is filled.
  highscore_.SetHighscore(720);
  freeState_ = FreeButtonState::FreeEntryVisible;
  Setup(0, {TourCardData(Tour(0, 0, true), false, false, 0, 0, 0), TourCardData(Tour(1), false, false, 0, 0, 0)});
  bench_.RunFrames(1);
  TourCardView& practice = CardAt(0);
  EXPECT_EQ(practice._lblTour.Get()->GetText(), "tour_practice_title");
  EXPECT_EQ(practice._lblStatsPracticeScore.Get()->GetText(), "720");
  EXPECT_FALSE(practice._pnPrize.Get()->ActiveSelf());
  EXPECT_TRUE(practice._btPlayPractice.Get()->ActiveSelf());
  EXPECT_FALSE(practice._freeEntryEnabled.Get()->ActiveSelf());
  // Shows that the free entry state did reach the cards, so the missing badge on the practice card
  // is due to that card and not to the state.
  EXPECT_TRUE(CardAt(1)._freeEntryEnabled.Get()->ActiveSelf());
}

TEST_F(TourCarouselTest, TheViewHandsBackThePreviewedTourAndShowsOneFreeButton) {
  engine::World& world = bench_.World();
  auto* view = world.Instantiate(
      [this](engine::GameObject& root) {
        auto* v = root.AddComponent<TourSelectionView>();
        // The view takes over the fixture's carousel and list. Its own Setup replaces the
        // fixture's, so previews arrive in the local `shown` and not in previews_.
        v->_panelTourCard = carousel_;
        v->_scroller = list_;
        v->_tourPreviewButton = ui::CreateUiObject(root.GetWorld(), "SkipPreview", &root);
        v->_btFreeCoints = ui::CreateUiObject(root.GetWorld(), "FreeCoins", &root);
        v->_btFreeTickets = ui::CreateUiObject(root.GetWorld(), "FreeTickets", &root);
      },
      "TourSelectionView", canvas_);
  TourSelectionView& v = *view->GetComponent<TourSelectionView>();
  std::vector<int> returned;
  std::vector<Preview> shown;
  v.Setup(
      0, std::nullopt, Cards(), nullptr, nullptr, {}, nullptr, nullptr,
      [&](const metagame::TourConfig& tour) { returned.push_back(tour.TourNumber()); },
      [&](const metagame::TourConfig& tour, std::function<void()>, bool isUnlock, float seconds) {
        shown.push_back({tour.TourNumber(), isUnlock, seconds});
      },
      {&texts_, &highscore_, bench_.AudioPlayer()}, 0);
  list_->ReloadData();
  bench_.RunFrames(1);
  CardAt(0).OnShowPreviewClick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].tour, 1);
  v.EnableSkipPreviewButton();
  // Scrolling is turned off and the skip button turned on first, so the checks after the exit can
  // see that leaving the preview reverses both.
  scroll_->SetEnabled(false);
  CardAt(0).ExitTourPreview();
  EXPECT_EQ(returned, std::vector<int>{1});
  EXPECT_FALSE(v._tourPreviewButton.Get()->ActiveSelf());
  EXPECT_TRUE(scroll_->Enabled());

  // At most one of the two buttons is on. A free entry belongs to the cards, so that state hides
  // both.
  for (const auto& [state, coins, tickets] : {std::tuple{FreeButtonState::FreeCoinsVisible, true, false},
                                              {FreeButtonState::FreeTicketsVisible, false, true},
                                              {FreeButtonState::FreeEntryVisible, false, false}}) {
    v.SetFreeButtonState(state);
    EXPECT_EQ(v._btFreeCoints.Get()->ActiveSelf(), coins) << static_cast<int>(state);
    EXPECT_EQ(v._btFreeTickets.Get()->ActiveSelf(), tickets) << static_cast<int>(state);
  }

  v.Hide(0.5f);
  // Runs 0.1 seconds longer than the hide lasts, because the deactivation is checked as the end of
  // the animation.
  bench_.RunSeconds(0.6f);
  EXPECT_FALSE(carousel_->GetGameObject().ActiveSelf()) << "a finished hide deactivates";
  EXPECT_FLOAT_EQ(carousel_->_canvasGroup.Get()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(v._btFreeTickets.Get()->GetTransform().LocalScale().x, 0.0f);
  v.Show();
  bench_.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(carousel_->_canvasGroup.Get()->Alpha(), 1.0f);
  EXPECT_FALSE(carousel_->IsHideAnimRunning);
  EXPECT_TRUE(carousel_->_canvasGroup.Get()->Interactable());
}

TEST_F(TourCarouselTest, TheCapTagShowsOnlyOnUnlockedCardsOfACappedDeck) {
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig(gameplay_data::testing::ItemsFile());
  auto slots = std::make_shared<gameplay_data::DeckSlots>();
  // Shown level 3: capped by a cap of 2, not by one of 4.
  slots->Set(gameplay_data::ItemType::Character,
             std::make_shared<gameplay_data::PlayerItemInfo>("char", 7, 2, true, true));
  const auto capped = [](int number, int cap) {
    return metagame::TourConfig("Tour" + std::to_string(number), "tour", number, 100, 10, 0, 6, 4, 30, 3, cap, false);
  };
  // The cards differ in one respect at a time: the shown level of 3 is under the cap of 4, over
  // the cap of 2, and over the same cap on a locked card. Starting at index 1 keeps both
  // neighbours built.
  Setup(1,
        {TourCardData(capped(1, 4), false, false, 0, 0, 0), TourCardData(capped(2, 2), false, false, 0, 0, 0),
         TourCardData(capped(3, 2), true, false, 0, 0, 0)},
        gameplay_data::Deck(slots, catalogue));
  bench_.RunFrames(1);
  EXPECT_FALSE(CardAt(0)._capTag.Get()->ActiveSelf()) << "not capped";
  EXPECT_TRUE(CardAt(1)._capTag.Get()->ActiveSelf());
  EXPECT_EQ(CardAt(1)._capText.Get()->GetText(), "tournaments_card_level_cap(2)");
  EXPECT_FALSE(CardAt(2)._capTag.Get()->ActiveSelf()) << "locked";
}

TEST(TourCardFontSyncTest, BothCaptionsTakeTheSmallerBestFitInCanvasUnits) {
  engine::World world;
  for (const bool withCanvas : {true, false}) {
    SCOPED_TRACE(withCanvas ? "under a canvas of scale 2" : "no canvas");
    engine::GameObject* top = ui::CreateUiObject(world, "Top");
    if (withCanvas) top->AddComponent<ui::Canvas>()->SetScaleFactor(2.0f);
    // The card sits two levels below the canvas, so the scale has to be found through its
    // ancestors and not on the direct parent.
    engine::GameObject* card = ui::CreateUiObject(world, "Card", ui::CreateUiObject(world, "Cell", top));
    const auto caption = [&](const char* text, float width) {
      auto* label = ui::CreateUiObject(world, text, card)->AddComponent<ui::Text>();
      ui::RectTransform::Of(label->GetGameObject())->SetSizeDelta({width, 80});
      label->SetText(text);
      label->SetResizeTextForBestFit(true);
      label->SetResizeTextMinSize(10);
      label->SetResizeTextMaxSize(60);
      return label;
    };
    ui::Text* win = caption("Win", 400);
    ui::Text* lose = caption("Lose the match", 200);
    // Read before the sync, which turns best fit off under a canvas and so ends the sizing these
    // values come from.
    const int smaller = std::min(win->FontSizeUsedForBestFit(), lose->FontSizeUsedForBestFit());
    ASSERT_LT(lose->FontSizeUsedForBestFit(), win->FontSizeUsedForBestFit()) << "the fixture's point";
    SyncFontSize(*card, win, lose);
    for (const ui::Text* label : {win, lose}) {
      EXPECT_EQ(label->ResizeTextForBestFit(), !withCanvas);
      // Best fit sizes are divided by the canvas scale of 2 and rounded up, so 27 would give (27 +
      // 1) / 2 = 14. Without a canvas the sync changes nothing: best fit stays on and the font
      // size stays at 14.
      EXPECT_EQ(label->FontSize(), withCanvas ? (smaller + 1) / 2 : 14) << label->GetText();
    }
  }
}

}  // namespace
}  // namespace main_hub
