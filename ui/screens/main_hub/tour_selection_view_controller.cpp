/*
 * Runs the tour selection screen: it builds the cards from the player's tour records and takes a
 * tap on Play through a chain of gates to matchmaking. PreparePlay checks locks, ticket, art,
 * level cap and strings, LoadTourAssetBundle gets the arena, and CanEnterTourBroker compares the
 * money and opens matchmaking, a coin offer or the negative-gems popup. Practice leaves this chain
 * early and builds its own match. Previews and matchmaking hide the interface and the hub, and
 * their return paths restore both. Work that may finish late checks `alive_` before it touches the
 * screen.
 */
#include "ui/screens/main_hub/tour_selection_view_controller.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "assets/arenas/tour_unlock_controller.h"
#include "core/logging/logger.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "platform/ui/rect_transform.h"
#include "server/protocol/veskel_codes.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/tour_loader.h"

namespace main_hub {
namespace {

using Music = assets::MetagameAudioCollection::MusicState;
using Status = TourLoader::TourLoadCompletionStatus;

}  // namespace

// The order of initialisation matters. The base reads the view template from the parameter before
// `deps_` takes the parameter over, and the start tour is then read from `deps_`, as the parameter
// has been moved from. `deps_` must therefore stay declared before `_currentTour`, and that before
// `_selectedTour`.
TourSelectionViewController::TourSelectionViewController(engine::World& world,
                                                         TourSelectionViewControllerDependencies dependencies)
    : ViewControllerImplementation<TourSelectionView>(world, dependencies.viewTemplate),
      world_(world),
      deps_(std::move(dependencies)),
      _currentTour(deps_.toursConfig.GetHighestAffordableUnlockedTour(deps_.playerCache.InfoPerTour(),
                                                                      deps_.playerCache.SoftCurrency())),
      _selectedTour(_currentTour) {}

TourSelectionViewController::~TourSelectionViewController() {
  *alive_ = false;
  // The observer's lambda holds a bare `this`, so a screen destroyed without a Dismiss must still
  // take it out of the cache here.
  if (ticketsObserver_) deps_.ticketsCache.RemoveObserverCallback(ticketsObserver_);
}

std::string TourSelectionViewController::Text(std::string_view key,
                                              const services::LocalizationArguments& arguments) const {
  return deps_.texts.GetLocalizedString(key, arguments);
}

// Wraps an action for callbacks that may outlive this screen. Both tests are needed: the weak
// pointer fails once the screen is gone, while the flag turns false at the start of the
// destructor, when the pointer can still be locked. `this` is used just after both pass. The
// action must not be empty, because calling an empty std::function throws.
std::function<void()> TourSelectionViewController::WhileAlive(
    std::function<void(TourSelectionViewController&)> action) {
  return [this, alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
    const std::shared_ptr<bool> live = alive.lock();
    if (live && *live) action(*this);
  };
}

// Takes null, so a caller can pass on what the factory gave without a test of its own; the failure
// is logged and nothing is shown.
void TourSelectionViewController::PresentOnHub(framework::ViewControllerPtr screen) {
  if (!screen) {
    core::Logger::LogError("The screen factory gave the tour selection no screen");
    return;
  }
  deps_.hub.PresentViewController(std::move(screen));
}

void TourSelectionViewController::CloseOnHub(const std::weak_ptr<framework::IViewController>& screen) {
  // The local pointer keeps the screen alive between the two calls, even if the hub lets go of its
  // own reference in the dismissal. A screen that is already gone makes the whole call a no-op, so
  // two callbacks may both close the same popup.
  const std::shared_ptr<framework::IViewController> shown = screen.lock();
  if (!shown) return;
  deps_.hub.DismissViewController(shown);
  shown->Destroy();
}

// ---- Presenting ----

void TourSelectionViewController::Present() {
  _isPresenting = true;
  deps_.bannerHandler.SetNotificationClickBehaviour(std::make_shared<NullNotificationClickBehaviour>());
  SetupToursCells();
  if (MainHubCamera* camera = deps_.hub.GetMainHubCamera()) camera->ShowTourSelectionCamera();
  // Present may run again without a Dismiss between; without this the old observer would stay
  // registered and each ticket change would be handled twice.
  if (ticketsObserver_) deps_.ticketsCache.RemoveObserverCallback(ticketsObserver_);
  ticketsObserver_ =
      core::MakeCacheObserver<metagame::ITicketsCacheReadonly>([this](const auto&) { TicketsUpdated(); });
  deps_.ticketsCache.AddCacheObserverCallback(ticketsObserver_, true);
  if (TourSelectionView* view = TView()) view->UpdateData();
}

void TourSelectionViewController::Dismiss() {
  // While the hub waits for a tour scene the background stays up, as it is what covers the 3D hub.
  if (!deps_.hub.WaitingTourSceneLoad) DismissBackground();
  // Undoes OnCardSelectedUpdate, which switches this camera off behind the background; otherwise
  // the hub would come back without it.
  if (MainHubCamera* camera = deps_.hub.GetMainHubCamera()) camera->SetCameraActive(true);
  deps_.bannerHandler.SetNotificationClickBehaviour(std::make_shared<NullNotificationClickBehaviour>());
  // The member is emptied in the same step, so neither the destructor nor the next Present removes
  // this observer a second time.
  if (ticketsObserver_) deps_.ticketsCache.RemoveObserverCallback(std::exchange(ticketsObserver_, nullptr));
  _isPresenting = false;
  // Comes last, so that the callback finds the camera restored, the observer gone and the screen
  // marked as not presenting.
  if (_exitCallback) _exitCallback();
}

void TourSelectionViewController::SetUpTransform(engine::Transform& parent) {
  TourSelectionView* view = TView();
  if (!view) return;
  engine::GameObject& object = view->GetGameObject();
  object.SetActive(false);
  object.GetTransform().SetParent(&parent, false);
  if (ui::RectTransform* rect = ui::RectTransform::Of(object)) {
    // Anchors at the parent's corners with zero offsets make the view fill the parent at whatever
    // size it has: in a parent of 1000 by 600 the view is 1000 by 600 too.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

void TourSelectionViewController::SetupToursCells() {
  TourSelectionView* view = TView();
  if (!view) return;
  const metagame::IToursConfig& tours = deps_.toursConfig;
  // A tour the config does not know gives a negative index; the carousel then opens on the first
  // card.
  const int initialIndex = std::max(0, tours.GetTourIndex(_currentTour.TourId()));
  const std::optional<metagame::TourConfig> highestUnlocked = deps_.playerCache.HighestUnlockedTour(tours);
  const std::optional<metagame::TourConfig> highestAvailable = deps_.playerCache.HighestAvailableTour(tours);
  // With none reached, every numbered tour is above it.
  const int32_t unlockedNumber = highestUnlocked ? highestUnlocked->TourNumber() : 0;
  const int32_t availableNumber = highestAvailable ? highestAvailable->TourNumber() : 0;
  const metagame::TourInfoMap& infoPerTour = deps_.playerCache.InfoPerTour();

  std::vector<TourCardData> cards;
  int32_t trophySum = 0;
  std::optional<int32_t> relockedTourNumber;
  // Builds one card per configured tour, in the config's order. Indexes from GetTourIndex are
  // handed to the carousel as card positions, here and in SetUnlockTour, so skipping a tour would
  // shift the cards behind it. A tour without a record gets a default one for that reason.
  for (const metagame::TourConfig& tour : tours.GetTours()) {
    const auto it = infoPerTour.find(tour.TourId());
    const gameplay_data::TourInfo info = it != infoPerTour.end() ? it->second : gameplay_data::TourInfo(0, false);
    // The first relocked tour in the list sticks and is passed to its own card and those after it.
    // With tours 1 to 5 and tour 3 relocked, cards 1 and 2 get 0 and cards 3, 4 and 5 get 3, which
    // PreparePlay uses to tell the cause from the tours that wait on it.
    if (!relockedTourNumber && info.Relocked()) relockedTourNumber = tour.TourNumber();
    // The highest tour reached is itself open: with 3 as the highest unlocked number, tour 3 gives
    // 3 < 3, false, and tour 4 gives 3 < 4, locked.
    cards.emplace_back(tour, unlockedNumber < tour.TourNumber(), availableNumber < tour.TourNumber(),
                       relockedTourNumber.value_or(0), tour.MinTrophies() - trophySum, info.Trophies());
    // Added after the card is built, so a tour's own trophies do not count towards opening it.
    // With 30 and 45 trophies on the first two tours and a minimum of 100 on the third, the third
    // card asks for 100 - 75 = 25 more. The result is 0 or below once the minimum is met.
    trophySum += info.Trophies();
  }

  view->ClearEvents();
  view->OnFreeEntryClicked = [this](const metagame::TourConfig& tour, const TourCardData& card) {
    OnFreeEntryClicked(tour, card);
  };
  view->CellUpdated = [this](TourCardView& card) { CellUpdated(card); };
  view->GetFreeButtonState = [this] { return deps_.buttonsStateHandler->GetState(); };

  std::optional<gameplay_data::Deck> deck;
  // ActiveDeck throws when there is no such deck. The cards are worth showing without one, so the
  // view gets an empty optional and the setup goes on.
  try {
    deck = deps_.inventory.ActiveDeck();
  } catch (const std::out_of_range&) {
    core::Logger::LogError("The tour selection has no active deck");
  }
  TourSelectionViewScroll::Callbacks callbacks;
  callbacks.onScrollStarted = [this] { deps_.audioPlayer->PlayScrollSelection(); };
  callbacks.onCardInFocus = [this](const metagame::TourConfig& tour) { OnCardSelectedUpdate(tour); };
  callbacks.onPlay = [this](const metagame::TourConfig& tour, const TourCardData& card) {
    OnCardPlayClick(tour, card);
  };
  callbacks.onInfo = [this](const metagame::TourConfig& tour) { OnCardInfoClick(tour); };
  callbacks.onAttributes = [this](const metagame::TourConfig& tour) { OnAttributesClick(tour); };
  view->Setup(
      initialIndex, std::move(deck), std::move(cards), deps_.itemAssetsFactory, &deps_.tourAssetsCollection,
      std::move(callbacks), [this](std::function<void(bool)> keepWatching) { WatchVideo(std::move(keepWatching)); },
      [this] { FreeTicketsClick(); }, [this](const metagame::TourConfig& tour) { OnReturnFromPreviewClicked(tour); },
      [this](const metagame::TourConfig& tour, std::function<void()> skip, bool isUnlock, float seconds) {
        OnShowPreviewClicked(tour, std::move(skip), isUnlock, seconds);
      },
      TourCardView::Services{&deps_.texts, &deps_.highscore, deps_.audioPlayer}, deps_.playerCache.Trophies());
  RefreshFreeButtons();
  // False on the first pass, so the first setup asks for no reload here; a later one does, as the
  // list already shows cells. TicketsUpdated reads the same flag to know whether there are cells
  // to refresh.
  if (_loaded) view->UpdateData();
  _loaded = true;
}

// ---- Focus and background ----

void TourSelectionViewController::ShowBackground(const metagame::TourConfig& tour, std::function<void()> completion) {
  framework::widgets::BackgroundSceneView* background = _backgroundSceneView.Get();
  // Without a background `completion` is dropped, which suits its use in OnCardSelectedUpdate: the
  // hub camera must stay on when nothing covers the hub.
  if (!background) return;
  const assets::TourCourtAssetsPtr art = deps_.tourAssetsCollection.GetTourAssetsById(tour.TourId());
  // A tour without a picture keeps the previous one, and the background is still presented.
  if (art && art->tourSelectionBg) background->SetupImage(*art->tourSelectionBg, true);
  background->Present(std::move(completion));
}

void TourSelectionViewController::DismissBackground() {
  if (framework::widgets::BackgroundSceneView* background = _backgroundSceneView.Get()) background->Dismiss();
}

void TourSelectionViewController::OnCardSelectedUpdate(const metagame::TourConfig& tour) {
  // Follows the card in focus. `_currentTour` is left alone, because it names the arena that
  // ReloadCurrentArena brings back.
  _selectedTour = tour;
  ShowBackground(tour, WhileAlive([](TourSelectionViewController& self) {
                   // The opaque background hides the 3D hub meanwhile.
                   if (MainHubCamera* camera = self.deps_.hub.GetMainHubCamera()) camera->SetCameraActive(false);
                 }));
}

// ---- Play ----

void TourSelectionViewController::OnCardPlayClick(const metagame::TourConfig& tour, const TourCardData& card) {
  PreparePlay(tour, card, Payment::SoftCurrency);
}

void TourSelectionViewController::OnFreeEntryClicked(const metagame::TourConfig& tour, const TourCardData& card) {
  PreparePlay(tour, card, Payment::FreeEntries);
}

// The first gate that fails ends the attempt with its message or a log entry. The locks come
// before the practice branch, so a locked practice card is refused as well. One tap can run this
// twice: the cap popup's continue button starts it again from the top, and the ticket and the
// strings are then tested afresh.
void TourSelectionViewController::PreparePlay(const metagame::TourConfig& tour, const TourCardData& card,
                                              Payment payment) {
  if (card.IsLocked) {
    deps_.sceneWireframe.ShowMessage(Text(kRelockedTourKey, {std::to_string(card.TrophiesToUnlock)}), nullptr);
    return;
  }
  if (card.IsRelocked) {
    // With tour 3 relocked, card 5 carries 3, which differs from its own number, so the text names
    // tour 3. Card 3 carries its own number and shows the trophies it still needs.
    const std::string text =
        card.AwaitingRelockTourNumber != tour.TourNumber()
            ? Text(kRelockedDependsKey, {Text(kMatchLogTourKey, {std::to_string(card.AwaitingRelockTourNumber)})})
            : Text(kRelockedTourKey, {std::to_string(card.TrophiesToUnlock)});
    deps_.sceneWireframe.ShowMessage(text, nullptr);
    return;
  }
  if (tour.IsPractice()) {
    PlayPractice();
    return;
  }
  // The tickets are counted at the tap, since one may have run out after the card was drawn.
  if (payment == Payment::FreeEntries &&
      deps_.ticketsCache.GetTotalTickets(metagame::TicketKind::FreeEntryTicket) < 1) {
    deps_.sceneWireframe.ShowMessage(Text(kTicketExpiredKey), nullptr);
    return;
  }
  if (!deps_.tourAssetsCollection.GetTourAssetsById(tour.TourId())) {
    core::Logger::LogError("The tour {tour} has no art; Play does nothing", tour.TourId());
    return;
  }
  // The popup is offered until the flag is set, and the flag is set before the popup opens.
  // Without that order the continue action would come back here and open it again; it also means
  // that closing the popup without continuing counts as having seen it.
  if (!deps_.playerCache.SeenCapLevel()) {
    bool capped = false;
    try {
      capped = deps_.inventory.ActiveDeck().Cap(tour.CapLevel()).Capped();
    } catch (const std::out_of_range&) {
      core::Logger::LogError("The active deck cannot be capped for {tour}; Play does nothing", tour.TourId());
      return;
    }
    if (capped) {
      deps_.playerCache.SetSeenCapLevel(true);
      ShowTourCapInfo(tour, WhileAlive([tour, card, payment](TourSelectionViewController& self) {
                        self.PreparePlay(tour, card, payment);
                      }));
      return;
    }
  }
  // With strings in hand the arena load starts at once. Otherwise the popup decides: its first
  // callback goes on to the load without repeating the gates above, and its second uses the
  // matchmaking cancel path to bring the background, the music, the view and the hub back.
  if (!deps_.outOfStringsHandler.IsLacking()) {
    LoadTourAssetBundle(tour, payment);
    return;
  }
  // Bought strings keep the free entry asked for: the ticket is still the player's.
  shared::OutOfStringsPopupPtr popup = deps_.outOfStringsHandler.GetPopup(
      shared::OutOfAnyStringsHandler::kTourSelectionLocation, tour.TourNumber(), deps_.wallet.get(),
      WhileAlive([tour, payment](TourSelectionViewController& self) { self.LoadTourAssetBundle(tour, payment); }),
      WhileAlive([](TourSelectionViewController& self) { self.OnMatchmakingCancelled(); }));
  PresentOnHub(popup);
}

void TourSelectionViewController::LoadTourAssetBundle(const metagame::TourConfig& tour, Payment payment) {
  std::shared_ptr<RemoteDownloadPopupViewController> popup = TourLoader::Load(
      tour.TourNameKey(), deps_.tourAssetsCollection.GetSceneAssetBundleById(tour.TourId()), deps_.assetBundleLibrary,
      deps_.viewControllerFactory, deps_.texts, TourLoader::TourDownloadReason::Preview,
      [complete = WhileAlive([tour, payment](TourSelectionViewController& self) {
         self.CanEnterTourBroker(tour, payment);
       })](Status status) {
        // A tour with no arena to load still goes on to the money check; a failed load ends the
        // attempt here.
        if (status != Status::Failed) complete();
      },
      nullptr);
  // Load may give no popup, and that is no error here, so null is kept from PresentOnHub, which
  // would log it.
  if (popup) PresentOnHub(std::move(popup));
}

void TourSelectionViewController::PresentNegativeGems() {
  PresentOnHub(deps_.viewControllerFactory.CreateNegativeGemsPopupViewController(deps_.hub));
}

void TourSelectionViewController::CanEnterTourBroker(const metagame::TourConfig& tour, Payment payment) {
  // A free entry skips the coin comparison but not the matchmaking check inside. A balance equal
  // to the fee is enough: with a fee of 500, a balance of 500 goes in and 499 leads to an offer
  // for the missing 1.
  if (payment == Payment::FreeEntries || deps_.playerCache.SoftCurrency() >= tour.EntryFee()) {
    if (deps_.playerCache.CanEnterMatchMaking()) {
      ShowMatchmaking(tour, payment);
    } else {
      PresentNegativeGems();
    }
  } else {
    OfferCoinConversion(tour, payment);
  }
  if (payment == Payment::FreeEntries) deps_.analytics.SubscriptionUseFreeEntryPerk(Location, tour.TourId());
  // Counts the press and not the entry, so it is sent whichever screen the branches above chose.
  deps_.analytics.PressedEnterTour(tour.EntryFee(), tour.TourNumber(), deps_.playerCache.Trophies(),
                                   tour.WinTrophies());
}

// Prices the shortfall, not the fee. With a fee of 500, a balance of 120 lacks 380, and a balance
// of -50 lacks 550. `payment` travels along so that BuyCoins can open matchmaking as it was asked
// for.
void TourSelectionViewController::OfferCoinConversion(const metagame::TourConfig& tour, Payment payment) {
  // Above 0, and above the fee only for a balance in debt.
  const int64_t missing = tour.EntryFee() - deps_.playerCache.SoftCurrency();
  const std::optional<int32_t> gemCost =
      metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(deps_.shopCache, missing);
  // The upper bound keeps the narrowing cast below exact. An empty price means that the shop
  // cannot convert this amount, and then there is nothing to offer.
  if (!gemCost || missing > std::numeric_limits<int32_t>::max()) {
    core::Logger::LogError("The shop gives no gem price for {coins} coins", missing);
    return;
  }
  const auto missingCoins = static_cast<int32_t>(missing);
  std::shared_ptr<IBuyCoinsPopUpViewController> popup =
      deps_.viewControllerFactory.CreateBuyCoinsPopupViewController(deps_.wallet.get());
  if (!popup) {
    core::Logger::LogError("The screen factory gave no buy-coins popup");
    return;
  }
  // The popup stores the callbacks that close it; a strong pointer in them would make it keep
  // itself alive.
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->SetupView(missingCoins, *gemCost);
  popup->SetupCallbacks(
      WhileAlive([weak, tour, payment, missingCoins, cost = *gemCost](TourSelectionViewController& self) {
        // Closed first, because BuyCoins may present another popup or the matchmaking screen at
        // once.
        self.CloseOnHub(weak);
        self.BuyCoins(tour, payment, missingCoins, cost);
      }),
      WhileAlive([weak](TourSelectionViewController& self) { self.CloseOnHub(weak); }), [] {});
  PresentOnHub(popup);
}

void TourSelectionViewController::BuyCoins(const metagame::TourConfig& tour, Payment payment, int32_t missingCoins,
                                           int32_t gemCost) {
  // Tested again here: the player's state may have changed while the popup was open, and this way
  // in does not pass through CanEnterTourBroker.
  if (!deps_.playerCache.CanEnterMatchMaking()) {
    PresentNegativeGems();
    return;
  }
  // Gems equal to the price are enough: at a price of 20, 20 gems go on to the conversion and 19
  // bring up the promotion.
  if (deps_.playerCache.HardCurrency() < gemCost) {
    std::shared_ptr<IGemsPromotionViewController> promotion =
        deps_.viewControllerFactory.CreateGemsPromotionViewController(deps_.wallet.get());
    if (!promotion) {
      core::Logger::LogError("The screen factory gave no gems promotion");
      return;
    }
    const std::weak_ptr<framework::IViewController> weak = promotion;
    promotion->SetupView(gemCost, kEnterFeeLocation);
    promotion->SetupCallbacks(WhileAlive([weak](TourSelectionViewController& self) { self.CloseOnHub(weak); }), [] {});
    PresentOnHub(promotion);
    return;
  }
  // The shop's answer may come after this screen is gone, so its callback holds the analytics
  // service and plain copies of the numbers instead of `this`.
  telemetry::IAnalytics& analytics = deps_.analytics;
  const int32_t fee = tour.EntryFee();
  deps_.shopClient.ConvertGemsToPayCoins(fee, [&analytics, fee, missingCoins, gemCost] {
    analytics.ConvertedGemsToCoins(fee, missingCoins, gemCost, Location);
  });
  // The shop client credits the fee at once; matchmaking need not wait for the answer.
  ShowMatchmaking(tour, payment);
}

// Last stop before the matchmaking screen. With a usable string, or none active, it opens
// directly. With one that cannot be consumed, a replacement is equipped first, a message names it,
// and the screen opens from the message's callback.
void TourSelectionViewController::ShowMatchmaking(const metagame::TourConfig& tour, Payment payment) {
  gameplay_data::PlayerItemInfoPtr string = deps_.inventory.ActiveString();
  if (!string || !deps_.inventory.CannotConsume(*string)) {
    if (TourSelectionView* view = TView()) view->Disable();
    PresentMatchmaking(tour, payment, nullptr);
    return;
  }
  gameplay_data::PlayerItemInfoPtr replacement = deps_.inventory.GetReplacementString(deps_.shopCache);
  // Left before the view is disabled, so the carousel stays as it was when there is no replacement
  // to equip.
  if (!replacement || !replacement->ItemId()) return;
  const std::string& itemId = *replacement->ItemId();
  deps_.playerClient.EquipItem(itemId, deps_.inventory.ActiveDeckId(), kEquipLocation, nullptr, false);
  if (TourSelectionView* view = TView()) view->Disable();
  const std::string name = deps_.itemAssetsFactory ? deps_.itemAssetsFactory->GetItemName(itemId) : itemId;
  // The string that ran out travels in the callback, because the active one has been replaced by
  // then and the matchmaking screen is told which string was replaced.
  deps_.sceneWireframe.ShowMessage(Text(kStringOutKey, {name}),
                                   WhileAlive([tour, payment, string](TourSelectionViewController& self) {
                                     self.PresentMatchmaking(tour, payment, string);
                                   }));
}

void TourSelectionViewController::PresentMatchmaking(const metagame::TourConfig& tour, Payment payment,
                                                     gameplay_data::PlayerItemInfoPtr replacedString) {
  deps_.audioPlayer->SetMusicState(Music::kSearchingForOpponent);
  if (TourSelectionView* view = TView()) view->Hide(kHideSeconds);
  std::shared_ptr<ITourMatchmakingViewController> matchmaking =
      deps_.viewControllerFactory.CreateMatchmakingViewControllerWithWallet(tour, payment, deps_.wallet.get());
  if (matchmaking) {
    // The callbacks are set before the screen is presented, so that a cancel finds its handler in
    // place.
    matchmaking->Setup(tour.EntryFee(), tour.TourId(), std::move(replacedString),
                       WhileAlive([](TourSelectionViewController& self) { self.OnMatchmakingCancelled(); }), [] {});
    matchmaking->SetupTourCap(tour.CapLevel());
  }
  PresentOnHub(matchmaking);
  const assets::TourCourtAssetsPtr art = deps_.tourAssetsCollection.GetTourAssetsById(tour.TourId());
  // The arena is loaded behind the matchmaking screen just for tours whose art names a camera for
  // it. The background stays up until the load completes, so the change of arena is not seen.
  if (art && !art->matchmakingCinematicCameraName.empty()) {
    deps_.hub.LoadTourArena(
        tour.TourId(), WhileAlive([](TourSelectionViewController& self) { self.DismissBackground(); }), [] {},
        std::nullopt);
  }
  deps_.hub.DisplayMainHub(false);
}

// Takes back what PresentMatchmaking did: the background shows the tour in focus again, the music
// returns to the selection, and the view and the hub reappear. It also serves the out-of-strings
// popup, where no match was opened, so its steps must work from that state too.
void TourSelectionViewController::OnMatchmakingCancelled() {
  ShowBackground(_selectedTour, nullptr);
  const assets::TourCourtAssetsPtr selected = deps_.tourAssetsCollection.GetTourAssetsById(_selectedTour.TourId());
  // The hub may hold an arena other than the focused tour's by now; the current tour's arena is
  // then asked for again.
  if (!IsHubArena(selected)) ReloadCurrentArena();
  deps_.audioPlayer->SetMusicStateIfNeeded(Music::kSelectTour);
  if (TourSelectionView* view = TView()) view->Show();
  deps_.hub.DisplayMainHub(true);
}

void TourSelectionViewController::OnConsumableSuggestion() {
  if (TourSelectionView* view = TView()) view->Show();
}

// ---- Practice ----

void TourSelectionViewController::PlayPractice() {
  const std::vector<metagame::TourConfig>& tours = deps_.toursConfig.GetTours();
  if (tours.empty()) return;
  // Practice uses the first tour of the config, whichever practice card was tapped. It is copied
  // because the callbacks below run later.
  const metagame::TourConfig practice = tours.front();
  // Raised here and lowered in the completions below: on failure, when there is no arena, and
  // after the scene load. A new way out of them needs the same call.
  deps_.analytics.UpdateLoadingState(true);
  std::shared_ptr<RemoteDownloadPopupViewController> popup = TourLoader::Load(
      practice.TourNameKey(), deps_.tourAssetsCollection.GetSceneAssetBundleById(practice.TourId()),
      deps_.assetBundleLibrary, deps_.viewControllerFactory, deps_.texts, TourLoader::TourDownloadReason::Match,
      [this, alive = std::weak_ptr<bool>(alive_), practice](Status status) {
        const std::shared_ptr<bool> live = alive.lock();
        if (!live || !*live) return;
        if (status == Status::Failed) {
          deps_.analytics.UpdateLoadingState(false);
          return;
        }
        const std::shared_ptr<const assets::ArenaSceneCollection> arena =
            deps_.tourAssetsCollection.GetArenaAssetsById(practice.TourId());
        // Without an arena the match can start straight away, so the scene loading view and the
        // muting are skipped.
        if (status == Status::NoArenasToLoad || !arena) {
          deps_.analytics.UpdateLoadingState(false);
          StartPractice();
          return;
        }
        deps_.sceneWireframe.PresentLoadingView(kSceneLoading);
        deps_.audioPlayer->SetMusicVolume(0.0f);
        // The wireframe and the analytics outlive every screen, so the completion needs no screen.
        framework::ISceneWireframe& wireframe = deps_.sceneWireframe;
        telemetry::IAnalytics& analytics = deps_.analytics;
        auto start = WhileAlive([](TourSelectionViewController& self) { self.StartPractice(); });
        deps_.scenePool.Load(
            arena,
            [start, arena, &wireframe, &analytics] {
              // Runs before the scene loading view is dismissed: StartPractice puts up its own
              // loading view first, so one covers the screen throughout.
              start();
              // The error is caught so that the loading view is still dismissed and the loading
              // state lowered; the practice goes on with the scene that was active.
              try {
                wireframe.SetActiveScene(arena->ActiveSceneName());
              } catch (const assets::NoMatchingSceneError& error) {
                core::Logger::LogWarning("The practice arena has no active scene: {error}", std::string(error.what()));
              }
              wireframe.DismissLoading(kSceneLoading, nullptr);
              analytics.UpdateLoadingState(false);
            },
            std::nullopt);
      },
      nullptr);
  if (popup) PresentOnHub(std::move(popup));
}

void TourSelectionViewController::StartPractice() {
  deps_.sceneWireframe.PresentLoadingView(kPracticeLoading);
  // The match builds on the next loop turn, so that the loading view is drawn first, by this screen's practice
  // factory: a screen gone by then builds none. The match's exit runs after the hub and this screen are gone, so it
  // holds only what outlives them: the wireframe, the world, the music and a main-hub maker of its own.
  framework::ISceneWireframe& wireframe = deps_.sceneWireframe;
  deps_.routineHost.DispatchAsync(
      [this, alive = std::weak_ptr<bool>(alive_), &wireframe] {
        const std::shared_ptr<bool> live = alive.lock();
        // No match will be built to replace the loading view, so it has to be taken down here,
        // through the wireframe reference and not through the screen.
        if (!live || !*live) {
          wireframe.DismissLoading(kPracticeLoading, nullptr);
          return;
        }
        // The hub maker is fetched now, while the screen and its factory exist, and is carried by
        // value into the exit, which runs when both may be gone.
        front_end::Match match =
            deps_.practiceFactory.CreatePracticeTimeTrial([&wireframe, &world = world_, audio = deps_.audioPlayer,
                                                           makeHub = deps_.viewControllerFactory.GetMainHubMaker()] {
              wireframe.PresentLoadingView(kMainMenuLoading);
              // The practice arena may have been made the active scene, so the root scene is made
              // active again before the new hub is built.
              wireframe.SetActiveScene(framework::Framework::RootScene(world));
              audio->SetMusicState(Music::kMainMenu);
              // The volume was set to 0 before the arena load, and this is where it comes back
              // after the match.
              audio->SetMusicVolume(1.0f);
              if (std::shared_ptr<framework::ViewController> hub = makeHub()) {
                wireframe.PresentViewController(std::move(hub), nullptr);
              } else {
                core::Logger::LogError("The screen factory gave no main hub after the practice");
              }
            });
        if (!match.ViewController) {
          core::Logger::LogError("The practice match has no screen");
          return;
        }
        wireframe.PresentViewController(match.ViewController, nullptr);
      },
      0.0f);
}

// ---- Information popups ----

void TourSelectionViewController::OnCardInfoClick(const metagame::TourConfig& tour) {
  std::shared_ptr<TourInfoViewController> popup = deps_.viewControllerFactory.CreateTourInfoViewController(tour);
  // Tested here and not left to PresentOnHub, because the popup's Closed event is used before it
  // is presented.
  if (!popup) {
    core::Logger::LogError("The screen factory gave no tour info popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  // The popup holds its own subscription: its Closed lives as long as it does.
  auto closed = std::make_shared<core::Subscription>();
  *closed =
      popup->Closed.Subscribe(WhileAlive([weak, closed](TourSelectionViewController& self) { self.CloseOnHub(weak); }));
  PresentOnHub(popup);
}

void TourSelectionViewController::OnAttributesClick(const metagame::TourConfig& tour) {
  // With no action to continue with, the popup's continue button just closes it.
  ShowTourCapInfo(tour, nullptr);
}

// Shows how the active deck fares under the tour's cap. Both the attributes button and PreparePlay
// come here, and they differ in `continueAction` alone, which may be empty. The deck is read when
// the popup is built, so a missing one is caught here and the continue action is then not run.
void TourSelectionViewController::ShowTourCapInfo(const metagame::TourConfig& tour,
                                                  std::function<void()> continueAction) {
  std::shared_ptr<ICapLevelPopupViewController> popup;
  try {
    popup = deps_.viewControllerFactory.CreateCapLevelViewController(deps_.inventory.ActiveDeck(), tour.CapLevel());
  } catch (const std::out_of_range&) {
    core::Logger::LogError("The cap popup has no deck to show for {tour}", tour.TourId());
    return;
  }
  if (!popup) {
    core::Logger::LogError("The screen factory gave no cap popup");
    return;
  }
  const std::weak_ptr<framework::IViewController> weak = popup;
  popup->SetupCallbacks(WhileAlive([weak](TourSelectionViewController& self) { self.CloseOnHub(weak); }),
                        WhileAlive([weak, continueAction](TourSelectionViewController& self) {
                          // The popup is closed before the action runs, because the action may be
                          // PreparePlay, which can present a popup of its own.
                          self.CloseOnHub(weak);
                          if (continueAction) continueAction();
                        }),
                        WhileAlive([weak](TourSelectionViewController& self) {
                          self.CloseOnHub(weak);
                          self.deps_.hub.PresentLineUpTab();
                        }));
  PresentOnHub(popup);
}

// ---- Previews ----

bool TourSelectionViewController::IsHubArena(const assets::TourCourtAssetsPtr& tourAssets) const {
  // Null must not match: were the hub's tour unknown to the collection as well, two null pointers
  // would compare equal. The test compares pointers, so it relies on the collection giving the
  // same object for the same tour.
  return tourAssets && deps_.tourAssetsCollection.GetTourAssetsById(deps_.hub.MainHubTourId()) == tourAssets;
}

void TourSelectionViewController::ReloadCurrentArena() {
  const std::shared_ptr<const assets::ArenaSceneCollection> arena =
      deps_.tourAssetsCollection.GetArenaAssetsById(_currentTour.TourId());
  if (!arena) return;
  try {
    // A return to the screen must not start a download, so an arena that is not on the device is
    // left out and the hub keeps what it shows. The library throws for an arena it does not know,
    // which ends the same way.
    if (arena->WillNeedDownload(deps_.assetBundleLibrary).NeedsDownload) return;
  } catch (const std::exception& error) {
    core::Logger::LogError("The arena of {tour} is unknown to the library: {error}", _currentTour.TourId(),
                           std::string(error.what()));
    return;
  }
  deps_.hub.LoadTourArena(
      _currentTour.TourId(), [] {}, [] {}, engine::ThreadPriority::kHigh);
}

void TourSelectionViewController::HideInterface() {
  deps_.wallet->SetVisible(false);
  if (TourSelectionView* view = TView()) view->Hide(kHideSeconds);
  deps_.hub.DisplayMainHub(false);
}

// Counterpart of HideInterface, and of SetUnlockTour, which hides the wallet, the hub and the free
// buttons. The final refresh is what brings a free button back after an unlock, and it picks up a
// state that changed during the preview.
void TourSelectionViewController::ShowInterface() {
  if (TourSelectionView* view = TView()) view->Show();
  deps_.wallet->SetVisible(true);
  deps_.wallet->PlayEnterAnimation();
  deps_.hub.DisplayMainHub(true);
  RefreshFreeButtons();
}

void TourSelectionViewController::OnShowPreviewClicked(const metagame::TourConfig& tour, std::function<void()> skip,
                                                       bool isUnlock, float seconds) {
  // An unlock preview runs by itself, so it goes to ShowArenaPreview, which gives up when the
  // arena would need a download. A preview the player asks for may show the download popup
  // instead.
  if (isUnlock) {
    HideInterface();
    ShowArenaPreview(tour, std::move(skip), isUnlock, seconds);
    return;
  }
  std::shared_ptr<RemoteDownloadPopupViewController> popup = TourLoader::Load(
      tour.TourNameKey(), deps_.tourAssetsCollection.GetSceneAssetBundleById(tour.TourId()), deps_.assetBundleLibrary,
      deps_.viewControllerFactory, deps_.texts, TourLoader::TourDownloadReason::Preview,
      [loaded = WhileAlive([tour, isUnlock, seconds](TourSelectionViewController& self) {
         // Hidden once the bundle is there, so the interface stays in place while the download
         // popup is open.
         self.HideInterface();
         self.deps_.hub.LoadTourArena(tour.TourId(),
                                      self.WhileAlive([tour, isUnlock, seconds](TourSelectionViewController& screen) {
                                        screen.DismissBackground();
                                        screen.SetCamerasForPreview(tour, isUnlock, seconds);
                                        if (TourSelectionView* view = screen.TView()) view->EnableSkipPreviewButton();
                                      }),
                                      self.WhileAlive([](TourSelectionViewController& screen) {
                                        screen.DismissBackground();
                                        screen.ShowInterface();
                                      }),
                                      std::nullopt);
       })](Status status) {
        // Stricter than LoadTourAssetBundle: with no arena to load there is nothing to preview, so
        // that status does not count as success here.
        if (status == Status::Succeeded) loaded();
      },
      nullptr);
  if (!popup) return;
  if (TourSelectionView* view = TView()) {
    // Subscribed before the popup is presented, so a quick cancel is not missed. The cancel takes
    // the usual way out, through the view's HideTourPreview and back to
    // OnReturnFromPreviewClicked.
    downloadCancel_ = popup->CancelCallback.Subscribe([weak = engine::Weak<TourSelectionView>(view)] {
      if (TourSelectionView* shown = weak.Get()) shown->HideTourPreview();
    });
  }
  PresentOnHub(std::move(popup));
}

void TourSelectionViewController::ShowArenaPreview(const metagame::TourConfig& tour, std::function<void()> skip,
                                                   bool isUnlock, float seconds) {
  const assets::TourCourtAssetsPtr art = deps_.tourAssetsCollection.GetTourAssetsById(tour.TourId());
  // Stored before the checks, so that a preview that cannot run still calls it from
  // ReturnFromPreview.
  _skipPreview = std::move(skip);
  // The tests run from left to right and each protects the next from a null pointer. Passing them
  // all is still not enough: the arena must also be on the device.
  bool canRun = art && art->arenaAssets && !art->arenaAssets->Empty() && !art->tourUnlockCinematicCameraName.empty();
  if (canRun) {
    try {
      canRun = !art->arenaAssets->WillNeedDownload(deps_.assetBundleLibrary).NeedsDownload;
    } catch (const std::exception& error) {
      core::Logger::LogError("The arena of {tour} is unknown to the library: {error}", tour.TourId(),
                             std::string(error.what()));
      canRun = false;
    }
  }
  TourSelectionView* view = TView();
  if (!canRun) {
    if (view) {
      view->HideTourPreview();
      view->EnableTourScroll();
      view->InterruptTourUnlock();
    }
    // HideTourPreview above may already have come back through OnReturnFromPreviewClicked, but not
    // without a view or when another tour is in focus, so the return is made here as well. When
    // both run, the second finds `_skipPreview` empty and the callback still runs once.
    ReturnFromPreview(art);
    return;
  }
  if (view) view->EnableSkipPreviewButton();
  // The hub already shows this arena, so the cameras are set at once without a load.
  if (IsHubArena(art)) {
    DismissBackground();
    SetCamerasForPreview(tour, isUnlock, seconds);
    return;
  }
  deps_.hub.LoadTourArena(
      tour.TourId(), WhileAlive([tour, isUnlock, seconds](TourSelectionViewController& self) {
        self.DismissBackground();
        self.SetCamerasForPreview(tour, isUnlock, seconds);
      }),
      [] {}, engine::ThreadPriority::kHigh);
}

void TourSelectionViewController::SetCamerasForPreview(const metagame::TourConfig& tour, bool isUnlock, float seconds) {
  engine::GameObject* camera = _tourFactory ? _tourFactory->GetTourUnlockCinematicCamera(tour.TourId()) : nullptr;
  // Noted before the controller is tested, so that ReturnFromPreview destroys the camera even when
  // it has no controller.
  _previewCam = camera;
  auto* controller = camera ? camera->GetComponent<assets::TourUnlockController>() : nullptr;
  if (!controller) return;
  // Subscribed before the countdown starts, so that a very short one cannot end unheard. The end
  // goes to the view, which reports the noted tour back to this screen.
  previewTimerEnded_ = controller->EventTourTimerEnded.Subscribe([weak = engine::Weak<TourSelectionView>(TView())] {
    if (TourSelectionView* view = weak.Get()) view->HideTourPreview();
  });
  controller->StartCountdown(seconds);
  if (isUnlock) controller->ShowTourUnlockText();
}

void TourSelectionViewController::OnReturnFromPreviewClicked(const metagame::TourConfig& tour) {
  // A return for a tour that has left the focus is ignored; it would put the wrong picture on the
  // background.
  if (tour.TourNumber() != _selectedTour.TourNumber()) return;
  ReturnFromPreview(deps_.tourAssetsCollection.GetTourAssetsById(tour.TourId()));
}

// Common end of the previews. It covers the hub first, then restores the interface and the arena,
// and then clears the preview's timer, camera and callback. `previewed` may be null: the
// background keeps its picture and the current arena is asked for again.
void TourSelectionViewController::ReturnFromPreview(const assets::TourCourtAssetsPtr& previewed) {
  framework::widgets::BackgroundSceneView* background = _backgroundSceneView.Get();
  if (background) {
    if (previewed && previewed->tourSelectionBg) background->SetupImage(*previewed->tourSelectionBg, true);
    background->Present(nullptr);
  }
  ShowInterface();
  if (!IsHubArena(previewed)) ReloadCurrentArena();
  // Dropped before the camera that carries the timer is destroyed, so a late end of the countdown
  // cannot start another return.
  previewTimerEnded_.Reset();
  if (engine::GameObject* camera = _previewCam.Get()) world_.Destroy(camera);
  _previewCam = nullptr;
  // The member is emptied before the call, so a second return does nothing, and a preview started
  // from within the callback can store its own without it being wiped.
  if (std::function<void()> skip = std::exchange(_skipPreview, nullptr)) skip();
}

// ---- Tour unlock ----

void TourSelectionViewController::SetUnlockTour(const std::string& tourId) {
  deps_.wallet->SetVisible(false);
  deps_.hub.DisplayMainHub(false);
  TourSelectionView* view = TView();
  if (!view) return;
  // The buttons stay hidden through the celebration until ShowInterface refreshes them.
  view->SetFreeButtonState(FreeButtonState::AllHidden);
  const int32_t index = deps_.toursConfig.GetTourIndex(tourId);
  // The index is passed on as a card position, so a negative one for an unknown tour must stop
  // here.
  if (index < 0) {
    core::Logger::LogError("No tour {tour} to celebrate", tourId);
    return;
  }
  view->SetUnlockTour(index);
}

// ---- Free buttons ----

void TourSelectionViewController::RefreshFreeButtons() {
  if (TourSelectionView* view = TView()) view->SetFreeButtonState(deps_.buttonsStateHandler->GetState());
}

void TourSelectionViewController::TicketsUpdated() {
  // The ticket cache can report before there are cells to refresh; the free buttons do not depend
  // on the cells and are refreshed either way.
  if (_loaded) {
    if (TourSelectionView* view = TView()) view->UpdateData();
  }
  RefreshFreeButtons();
}

void TourSelectionViewController::CellUpdated(TourCardView& card) {
  // Gives the card the time left until the next free entry, not the moment itself. With the update
  // due at 1000, a clock at 940 gives 60 and a clock at 1010 gives 0 instead of -10.
  const int64_t next = deps_.ticketsCache.NextTicketUpdate(metagame::TicketKind::FreeEntryTicket);
  card.NextFreeEntryInTime(std::max<int64_t>(0, next - deps_.clock.Now()));
}

void TourSelectionViewController::FreeTicketsClick() { deps_.hub.PresentEventTab(); }

void TourSelectionViewController::WatchVideo(std::function<void(bool)> completion) {
  services::IAds& ads = deps_.ads;
  const metagame::IPlayerCacheReadonly& player = deps_.playerCache;
  // Holds no `this`, since it also runs when the screen is gone; the view's own completion copes
  // with that. Videos left are not enough to keep the button: the ads service must also still
  // allow free coins at the player's present balance.
  auto keepWatching = [completion = std::move(completion), &ads, &player](bool result) {
    if (completion) completion(result && ads.CanGetFreeCoins(player.SoftCurrency()));
  };
  // Muted for the video; with the screen still alive, either answer below sets the volume back to
  // 1.
  deps_.audioPlayer->SetMusicVolume(0.0f);
  deps_.analytics.ClickedGetFreeCoins();
  deps_.ads.GetFreeCoins(
      [this, alive = std::weak_ptr<bool>(alive_), keepWatching](int32_t prize, int32_t remaining) {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) {
          deps_.sceneWireframe.ShowMessage(Text(kFreeCoinsKey, {std::to_string(prize)}), nullptr);
          deps_.analytics.CoinsVariation(prize, kAdsVariation);
          const engine::Vector3 from = TView() ? TView()->freeCointsButtonPosition() : engine::Vector3{};
          // The balance read here is taken to include the prize already, so the count starts below
          // it: with 1200 coins after a prize of 200 it runs from 1000.
          deps_.wallet->RunCoinsAnimation(deps_.playerCache.SoftCurrency() - prize, prize, from, nullptr);
          deps_.audioPlayer->SetMusicVolume(1.0f);
        }
        keepWatching(remaining > 0);
      },
      [this, alive = std::weak_ptr<bool>(alive_), keepWatching](const std::string& key, const std::string& code) {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) {
          deps_.sceneWireframe.ShowMessage(Text(key), nullptr);
          deps_.audioPlayer->SetMusicVolume(1.0f);
        }
        // Too many requests hides the button. After another error the player may try again, as
        // long as the balance test in `keepWatching` agrees.
        keepWatching(code != protocol::VeskelCodes::TooManyRequests);
      });
}

}  // namespace main_hub
