/*
 * Fills the popup for one bag slot and carries its taps out. Setup stores the opener's callbacks
 * and the slot index, works out the contents, price and unlock state, and picks a view layout from
 * that state. Taps return through guarded actions that run an opener callback, ask the bags client
 * for an unlock, or request a rewarded video whose minutes are written to the bag cache. The bag
 * is looked up again by index for each use, because the cache may be reloaded while the popup
 * stands. Setup has to come before any tap: until then the index is -1 and the callbacks are
 * empty.
 */
#include "ui/screens/economy/bag_content_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"

namespace economy {

namespace {

using metagame::MetagameUtils;

// Bags of this sub type find their contents by tutorial id instead of by tour.
constexpr const char* kTutorialSubType = "tutorial";

// Skips an empty callback, since calling an empty std::function throws std::bad_function_call.
void Call(const std::function<void()>& action) {
  if (action) action();
}

// What the panel shows of a bag: the total and the guaranteed rarities.
struct Contents {
  // The zeros stay when the config or the tour's entry is missing, so the view still gets defined
  // numbers.
  int32_t total = 0;
  int32_t rare = 0;
  int32_t epic = 0;
  int32_t unique = 0;
};

}  // namespace

std::optional<std::string> LeagueBonusText(const metagame::ILeagueCacheReadonly& leagueCache,
                                           const metagame::ILeaguesConfig& leaguesConfig,
                                           metagame::IMetagameLocalization& texts) {
  int32_t bonus = 0;
  // A std::out_of_range from the lookup means the league is unknown and costs just the bonus line;
  // any other exception passes on to the caller.
  try {
    bonus = leaguesConfig.GetLeagueInfo(leagueCache.Type()).RewardBonusPercentage();
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("League {Type} is not in the leagues config: no bonus line", leagueCache.Type());
    return std::nullopt;
  }
  if (bonus < 1) return std::nullopt;
  // The inner call localizes the league's name, which becomes the second argument. In the tests a
  // 50 % gold league gives "league_division_perk(50,league_gold)".
  return texts.GetLocalizedString("league_division_perk", {bonus, texts.GetLocalizedString(leagueCache.NameKey(), {})});
}

BagContentViewController::BagContentViewController(engine::World& world, const std::string& viewTemplate,
                                                   BagContentServices services, shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _services(std::move(services)), _wallet(wallet) {}

// Wraps a handler so that a late tap does nothing. The controller holds the one strong reference
// to _alive, so an expired token means `this` is gone and must not be touched.
BagContentViewController::Action BagContentViewController::WhileAlive(void (BagContentViewController::*method)()) {
  return [this, method, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) (this->*method)();
  };
}

// Gives null for an index outside the cache's list: -1 before Setup, or a slot lost in a reload.
// The pointer leads into the cache's vector, so don't keep it across anything that may change the
// cache.
const metagame::MatchBag* BagContentViewController::SlotBag() const {
  const std::vector<metagame::MatchBag>& bags = _services.bagCache.MatchBags();
  if (_index < 0 || static_cast<size_t>(_index) >= bags.size()) return nullptr;
  return &bags[static_cast<size_t>(_index)];
}

void BagContentViewController::Setup(main_hub::BagContentViewInfo info, const metagame::IBagsConfig& bagsConfig,
                                     const std::string& bagType, int32_t slotIndex, bool anotherOpening,
                                     Action forceOpen, Action close, Action startOpen) {
  _index = slotIndex;
  _forceOpenCallback = std::move(forceOpen);
  _closeCallback = std::move(close);
  _startOpenCallback = std::move(startOpen);
  // Just the address is kept, for ClickedSpeedUp, so the config has to live as long as taps can
  // arrive.
  _bagsConfig = &bagsConfig;
  const metagame::MatchBagConfigPtr bagConfig = bagsConfig.GetMatchBagConfigWithType(bagType);

  BagContentView* view = TView();
  if (!view) return;
  view->SetDependencies(bagsConfig, _services.clock, _services.texts);
  view->SetupCallbacks(WhileAlive(&BagContentViewController::ClickedClose),
                       WhileAlive(&BagContentViewController::ClickedForceOpen),
                       WhileAlive(&BagContentViewController::ClickedStartOpening),
                       WhileAlive(&BagContentViewController::ClickedSpeedUp));
  if (!bagConfig) {
    core::Logger::LogWarning("Bag type {Type} is not in the bags config: the popup shows no cards", bagType);
  }

  Contents contents;
  const metagame::MatchBag* slot = SlotBag();
  if (bagConfig && bagConfig->SubType() == kTutorialSubType) {
    // The tutorial id comes from the slot in the cache, as neither `info` nor `bagType` carries
    // it.
    const std::string tutorialId = slot && slot->TutorialId() ? *slot->TutorialId() : std::string();
    const auto it = bagConfig->PrizePerTour().find(tutorialId);
    if (it != bagConfig->PrizePerTour().end()) {
      const metagame::BagPrizeDistribution& prizes = it->second;
      // All three kinds count: 3 random and 2 fixed cards give 5. The rarity counts stay 0 for a
      // tutorial bag.
      contents.total = prizes.NumberOfRandomItems() + prizes.NumberOfFixedRandomItems() + prizes.NumberOfFixedItems();
    } else {
      core::Logger::LogWarning("Tutorial bag {Tutorial} has no contents: the popup shows no cards", tutorialId);
    }
  } else if (bagConfig) {
    const auto it = bagConfig->PrizePerTour().find(info.TourId);
    if (it != bagConfig->PrizePerTour().end()) {
      using gameplay_data::ItemRarity;
      using metagame::BagConfigExtensions;
      // The rarity counts are worked out from this total, so it has to be set first: 8 cards with
      // a quarter rare give 2 rare ones.
      contents.total = it->second.NumberOfRandomItems();
      contents.rare = BagConfigExtensions::GetTotalItemsPerRarity(*bagConfig, ItemRarity::RARE, contents.total);
      contents.epic = BagConfigExtensions::GetTotalItemsPerRarity(*bagConfig, ItemRarity::EPIC, contents.total);
      contents.unique = BagConfigExtensions::GetTotalItemsPerRarity(*bagConfig, ItemRarity::UNIQUE, contents.total);
    } else {
      core::Logger::LogWarning("Bag type {Type} has no contents in {Tour}: the popup shows no cards", bagType,
                               info.TourId);
    }
  }

  // The state follows from the unlock time in `info`, not from the slot, so a layout can be chosen
  // even when SlotBag gives null.
  const metagame::MatchBagState state = MetagameUtils::GetBagState(false, info.TimeToOpen, _services.clock);
  // The price depends on the state just found. A bag not yet started is priced for its whole
  // unlock time, 10800 s for the tests' silver bag.
  const int32_t price = bagConfig ? MetagameUtils::GetHardCurrencyAmountToForceOpen(bagsConfig, state, info.TimeToOpen,
                                                                                    *bagConfig, _services.clock)
                                  : 0;
  switch (state) {
    case metagame::MatchBagState::Opening:
      view->SetupUnlockingInProgress(info.BagDisplayName, info.TourName, contents.total, contents.rare, contents.epic,
                                     contents.unique, info.Sprite, price, info.TimeToOpen);
      // The button's impression is logged here, once per Setup and just when the button is
      // offered, so it doesn't count popups that hide it.
      if (slot && CanSpeedUp(*slot)) {
        view->SetupSpeedUp(_services.ads.GetSpeedUpMinutes());
        _services.analytics.ShowSpeedUpButton(kSpeedUpPlacement);
      }
      break;
    case metagame::MatchBagState::ReadyToOpen:
      // Both layouts get the same values; they differ in whether the unlock can be started from
      // here.
      if (anotherOpening) {
        view->SetupLockedBagAnotherInProgress(info.BagDisplayName, info.TourName, contents.total, contents.rare,
                                              contents.epic, contents.unique, info.Sprite, info.TotalTimeToOpen, price);
      } else {
        view->SetupLockedBag(info.BagDisplayName, info.TourName, contents.total, contents.rare, contents.epic,
                             contents.unique, info.Sprite, info.TotalTimeToOpen, price);
      }
      break;
    // Neither state fills a layout, yet the league line below is still set.
    case metagame::MatchBagState::Empty:
    case metagame::MatchBagState::Collect:
      break;
  }
  if (const std::optional<std::string> bonus =
          LeagueBonusText(_services.leagueCache, _services.leaguesConfig, _services.texts)) {
    view->SetupLeagueBonus(*bonus);
  }
}

void BagContentViewController::Present() {
  BagContentView* view = TView();
  if (!view) return;
  // The bar hangs on this popup's view while it is shown, so Dismiss has to take it off again.
  if (_wallet) _wallet->AddOnView(*view);
  view->TransitionEnter(0.0, nullptr);
}

void BagContentViewController::Dismiss() {
  BagContentView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

void BagContentViewController::ClickedClose() {
  if (BagContentView* view = TView()) {
    // The opener's close action waits for the end of the exit effect. The popup may be destroyed
    // while the effect plays, hence the token check before _closeCallback is read.
    view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.expired()) Call(_closeCallback);
    });
  }
}

