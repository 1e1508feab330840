// The tour selection over the fixture login on the screen bench, presented
// by the home tab of a hub that is the wireframe's root, with the real view
// and cards: the cards' data, every way a card's Play ends (its message, a
// popup, the practice match or the matchmaking stand-in), the entry fee and
// its conversion, the unlock preview that cannot run, and the tour info
// popup's rows.

#include "ui/screens/main_hub/tour_selection_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

// Equal to TourSelectionViewScroll::kCellSize, so a scroll offset can be written as a share of one
// card.
constexpr float kTourCardWidth = 882.0f;

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_main_hub::RecordingPopup;
using Payment = metagame::MatchPaymentMethod;

// Adds nothing to the bench fixture; it gives these tests their suite name. Take() hands over what
// was recorded since the last call, so each check sees the new steps alone, while the events
// behind Events() pile up until a test clears the backend's list.
class TourSelectionTest : public testing::HubBenchTest {};

// The expected numbers come from a running sum of trophies: 400 lie before Tour2, 400 + 112 = 512
// before Tour3 and 542 before Tour4. Tour2 and Tour3 are both measured against 400, which leaves 0
// and -112, and Tour4 against 1000, which leaves 458. Tour2 is the first relocked tour, so it is
// the awaited one on its own card and on the two after it.
TEST_F(TourSelectionTest, CardsSumTheTrophiesOfEarlierToursAndKeepTheFirstRelockedTour) {
  metagame::TourInfoMap info;
  info["Tour1"] = gameplay_data::TourInfo(400, false);
  info["Tour2"] = gameplay_data::TourInfo(112, true);
  info["Tour3"] = gameplay_data::TourInfo(30, true);
  Caches().PlayerCache->UpdateInfoPerTour(info);
  Open();
  struct Row {
    std::string tour;
    bool locked, relocked;
    int32_t awaiting, toUnlock, inTour;
  };
  // Tour 3 is the highest unlocked tour, tour 1 the highest available one.
  const std::vector<Row> rows = {{"Practice1", false, false, 0, 0, 0},
                                 {"Tour1", false, false, 0, 0, 400},
                                 {"Tour2", false, true, 2, 400 - 400, 112},
                                 {"Tour3", false, true, 2, 400 - 512, 30},
                                 {"Tour4", true, true, 2, 1000 - 542, 0}};
  // Stops the test on a wrong card count, because the loop indexes Cards() by the rows.
  ASSERT_EQ(Cards().size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const TourCardData& card = Cards()[i];
    EXPECT_EQ(card.TourInfo.TourId(), rows[i].tour);
    EXPECT_EQ(card.IsLocked, rows[i].locked) << rows[i].tour;
    EXPECT_EQ(card.IsRelocked, rows[i].relocked) << rows[i].tour;
    EXPECT_EQ(card.AwaitingRelockTourNumber, rows[i].awaiting) << rows[i].tour;
    EXPECT_EQ(card.TrophiesToUnlock, rows[i].toUnlock) << rows[i].tour;
    EXPECT_EQ(card.TrophiesInTour, rows[i].inTour) << rows[i].tour;
  }

  // Each blocked card explains itself and goes no further.
  for (const auto& [tour, message] : {std::pair{"Tour4", "relocked_tour_label(458)"},
                                      {"Tour3", "relocked_tour_depends_label_new(matchlog_tour_label(2))"},
                                      {"Tour2", "relocked_tour_label(0)"}}) {
    // Tour4 is locked and quotes its missing 458 trophies. Tour3 is relocked behind another
    // relocked tour, so it names tour 2 instead of a number. Tour2 is the awaited tour itself and
    // quotes its own 0.
    Play(tour);
    EXPECT_EQ(Message(), message) << tour;
  }
  // A blocked Play must neither open a popup or matchmaking nor send the PressedEnterTour event.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

// Follows a release from TourCardEventTrigger on the card to the carousel's OnPointerUp, which
// turns snapping back on and, as the list is at rest, snaps at once.
TEST_F(TourSelectionTest, ATapReleasedOnTheCardInFocusSnapsTheCarouselToTheNearestCard) {
  Open();
  // Longer than the 3 s of kSweepSeconds, so any opening jump has landed before the rest position
  // is read.
  Bench().RunSeconds(4.0f);
  TourSelectionViewScroll& carousel = *selection->TView()->_panelTourCard.Get();
  ui::RecyclingList& list = *carousel.list.Get();
  // Left between two cards, not snapping, as a cut-off coast leaves it.
  const float rest = list.ScrollPosition();
  list.SetSnapping(false);
  // 0.3 of a card is about 265 units, less than half the width, so the nearest card is still the
  // one the list rested on.
  list.SetScrollPosition(rest + 0.3f * kTourCardWidth);
  Bench().RunFrames(1);
  ui::RecyclingListCell* focused = list.CellAtIndex(carousel.CardSelected);
  ASSERT_NE(focused, nullptr);
  Bench().Driver().Tap(focused->GetGameObject());
  // Snapping was off before the tap, so this can hold only if the release reached the carousel.
  EXPECT_TRUE(list.Snapping());
  Bench().RunSeconds(1.0f);
  EXPECT_NEAR(list.ScrollPosition(), rest, 1.0f);
}

// The expected steps fix the order: matchmaking is created with the tour and the payment, then
// given the fee of 50, then the cap level, and presented last. The dash stands where the id of a
// string that ran out would be.
TEST_F(TourSelectionTest, PlayPaysInCoinsAndHandsTheTourToMatchmakingWhoseCancelBringsTheScreenBack) {
  Open();
  EXPECT_EQ(selection->CurrentTour().TourId(), "Tour2");
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                                  "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  EXPECT_THAT(Events(), ElementsAre("PressedEnterTour"));
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kSearchingForOpponent);
  EXPECT_FALSE(CarouselShown());

  // Cancelling has to undo both things that Play changed on this screen, the hidden carousel and
  // the music state.
  screens.matchmaking->cancel();
  EXPECT_TRUE(CarouselShown());
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kSelectTour);
}

