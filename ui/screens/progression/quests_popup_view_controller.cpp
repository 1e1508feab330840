/*
 * Fills the view from the caches and takes each claim from the tap to the rebuilt screen. A claim
 * puts its id in _claimInProgressSet, plays its reward through QuestSequences, then goes through
 * FinishClaimAnimation to CompleteClaim; a failed one leaves through ClaimFailed. While the set
 * holds an id, cache changes rebuild nothing, so rows and bar stay steady under the effects.
 * Overlapping claims share _barCache, which is why the order of inserting, updating and erasing
 * matters. Callbacks that can arrive late check a weak copy of _alive before touching the
 * controller.
 */
#include "ui/screens/progression/quests_popup_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "services/localization_format.h"

namespace progression {

namespace {

using metagame::QuestRewardType;

}  // namespace

// The observers take their caches from the _services member, so _services has to stay declared
// before _observers. They are only switched on in Present.
QuestsPopupViewController::QuestsPopupViewController(engine::World& world, const std::string& view_template,
                                                     QuestsPopupServices services)
    : framework::ViewControllerImplementation<QuestsPopupView>(world, view_template),
      _services(services),
      _observers(
          _services.questsCache, _services.bagCache, _services.premiumCache, [this] { OnQuestsCacheChanged(); },
          [this] { OnOtherCacheChanged(); }) {
  // The view goes with this screen; `this` outlives its uses.
  if (QuestsPopupView* view = TView()) view->Updated = [this] { UpdateLoading(); };
}

// Code that shares the flag reads false from here on; a weak copy expires once the last shared
// owner is gone.
QuestsPopupViewController::~QuestsPopupViewController() { *_alive = false; }

void QuestsPopupViewController::Setup(std::function<void()> quests_bag_open_action,
                                      std::function<void()> close_action) {
  _questsBagOpenCallback = std::move(quests_bag_open_action);
  _closeCallback = std::move(close_action);
}

void QuestsPopupViewController::Present() {
  if (QuestsPopupView* view = TView()) view->GetGameObject().SetActive(true);
  // The quests are marked as seen before the observers are added, so a change notice from this
  // call cannot set off a second SetupView.
  _services.questsCache.SetQuestSeen();
  _services.analytics.ShowQuests();
  SetupView();
  _observers.Add();
  if (QuestsPopupView* view = TView()) view->TransitionEnter(nullptr);
}

// Does not cancel running claims: their callbacks test _alive, not whether the popup is presented.
void QuestsPopupViewController::Dismiss() {
  if (QuestsPopupView* view = TView()) view->DestroyTooltips();
  _observers.Remove();
}

// Rebuilds the whole screen from the caches, on Present and after each change that is let through.
void QuestsPopupViewController::SetupView() {
  QuestsPopupView* view = TView();
  if (!view) return;
  if (QuestsScrollView* list = view->_scroller.Get()) {
    list->Setup(
        {_services.bagCache, _services.questsCache, _services.premiumCache, _services.seasonCache.CurrentSeason(),
         _services.questsCache.ActiveQuests(), _services.questsCache.UnclaimedExpiredQuests(), _services.clock,
         _services.bagAssets, _services.itemsAssets, _services.itemsConfig, _services.bagsConfig,
         _services.questsConfig, _services.texts},
        {[this](const std::string& id, engine::Vector3 origin) { ClaimIndividualQuest(id, origin); },
         [this](engine::Vector3 origin) { ClaimVictoryBag(origin); },
         [this](const std::string& id, QuestViewCell::LoadingAction loading) {
           ShowRerollQuestPopup(id, std::move(loading));
         },
         [this] { ShowOutOfRerollsMessage(); }});
  }
  // Has to come before SetupQuestsBag: drawing the bar copies the collect or the info action into
  // the bag button, and would otherwise copy the previous one.
  view->SetupActions(
      [this] {
        if (_questsBagOpenCallback) _questsBagOpenCallback();
      },
      [this] { QuestsBagInfoCallback(); }, [this] { OnClose(); });
  SetupQuestsBag();
}

// Without a quest bag the panel keeps what it last showed. A bag type with no assets is named by
// its raw subtype.
void QuestsPopupViewController::SetupQuestsBag() {
  QuestsPopupView* view = TView();
  const metagame::QuestBag* bag = _services.bagCache.GetQuestChest();
  if (!view || !bag) return;
  metagame::IMetagameLocalization& texts = _services.texts;
  const assets::BagAssetsPtr look = _services.bagAssets.GetBagAssetsByType(bag->SubType());
  const std::string name = look ? texts.GetLocalizedString(look->nameKey, {}) : bag->SubType();
  std::string tour;
  // A tour id missing from the config costs only the label: it stays empty, a warning is logged,
  // and the name, icon and bar are still drawn.
  try {
    tour = texts.GetLocalizedString(
        "tour_label", {static_cast<int64_t>(_services.toursConfig.GetTourById(bag->TourID()).TourNumber())});
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("Quest bag tour {Tour} is not in the tours config", bag->TourID());
  }
  view->SetupQuestsBag(metagame::LocalizationExtensions::ToUpperLocalized(
                           texts, texts.GetLocalizedString("shop_arena_bag_title", {name})),
                       tour, _services.bagAssets.GetBagSprite(bag->SubType()));
  DrawBar(bag->PointsFilled(), bag->PointsToClaim());
}

void QuestsPopupViewController::DrawBar(int32_t progress, int32_t target) {
  QuestsPopupView* view = TView();
  if (!view) return;
  metagame::IMetagameLocalization& texts = _services.texts;
  // Points past the target count as full too: 49 of 50 shows "49/50", while 50 or 52 of 50 shows
  // the collect text and makes a tap collect the bag.
  const bool completed = progress >= target;
  const std::string text =
      completed
          ? metagame::LocalizationExtensions::ToUpperLocalized(texts, texts.GetLocalizedString("tap_to_collect", {}))
          : services::FormatLocalizedText("{0:N0}/{1:N0}",
                                          {static_cast<int64_t>(progress), static_cast<int64_t>(target)});
  view->SetupQuestBagProgress(progress, target, completed, text);
}

// Shows nothing when the bag's type has no config, and only logs when a lookup throws
// out_of_range, so a tap on the bag cannot bring the popup down.
void QuestsPopupViewController::QuestsBagInfoCallback() {
  QuestsPopupView* view = TView();
  const metagame::QuestBag* bag = _services.bagCache.GetQuestChest();
  if (!view || !bag) return;
  try {
    const metagame::MatchBagConfigPtr config = _services.bagsConfig.GetMatchBagConfigWithType(bag->SubType());
    if (config) view->ShowBagTooltip(metagame::BagConfigExtensions::GetSummary(*config, bag->TourID()));
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("Quest bag {Type} has no contents for tour {Tour}", bag->SubType(), bag->TourID());
  }
}

// CompleteClaim and ClaimFailed call this too, after erasing their id. While another claim runs it
// returns at once, so the rebuild falls to the last one. Quests that arrived while the popup is
// open are marked as seen once they are listed.
void QuestsPopupViewController::OnQuestsCacheChanged() {
  if (!_claimInProgressSet.empty()) return;
  SetupView();
  _services.questsCache.SetQuestSeen();
}

void QuestsPopupViewController::OnOtherCacheChanged() {
  if (_claimInProgressSet.empty()) SetupView();
}

// Runs on every view update, so the list and the loading placeholder swap without any notice from
// the client.
void QuestsPopupViewController::UpdateLoading() {
  if (QuestsPopupView* view = TView()) view->SetWaitingForRefresh(_services.questsClient.WaitingForRefresh());
}

// REQUIRES: the claim's id is already in the set, as a size of 1 is what marks the first claim.
// From 10 points, a first claim of 5 sets Base 10 and Final 15; a second of 5 started meanwhile
// only raises Final to 20, and its own base is not used.
void QuestsPopupViewController::UpdateBarCache(int32_t base, int32_t delta) {
  if (_claimInProgressSet.size() == 1) {
    _barCache.Set(base, 0, base + delta);
  } else {
    _barCache.Final += delta;
  }
}

// Uses shared_from_this, so the controller has to be owned by a shared_ptr before a claim starts.
// The animator pointer is never null: until the host sets one it points to the null animator.
QuestSequences::Context QuestsPopupViewController::RewardContext() {
  return {_services.viewControllerFactory,
          _services.playerCache,
          _services.bagsClient,
          _services.analytics,
          *_currencyAnimator,
          shared_from_this(),
          _alive};
}

void QuestsPopupViewController::ClaimFailed(const std::string& claim_id, const std::string& code) {
  ShowUnexpectedError(code);
  // Erased before the rebuild is asked for; with the id still in the set OnQuestsCacheChanged
  // would return without drawing anything.
  _claimInProgressSet.erase(claim_id);
  OnQuestsCacheChanged();
}

void QuestsPopupViewController::ClaimIndividualQuest(const std::string& quest_id, engine::Vector3 origin) {
  // The row's button can be tapped again before it is hidden; the id in the set turns the second
  // tap away.
  if (_claimInProgressSet.contains(quest_id)) return;
  const metagame::QuestPtr quest = QuestSequences::QuestToClaim(_services.questsCache, quest_id);
  if (!quest) return;
  const metagame::QuestBag* bag = _services.bagCache.GetQuestChest();
  // The base is read before the request goes out, so the bar counts on from the points the bag had
  // without this claim.
  const int32_t base = bag ? bag->PointsFilled() : 0;
  const int32_t claiming_points = bag ? bag->PointsToClaim() : 0;
  // The claim changes the quest in place: read what it gives first.
  const metagame::QuestRewards rewards = quest->Rewards;
  const int32_t delta = rewards.QuestChestPoints;
  // Inserted before the request, so that a cache change raised by it does not rebuild the list
  // under the reward effect, and before UpdateBarCache, which counts the set.
  _claimInProgressSet.insert(quest_id);
  _services.questsClient.ClaimQuest(quest_id, Location, nullptr);
  UpdateBarCache(base, delta);
  const QuestRewardType type = rewards.GetMainRewardType();
  if (type == QuestRewardType::Null) {
    // Nothing to show: the claim ends at once rather than blocking the screen.
    CompleteClaim(quest_id, claiming_points);
    return;
  }
  const std::weak_ptr<bool> alive = _alive;
  QuestSequences::ShowReward(
      RewardContext(), rewards.Reward, type, origin,
      [this, alive, quest_id, delta, claiming_points, origin] {
        if (!alive.expired()) FinishClaimAnimation(quest_id, delta, claiming_points, origin);
      },
      [this, alive, quest_id](const std::string& code) {
        if (!alive.expired()) ClaimFailed(quest_id, code);
      });
}

// The victory bag has one fixed claim id, so only one such claim can run at a time, though quest
// claims may run beside it. Its points come from the config rather than from a quest's rewards.
void QuestsPopupViewController::ClaimVictoryBag(engine::Vector3 origin) {
  if (_services.bagCache.AvailableVictoryChests() < 1 || _claimInProgressSet.contains(kVictoryBagClaimId)) return;
  const metagame::QuestBag* bag = _services.bagCache.GetQuestChest();
  const int32_t base = bag ? bag->PointsFilled() : 0;
  const int32_t claiming_points = bag ? bag->PointsToClaim() : 0;
  const int32_t delta = _services.bagsConfig.GetVictoryBagConfig().GetQuestChestPoints(_services.questsConfig);
  _claimInProgressSet.insert(kVictoryBagClaimId);
  UpdateBarCache(base, delta);
  const std::weak_ptr<bool> alive = _alive;
  // Unlike a quest claim, no request is sent from here: the sequence does that with the bags
  // client in the context.
  QuestSequences::OpenVictoryBag(
      RewardContext(), origin,
      [this, alive, delta, claiming_points, origin] {
        if (!alive.expired()) FinishClaimAnimation(kVictoryBagClaimId, delta, claiming_points, origin);
      },
      [this, alive](const std::string& code) {
        if (!alive.expired()) ClaimFailed(kVictoryBagClaimId, code);
      });
}

// The second half of a claim, after its reward was shown. Without a view there is nothing to fly
// to, so the claim ends directly.
void QuestsPopupViewController::FinishClaimAnimation(const std::string& claim_id, int32_t delta,
                                                     int32_t claiming_points, engine::Vector3 origin) {
  QuestsPopupView* view = TView();
  if (!view) {
    CompleteClaim(claim_id, claiming_points);
    return;
  }
  view->RunQuestsPointAnimation(
      delta, origin,
      [this, alive = std::weak_ptr<bool>(_alive), claiming_points](int32_t step) {
        if (alive.expired()) return;
        // All flights add to the same accumulator, so the bar shows their sum. From a base of 10,
        // a step of 2 from one claim and 3 from another draw 12 and then 15.
        _barCache.Accumulator += step;
        DrawBar(_barCache.Current(), claiming_points);
      },
      [this, alive = std::weak_ptr<bool>(_alive), claim_id, claiming_points] {
        if (!alive.expired()) CompleteClaim(claim_id, claiming_points);
      });
}

void QuestsPopupViewController::CompleteClaim(const std::string& claim_id, int32_t claiming_points) {
  // Has to be tested before the erase, while 1 still means that this is the last claim. Final is
  // drawn whatever the steps added up to; the rebuild that follows then draws the bag's own
  // numbers.
  if (_claimInProgressSet.size() == 1) DrawBar(_barCache.Final, claiming_points);
  _claimInProgressSet.erase(claim_id);
  OnQuestsCacheChanged();
}

// A reroll adds no id to the set, so the screen can still rebuild while the confirmation is open.
// The rebuild asked for at its end is held back if a claim is running.
void QuestsPopupViewController::ShowRerollQuestPopup(const std::string& quest_id,
                                                     QuestViewCell::LoadingAction loading) {
  const std::weak_ptr<bool> alive = _alive;
  QuestSequences::RerollQuest({_services.viewControllerFactory, _services.questsCache, _services.questsClient,
                               _services.texts, Location, shared_from_this(), _alive},
                              quest_id, std::move(loading), [this, alive] {
                                if (!alive.expired()) OnQuestsCacheChanged();
                              });
}

void QuestsPopupViewController::ShowOutOfRerollsMessage() {
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString("quests_reroll_unavailable", {}), nullptr);
}

void QuestsPopupViewController::ShowUnexpectedError(const std::string& code) {
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString("generic_error", {code}), nullptr);
}

void QuestsPopupViewController::OnClose() {
  QuestsPopupView* view = TView();
  // Runs when the exit effect ends, which can be frames later, so it checks that the controller is
  // still there. It reads _closeCallback only then, so a Setup made meanwhile takes effect.
  auto close = [alive = std::weak_ptr<bool>(_alive), this] {
    if (!alive.expired() && _closeCallback) _closeCallback();
  };
  if (view) {
    view->TransitionExit(close);
  } else {
    close();
  }
}

}  // namespace progression