// The popup does not close itself here; what follows the tap is up to the opener's action.
void BagContentViewController::ClickedForceOpen() { Call(_forceOpenCallback); }

void BagContentViewController::ClickedStartOpening() {
  // The callbacks may drop the popup.
  const auto keep = shared_from_this();
  Call(_startOpenCallback);
  // Looked up after the start action, which may itself change the cache. The event is sent before
  // UnlockBag, while the bag still stands as it was found.
  if (const metagame::MatchBag* bag = SlotBag()) {
    _services.analytics.StartOpeningBag(bag->Type(), bag->TourId());
    _services.bagsClient->UnlockBag(_index, nullptr);
  }
  // Runs the close action directly, without the exit effect of ClickedClose, and also when the
  // slot turned out to be gone.
  Call(_closeCallback);
}

void BagContentViewController::ClickedSpeedUp() {
  const metagame::MatchBag* bag = SlotBag();
  if (!bag) return;
  // Copied, because the answer comes after the video and the bag pointer may no longer be valid by
  // then.
  const std::string type = bag->Type();
  const std::string tour = bag->TourId();
  int64_t secondsRemaining = MetagameUtils::SecondsToCollect(bag->UnlockAt(), _services.clock);
  // A bag not yet started has no running countdown to measure, so the full duration from the
  // config is reported, or 0 for an unknown type.
  if (bag->GetBagState(_services.clock) == metagame::MatchBagState::ReadyToOpen) {
    const metagame::MatchBagConfigPtr config = _bagsConfig ? _bagsConfig->GetMatchBagConfigWithType(type) : nullptr;
    secondsRemaining = config ? config->SecondsToOpen() : 0;
  }
  const std::weak_ptr<bool> alive = _alive;
  // The first callback captures the index, the analytics and the cache on their own, so it can
  // record a watched video without touching `this`. That relies on the services outliving the
  // popup.
  _services.ads.BagSpeedUp(
      _index,
      [this, alive, type, tour, secondsRemaining, index = _index, &analytics = _services.analytics,
       &cache = _services.bagCache](int32_t minutes, int32_t chestRemaining, int32_t dailyRemaining) {
        // Sent before the slot check, so the video is logged even if the slot is gone. The seconds
        // are those left at the tap, before the speed-up.
        analytics.BagSpeedUp(type, tour, secondsRemaining, minutes, chestRemaining, dailyRemaining);
        // Written even when the popup has gone: the video was watched. A
        // reload meanwhile may have taken the slot away.
        if (static_cast<size_t>(index) >= cache.MatchBags().size()) return;
        cache.SpedUpBag(index, minutes);
        // Everything below uses `this`, so the token check has to stay ahead of it.
        if (alive.expired()) return;
        const metagame::MatchBag* sped = SlotBag();
        if (!sped) return;
        // Judged after the write: 600 s left and a 30 minute video reach Collect and close the
        // popup, while 5400 s leave 3600 s and refresh it. CanSpeedUp then already counts this
        // video, so the last one allowed hides the button.
        if (sped->GetBagState(_services.clock) == metagame::MatchBagState::Collect) {
          ClickedClose();
        } else if (BagContentView* view = TView()) {
          view->RefreshSpeedUp(sped->UnlockAt(), CanSpeedUp(*sped));
        }
      },
      [this, alive, type, tour, secondsRemaining](const std::string&, const std::string&) {
        // Nothing has to be saved when no video was shown, so with the popup gone both the message
        // and the event are dropped.
        if (alive.expired()) return;
        _services.wireframe.ShowMessage(_services.texts.GetLocalizedString("alert_no_video_available", {}), nullptr);
        _services.analytics.BagSpeedUpNoVideo(type, tour, secondsRemaining);
      });
}

bool BagContentViewController::CanSpeedUp(const metagame::MatchBag& bag) const {
  return _services.ads.CanSpeedUpBags() && !_services.bagCache.SpeedUpDailyLimitReached() &&
         !_services.bagCache.SpeedUpPerBagLimitReached(bag);
}

// The button returned may be hidden: while another bag unlocks, the tests get the start button
// although the notice stands in its place.
engine::GameObject* BagContentViewController::GetActiveButton() const {
  BagContentView* view = TView();
  return view ? view->GetActiveButton() : nullptr;
}

engine::GameObject* BagContentViewController::GetCloseButton() const {
  BagContentView* view = TView();
  return view ? view->GetCloseButton() : nullptr;
}

}  // namespace economy