TEST_F(TourSelectionTest, AFreeEntryNeedsATicketButNoCoins) {
  Open();
  // With no coins at all, a check of the 50 coin fee would stop this entry, so reaching
  // matchmaking shows that the free payment skips it.
  Caches().PlayerCache->SetSoftCurrency(0);
  PlayFree("Tour2");
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour2, FreeEntries)"));
  EXPECT_THAT(Events(), ElementsAre("SubscriptionUsePerk", "PressedEnterTour"));

  // The events of the first entry would otherwise still be in the list and break the empty check
  // at the end.
  fx.Backend().AnalyticsEvents().clear();
  // An empty object leaves no ticket to spend. The screen is already open, so the ticket is looked
  // up when Play is pressed and not when the screen is built.
  Caches().TicketsCache->UpdateCache(core::Json::object());
  PlayFree("Tour2");
  EXPECT_EQ(Message(), "ticket_expired");
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(TourSelectionTest, ShortCoinsAreOfferedForGemsAndTheAcceptedConversionGoesStraightOn) {
  Open();
  // One coin below the fee of 50, the smallest shortfall that brings up the offer.
  Caches().PlayerCache->SetSoftCurrency(49);
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("BuyCoins.SetupView(1, 1)", "BuyCoins.Present"));
  // The conversion is asked for whatever the answer; the popup is closed first.
  screens.buyCoins->buy();
  // After the purchase the entry goes on by itself, with the same tour and the coin payment, and
  // needs no second Play.
  EXPECT_THAT(Take(),
              ElementsAre("BuyCoins.Dismiss", "Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                          "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  const auto& asked = fx.Backend().AskedRequests();
  // Looks for the route anywhere in the list, since the backend also records the other requests of
  // the session.
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& request) {
    return request.route == metagame::ShopClient::kConvertGemsToPayCoinsRoute;
  }));
}

// Two separate stops: a player without gems is sent from the coin offer to the gem promotion, and
// a player whose gem balance is below zero is stopped before the fee matters.
TEST_F(TourSelectionTest, ShortGemsOpenThePromotionAndANegativeBalanceItsOwnPopup) {
  Open();
  Caches().PlayerCache->SetSoftCurrency(49);
  Caches().PlayerCache->SetHardCurrency(0);
  Play("Tour2");
  screens.buyCoins->buy();
  EXPECT_THAT(Take(), ElementsAre("BuyCoins.SetupView(1, 1)", "BuyCoins.Present", "BuyCoins.Dismiss",
                                  "GemsPromotion.SetupView(1, EnterFee)", "GemsPromotion.Present"));
  screens.gemsPromotion->close();
  EXPECT_THAT(Take(), ElementsAre("GemsPromotion.Dismiss"));

  // 500 coins cover the fee of 50, so the popup that follows can come only from the gem balance of
  // -3.
  Caches().PlayerCache->SetSoftCurrency(500);
  Caches().PlayerCache->SetHardCurrency(-3);
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("NegativeGems.Present"));
}

TEST_F(TourSelectionTest, TheCapTagOpensTheCapPopupWhoseLineUpSwitchesTheHub) {
  // Cleared first so that the last check can tell whether the tag set the flag; Play does set it
  // when it shows the same popup.
  Caches().PlayerCache->SetSeenCapLevel(false);
  Open();
  selection->OnAttributesClick(Tour("Tour3"));
  EXPECT_THAT(Take(), ElementsAre("CapLevel(7).Present"));
  screens.capLevel->openedLineUp();
  // The popup closes before the hub switches tabs, and home is dismissed before the line-up is
  // presented.
  EXPECT_THAT(Take(), ElementsAre("CapLevel(7).Dismiss", "LineUp.Action", "Home.Dismiss", "LineUp.Present"));
  // The tag asks nothing of the one-time flag.
  EXPECT_FALSE(Caches().PlayerCache->SeenCapLevel());
}

TEST_F(TourSelectionTest, WithoutStringsThePopupOpensAndAFreeEntryBoughtThroughItKeepsItsTicket) {
  Open();
  // Set after Open, so the strings are checked at the moment of Play.
  strings.lacking = true;
  PlayFree("Tour2");
  EXPECT_THAT(Take(), ElementsAre("OutOfStrings(Tour Selection).Present"));
  // Success resumes the interrupted entry. The payment has to survive the detour: falling back to
  // coins would charge a player who chose the ticket.
  strings.popup->success();
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour2, FreeEntries)"));
  EXPECT_THAT(Events(), Contains("SubscriptionUsePerk"));
}

TEST_F(TourSelectionTest, ATourWithoutArtIsLoggedAndPlayDoesNothing) {
  // Puts an empty art collection in place before the screen opens, so the lookup for Tour2 finds
  // nothing.
  tourArt.emplace();
  Open();
  Play("Tour2");
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

// The loading view is presented within Play itself, while the match is built one loop turn later.
// The two checks around RunFrames(1) pin that order.
TEST_F(TourSelectionTest, PracticeBuildsTheMatchOnTheNextTurnAndItsExitMakesANewHubTheRoot) {
  Open();
  auto match = std::make_shared<RecordingPopup>(World(), "PracticeMatch", log);
  practice.answer.ViewController = match;
  int loadingViews = 0;
  // The subscription is kept in a named local so that it lasts through Play; the same holds for
  // the two in the next test.
  const core::Subscription loading = Bench().Wireframe().PresentedLoading().Subscribe([&] { ++loadingViews; });
  Play("Practice1");
  EXPECT_EQ(loadingViews, 1);
  EXPECT_THAT(practice.calls, IsEmpty());
  Bench().RunFrames(1);
  ASSERT_EQ(practice.calls.size(), 1u);
  EXPECT_EQ(practice.calls[0].operation, "CreatePracticeTimeTrial");
  EXPECT_EQ(Bench().Wireframe().RootViewController(), match);
  // Leaving the match goes through the exit callback that the screen gave the factory. It must
  // restore the hub, the menu music and the root scene together.
  practice.calls[0].exit();
  EXPECT_THAT(Take(), Contains("NewHub.Present"));
  EXPECT_EQ(Bench().AudioPlayer()->GetMusicState(), assets::MetagameAudioCollection::MusicState::kMainMenu);
  EXPECT_EQ(World().ActiveScene(), framework::Framework::RootScene(World()));
}

// The practice builds on the next loop turn by the screen's own practice factory: a screen gone by then builds
// none, and its loading view does not stay up for good.
TEST_F(TourSelectionTest, APracticeWhoseScreenWentBeforeItsTurnBuildsNoMatchAndLiftsItsLoadingView) {
  Open();
  int presented = 0, dismissed = 0;
  const core::Subscription shown = Bench().Wireframe().PresentedLoading().Subscribe([&] { ++presented; });
  const core::Subscription gone = Bench().Wireframe().DismissedLoading().Subscribe([&] { ++dismissed; });
  Play("Practice1");
  ASSERT_EQ(presented, 1);
  home->DismissViewController(selection);
  selection->Destroy();
  // A weak pointer can show that the screen is really gone. If the queued build owned the screen,
  // it would outlive the reset and the assertion would stop the test.
  const std::weak_ptr<TourSelectionViewController> went = selection;
  selection.reset();
  ASSERT_TRUE(went.expired());
  Bench().RunSeconds(3.0f);
  EXPECT_THAT(practice.calls, IsEmpty());
  // Exactly one dismissal for the one presentation, although the screen that asked for it no
  // longer exists.
  EXPECT_EQ(dismissed, 1);
}

TEST_F(TourSelectionTest, AnUnlockPreviewThatCannotRunEndsAtOnceAndRunsItsContinuationOnce) {
  Open();
  int skipped = 0;
  // Through the view, as the card asks, on the card in focus: no arena, so no preview.
  selection->TView()->ShowTourPreview(
      Tour("Tour2"), [&skipped] { ++skipped; }, true, 2.5f);
  // The continuation has already run when ShowTourPreview returns, before any frame passes. An
  // unlock sequence waiting on it would otherwise hang.
  EXPECT_EQ(skipped, 1);
  EXPECT_THAT(Take(), Contains("Wallet.SetVisible(false)"));
  Bench().RunFrames(40);
  EXPECT_TRUE(CarouselShown());
  // The carousel raises this flag when it builds the card of a pending unlock. A preview alone
  // sets no such unlock, so it stays false.
  EXPECT_FALSE(selection->TView()->_panelTourCard->AnimatingTourUnlock);
  EXPECT_FALSE(selection->TView()->_tourPreviewButton->ActiveSelf());
}

// Covers the whole path of an unlock: the jump to the card, the pending index that survives a new
// Present, the card's own animation and the return of the interface.
TEST_F(TourSelectionTest, TheUnlockCelebrationRunsTheCardsSequenceThroughAPreviewThatCannotRun) {
  Open();
  // Makes the free coins button one that should be visible, so its absence during the celebration
  // and its return afterwards both mean something.
  buttonState->state = FreeButtonState::FreeCoinsVisible;
  selection->SetUnlockTour("Tour3");
  EXPECT_THAT(Take(), ElementsAre("Wallet.SetVisible(false)"));
  EXPECT_FALSE(selection->TView()->_btFreeCoints->ActiveSelf());
  TourSelectionViewScroll& carousel = *selection->TView()->_panelTourCard;
  // The jump lasts kFocusJumpSeconds, 0.2 s, and the carousel moves CardSelected when it lands.
  // Tour3 has index 3 because Practice1 takes index 0.
  Bench().RunSeconds(0.5f);
  EXPECT_EQ(carousel.CardSelected, 3);
  EXPECT_EQ(selection->SelectedTour().TourId(), "Tour3");
  // The sequence starts once the card's cell is next built in focus: here at the next Present.
  home->DismissViewController(selection);
  home->PresentViewController(selection);
  // Drops the entries of the dismissal and the new Present, so the later wallet check sees the
  // sequence alone.
  Take();
  Bench().RunFrames(1);
  EXPECT_TRUE(carousel.AnimatingTourUnlock);
  // Unlock (0.69 s) and Unlocking (2 s), then the preview ends at once and the reveal takes 1 s.
  Bench().RunSeconds(0.69f + 2.0f + 0.1f);
  // 2.79 s have passed: 2.69 s for the two card stages and 0.1 s of slack, so the reveal has begun
  // but not ended.
  EXPECT_THAT(Take(), Contains("Wallet.PlayEnterAnimation"));
  Bench().RunSeconds(1.1f);
  EXPECT_FALSE(carousel.AnimatingTourUnlock);
  auto* card = dynamic_cast<TourCardView*>(carousel.list->CellAtIndex(3));
  // The cast gives null both for a cell that is not built and for one of another type.
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetUnlockAnimationState(), TourCardView::UnlockAnimationState::Unlocked);
  // The interface is back, the free buttons with it.
  EXPECT_TRUE(selection->TView()->_btFreeCoints->ActiveSelf());
}

// The counterpart of the unlock preview above. Here the third argument is false, and the preview
// neither hides the wallet nor runs its continuation; the lambda fails the test if it is called.
TEST_F(TourSelectionTest, APreviewAskedForFromACardShowsNothingWhilePreviewsLoadNoArenas) {
  Open();
  selection->TView()->ShowTourPreview(
      Tour("Tour2"), [] { FAIL() << "kept"; }, false, 10.0f);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(CarouselShown());
  EXPECT_FALSE(selection->TView()->_tourPreviewButton->ActiveSelf());
}

TEST_F(TourSelectionTest, AStringThatRanOutIsReplacedAndNamedBeforeMatchmaking) {
  const metagame::InventoryCache& inventory = *Caches().InventoryCache;
  // Copied before the stock is consumed, because the id is needed at the end, when another string
  // has taken its place.
  const std::string ranOut = *inventory.ActiveString()->ItemId();
  Caches().InventoryCache->Consume(ranOut, inventory.ActiveString()->CopiesOwned());
  const gameplay_data::PlayerItemInfoPtr replacement = inventory.GetReplacementString(*Caches().ShopCache);
  // Without a replacement in stock the test would not reach the path it is about.
  ASSERT_NE(replacement, nullptr);
  Open();
  Play("Tour2");
  // The 19 characters are the message key with its opening bracket; the arguments after it are
  // left open.
  EXPECT_EQ(Bench().TextOf("ShortLivedMessage").substr(0, 19), "string_out_message(");
  const auto& asked = fx.Backend().AskedRequests();
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& request) {
    return request.route == metagame::PlayerClient::kEquipItemRoute;
  }));
  // The replacement is already requested here, but matchmaking must wait until the message has
  // been shown.
  EXPECT_THAT(Take(), IsEmpty());
  // Matchmaking follows the message, naming the string that ran out.
  Bench().RunSeconds(10.0f);
  EXPECT_THAT(Take(), Contains("Matchmaking.Setup(50, Tour2, " + ranOut + ")"));
}

TEST_F(TourSelectionTest, TheCapPopupShowsOnceAndItsContinueRunsTheChecksAgain) {
  Caches().PlayerCache->SetSeenCapLevel(false);
  const std::string character = *Caches().InventoryCache->GetEquippedCharacter()->ItemId();
  // Level 9 lies above Tour2's cap of 5. The assertion on the next line confirms that the deck
  // really is capped there.
  Caches().InventoryCache->ForceItemLevel(character, 9, gameplay_data::ItemType::Character);
  ASSERT_TRUE(Caches().InventoryCache->ActiveDeck().Cap(Tour("Tour2").CapLevel()).Capped());
  Open();
  Play("Tour2");
  EXPECT_THAT(Take(), ElementsAre("CapLevel(5).Present"));
  // The flag is set when the popup is shown, not when it is answered. That is why the checks can
  // run again on continue without opening it a second time.
  EXPECT_TRUE(Caches().PlayerCache->SeenCapLevel());
  screens.capLevel->continued();
  EXPECT_THAT(Take(),
              ElementsAre("CapLevel(5).Dismiss", "Matchmaking(Tour2, SoftCurrency)", "Matchmaking.Setup(50, Tour2, -)",
                          "Matchmaking.SetupTourCap(5)", "Matchmaking.Present"));
  // The next Play on a capped tour goes straight on.
  hub->DismissViewController(screens.matchmaking);
  Take();
  Play("Tour1");
  EXPECT_THAT(Take(), Contains("Matchmaking(Tour1, SoftCurrency)"));
}

// The five answers in order: a reward with 0 as its second number drops the button, one with 2
// keeps it, a 500 error keeps it, a 429 error drops it, and once canGetFreeCoins is false even a
// reward with 2 drops it.
TEST_F(TourSelectionTest, TheFreeCoinsButtonStaysUnlessTheVideoWasRefusedForTooManyRequests) {
  Open();
  std::vector<bool> kept;
  // Each call passes a new callback, so five entries in the result also show that every request
  // was answered exactly once.
  const auto watch = [&] { selection->WatchVideo([&kept](bool keep) { kept.push_back(keep); }); };
  watch();
  ads.coinsSuccess(20, 0);
  EXPECT_EQ(Message(), "popup_coins_description(20)");
  EXPECT_THAT(Take(), ElementsAre("Wallet.Coins"));
  watch();
  ads.coinsSuccess(20, 2);
  Message();
  watch();
  ads.coinsError("video_failed", "ZET-500");
  EXPECT_EQ(Message(), "video_failed");
  watch();
  ads.coinsError("video_failed", "ZET-429");
  ads.canGetFreeCoins = false;
  watch();
  ads.coinsSuccess(20, 2);
  EXPECT_THAT(kept, ElementsAre(false, true, true, false, false));
}

TEST_F(TourSelectionTest, DismissLeavesTheScreenAndRunsTheExitCallback) {
  Open();
  int exited = 0;
  selection->SetupExitCallback([&exited] { ++exited; });
  EXPECT_TRUE(selection->IsPresenting());
  home->DismissViewController(selection);
  EXPECT_FALSE(selection->IsPresenting());
  EXPECT_EQ(exited, 1);
  // Ticket changes no longer reach the screen.
  buttonState->state = FreeButtonState::FreeCoinsVisible;
  // If the screen still listened, this update would make it read the new state and switch the
  // button on.
  Caches().TicketsCache->UpdateCache(core::Json::object());
  EXPECT_FALSE(selection->TView()->_btFreeCoints->ActiveSelf());
}

// The art is added in the reverse of the expected order, so the sequence of rows has to come from
// the popup and not from the collection.
TEST_F(TourSelectionTest, TheInfoPopupListsTheFiveBagsInOrderAndClosesThroughTheHub) {
  for (const char* art : {"king", "platinum", "gold", "silver", "sponsor"}) {
    auto bag = std::make_shared<assets::BagAssets>();
    bag->bagType = art;
    bag->bagSprite = engine::Sprite::Named(std::string("bag_") + art);
    bagArt.bagAssets.push_back(bag);
  }
  Open();
  std::vector<std::shared_ptr<TourInfoViewController>> opened;
  // Builds the real popup instead of a recording one. The vector shares ownership, so the
  // controller can still be examined after it has closed.
  screens.tourInfo = [this, &opened](const metagame::TourConfig& tour) {
    opened.push_back(std::make_shared<TourInfoViewController>(World(), "TestTourInfo", bagArt,
                                                              *fx.Backend().Configs().BagsConfig(), texts, tour));
    return opened.back();
  };
  selection->OnCardInfoClick(Tour("Tour3"));
  ASSERT_EQ(opened.size(), 1u);
  TourInfoView& view = *opened[0]->TView();
  EXPECT_EQ(view._title->GetText(), "tour_info_title(3)");
  EXPECT_EQ(view._capDescription->GetText(), "tour_info_cap_description(7)");
  for (const auto& level : view._itemsLevels) EXPECT_EQ(level->GetText(), "7");
  std::vector<std::string> rows;
  for (engine::GameObject* row : view._rewardsGrid->Children()) {
    const std::string shown = row->GetComponent<testing::TextRow>()->shown;
    // A row's text starts with its sprite name, followed by a colon and the rest. Only the name is
    // compared.
    rows.push_back(shown.substr(0, shown.find(':')));
  }
  EXPECT_THAT(rows, ElementsAre("bag_sponsor", "bag_silver", "bag_gold", "bag_platinum", "bag_king"));
  EXPECT_EQ(hub->PresentedViewController(), opened[0]);

  opened[0]->Back();
  Bench().RunSeconds(1.0f);
  EXPECT_NE(hub->PresentedViewController(), opened[0]);
  // The controller is still alive through the vector, so a null view shows that closing destroyed
  // the view.
  EXPECT_EQ(opened[0]->TView(), nullptr);
}

}  // namespace
}  // namespace main_hub
