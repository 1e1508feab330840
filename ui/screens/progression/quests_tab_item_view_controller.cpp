/*
 * Runs a quests tab, from building its list to carrying a claim from button press to end hook. A
 * claim's id enters _claimInProgressSet, the reward is shown, FinishClaimAnimation flies the
 * points, and CompleteClaim takes the id out and rebuilds the list; ClaimFailed is the other way
 * out. While the set holds an id, cache changes refresh only the badge and leave the rows alone.
 * Callbacks that can arrive late carry a weak_ptr to _alive and test it before they touch the tab.
 */
#include "ui/screens/progression/quests_tab_item_view_controller.h"

#include <utility>

#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

// The base builds the view first, so TView() can be used in the body. _observers takes its caches
// out of _services, which therefore has to stay declared before it.
QuestsTabItemViewController::QuestsTabItemViewController(engine::World& world, const std::string& view_template,
                                                         QuestsTabServices services)
    : main_hub::TabBarItemViewController<QuestsTabItemView>(world, view_template),
      _services(std::move(services)),
      _observers(
          _services.questsCache, _services.bagCache, _services.premiumCache, [this] { OnQuestsCacheChanged(); },
          [this] { OnOtherCacheChanged(); }) {
  QuestsTabItemView* view = TView();
  if (!view) return;
  _updated = view->Updated.Subscribe([this] { UpdateLoading(); });
  // The sound handler captures the player itself, not the tab, so the subscription shares
  // ownership of it.
  if (const auto& audio = _services.audioPlayer) {
    _progressSound = view->PlayProgressSound.Subscribe([audio] { audio->PlayBattlePassBadges(); });
  }
  if (QuestsScrollView* list = view->_scroller.Get())
    list->BlockedBySeasonEndedCallback = [this] { BlockedBySeasonEnded(); };
}

QuestsTabItemViewController::~QuestsTabItemViewController() {
  *_alive = false;
  // The view may outlive the tab until the frame's end.
  if (QuestsTabItemView* view = TView()) {
    // The callback holds a bare `this`, so a press on a list that outlives the tab would otherwise
    // call into a destroyed object.
    if (QuestsScrollView* list = view->_scroller.Get()) list->BlockedBySeasonEndedCallback = nullptr;
  }
}

// The hooks hold the hub weakly and so do not extend its life. Once it is gone AnimationTarget
// gives the zero vector.
QuestsTabHooks QuestsTabItemViewController::HooksOf(const std::shared_ptr<BattlePassViewController>& hub) {
  const std::weak_ptr<BattlePassViewController> weak = hub;
  return {[weak] {
            auto live = weak.lock();
            BattlePassView* view = live ? live->TView() : nullptr;
            return view ? view->GetClaimAnimationTarget() : engine::Vector3{};
          },
          [weak] {
            if (auto live = weak.lock()) live->ProgressBarAnimationStarted();
          },
          [weak](float step) {
            if (auto live = weak.lock()) live->ProgressBarAnimation(step);
          },
          [weak] {
            if (auto live = weak.lock()) live->ProgressBarAnimationCompleted();
          }};
}

std::string QuestsTabItemViewController::GetName() { return Localized(_services.texts, "quests_label"); }

void QuestsTabItemViewController::UpdateCount() {
  // Before SetTab has supplied a cell there is no badge to fill, and the count is skipped.
  if (BattlePassTabCellView* tab = _tab.Get()) tab->SetupNotification(_services.questsCache.CountQuestsToClaim());
}

void QuestsTabItemViewController::Present() {
  if (QuestsTabItemView* view = TView()) view->GetGameObject().SetActive(true);
  _observers.Add();
  _services.questsCache.SetQuestSeen();
  _services.analytics.ShowQuests();
  SetupView();
  UpdateCount();
  // The exchange clears the flag whatever follows, so the binding is tried on the first Present
  // alone. If the tab's hub is missing or of another type, the cast gives null and no rows are
  // bound.
  if (std::exchange(_firstShow, false)) {
    auto hub = std::dynamic_pointer_cast<BattlePassViewController>(HubOf(*this));
    BattlePassView* hub_view = hub ? hub->TView() : nullptr;
    if (QuestsTabItemView* view = TView())
      view->PrepareContainerAnim(hub_view ? hub_view->_playableView.Get() : nullptr);
  }
}

// Claims in progress are left as they are: their ids stay in the set until their own callbacks
// take them out.
void QuestsTabItemViewController::Dismiss() {
  if (QuestsTabItemView* view = TView()) view->GetGameObject().SetActive(false);
  _observers.Remove();
}

void QuestsTabItemViewController::SetupView() {
  QuestsTabItemView* view = TView();
  QuestsScrollView* list = view ? view->_scroller.Get() : nullptr;
  if (!list) return;
  // The season and both quest lists are read again on each call, so the rows match the caches at
  // this moment. `season` is called unchecked and must not be empty, though it may return null.
  list->Setup(
      {_services.bagCache, _services.questsCache, _services.premiumCache, _services.season(),
       _services.questsCache.ActiveQuests(), _services.questsCache.UnclaimedExpiredQuests(), _services.clock,
       _services.bagAssets, _services.itemsAssets, _services.itemsConfig, _services.bagsConfig, _services.questsConfig,
       _services.texts},
      {[this](const std::string& id, engine::Vector3 origin) { ClaimIndividualQuest(id, origin); },
       [this](engine::Vector3 origin) { ClaimVictoryBag(origin); },
       [this](const std::string& id, QuestViewCell::LoadingAction loading) { RerollQuest(id, std::move(loading)); },
       [this] { RerollQuestOff(); }});
}

void QuestsTabItemViewController::OnQuestsCacheChanged() {
  // CompleteClaim, ClaimFailed and a finished reroll come through here too. With claims "a" and
  // "b" running, the end of "a" leaves {"b"} and the rows stay; the end of "b" empties the set and
  // the list is rebuilt.
  if (_claimInProgressSet.empty()) {
    SetupView();
    _services.questsCache.SetQuestSeen();
  }
  UpdateCount();
}

void QuestsTabItemViewController::OnOtherCacheChanged() {
  // Unlike a quests change, a bag or premium change does not mark the quests as seen.
  if (_claimInProgressSet.empty()) SetupView();
  UpdateCount();
}

// Polled through the view's Updated event, so the placeholder follows the client without a
// notification of its own.
void QuestsTabItemViewController::UpdateLoading() {
  if (QuestsTabItemView* view = TView()) view->SetWaitingForRefresh(_services.questsClient.WaitingForRefresh());
}

QuestSequences::Context QuestsTabItemViewController::RewardContext() {
  return {_services.viewControllerFactory,
          _services.playerCache,
          _services.bagsClient,
          _services.analytics,
          _services.currencyAnimator,
          HubOf(*this),
          _alive};
}

void QuestsTabItemViewController::ClaimIndividualQuest(const std::string& quest_id, engine::Vector3 origin) {
  if (_claimInProgressSet.contains(quest_id)) return;
  const metagame::QuestPtr quest = QuestSequences::QuestToClaim(_services.questsCache, quest_id);
  if (!quest) return;
  // Inserted before ClaimQuest, so that a quests cache change raised by that call finds the set
  // filled and does not rebuild the row being claimed. It also makes a second press on the same
  // quest return early.
  _claimInProgressSet.insert(quest_id);
  // The claim changes the quest in place: read what it gives first.
  const metagame::QuestRewards rewards = quest->Rewards;
  const int32_t delta = _services.questsClient.ClaimQuest(quest_id, Location, nullptr);
  if (const auto& audio = _services.audioPlayer) audio->PlayButtonCollectReward();
  const std::weak_ptr<bool> alive = _alive;
  QuestSequences::ShowReward(
      RewardContext(), rewards.Reward, rewards.GetMainRewardType(), origin,
      [this, alive, quest_id, delta, origin] {
        if (!alive.expired()) FinishClaimAnimation(quest_id, delta, origin);
      },
      [this, alive, quest_id](const std::string& code) {
        if (!alive.expired()) ClaimFailed(quest_id, code);
      });
}

void QuestsTabItemViewController::ClaimVictoryBag(engine::Vector3 origin) {
  // The bag shares the set with the quests under a fixed id, so it blocks its own second press but
  // not a quest's claim.
  if (_services.bagCache.AvailableVictoryChests() < 1 || _claimInProgressSet.contains(kVictoryBagClaimId)) return;
  _claimInProgressSet.insert(kVictoryBagClaimId);
  // The season gains the bag's score only with the premium switch on: no points fly otherwise.
  const int32_t delta =
      _services.premiumCache.IsEnabled() ? _services.bagsConfig.GetVictoryBagConfig().RewardTrackClaimScore : 0;
  // `delta` is already fixed here, so a premium switch flipped while the bag is opening does not
  // change the points that fly.
  const std::weak_ptr<bool> alive = _alive;
  QuestSequences::OpenVictoryBag(
      RewardContext(), origin,
      [this, alive, delta, origin] {
        if (!alive.expired()) FinishClaimAnimation(kVictoryBagClaimId, delta, origin);
      },
      [this, alive](const std::string& code) {
        if (!alive.expired()) ClaimFailed(kVictoryBagClaimId, code);
      });
}

void QuestsTabItemViewController::FinishClaimAnimation(const std::string& claim_id, int32_t delta,
                                                       engine::Vector3 origin) {
  // Runs ahead of the checks below, so a claim that flies nothing still gets its start hook before
  // its end hook.
  if (_hooks.ProgressBarAnimationStarted) _hooks.ProgressBarAnimationStarted();
  QuestsTabItemView* view = TView();
  // A `delta` of 0 or a missing view ends the claim in this same call; a `delta` of 1 already
  // flies.
  if (delta < 1 || !view) {
    CompleteClaim(claim_id);
    return;
  }
  const engine::Vector3 target = _hooks.AnimationTarget ? _hooks.AnimationTarget() : engine::Vector3{};
  const std::shared_ptr<framework::ViewController> hub = HubOf(*this);
  const framework::View* hub_view = hub ? hub->View() : nullptr;
  // The hub's depth is preferred because the points leave the tab for the hub's bar; the tab's own
  // depth serves when there is no hub view.
  const float depth = hub_view ? hub_view->GetDepth() : view->GetDepth();
  const std::weak_ptr<bool> alive = _alive;
  // _hooks is read at each step and not captured, so hooks replaced during a flight apply from the
  // next step.
  view->RunRewardTrackPointsAnimation(
      delta, origin, target, depth,
      [this, alive](float step) {
        if (!alive.expired() && _hooks.ProgressBarAnimation) _hooks.ProgressBarAnimation(step);
      },
      [this, alive, claim_id] {
        if (!alive.expired()) CompleteClaim(claim_id);
      });
}

void QuestsTabItemViewController::CompleteClaim(const std::string& claim_id) {
  // The id must go first: OnQuestsCacheChanged rebuilds only when the set is empty, so the reverse
  // order would leave the old rows up after the last claim.
  _claimInProgressSet.erase(claim_id);
  OnQuestsCacheChanged();
  // A copy: the hub's end may replace the hooks.
  if (const std::function<void()> completed = _hooks.RewardPointsAnimationCompleted) completed();
}

// Neither hub hook is run here; the message, the freed id and the refreshed list are all that a
// failure brings.
void QuestsTabItemViewController::ClaimFailed(const std::string& claim_id, const std::string& code) {
  ShowUnexpectedError(code);
  _claimInProgressSet.erase(claim_id);
  OnQuestsCacheChanged();
}

// A reroll puts no id in the set. If it finishes while a claim runs, only the badge is refreshed,
// and the rows wait for the last claim to end.
void QuestsTabItemViewController::RerollQuest(const std::string& quest_id, QuestViewCell::LoadingAction loading) {
  const std::weak_ptr<bool> alive = _alive;
  QuestSequences::RerollQuest({_services.viewControllerFactory, _services.questsCache, _services.questsClient,
                               _services.texts, Location, HubOf(*this), _alive},
                              quest_id, std::move(loading), [this, alive] {
                                if (!alive.expired()) OnQuestsCacheChanged();
                              });
}

void QuestsTabItemViewController::RerollQuestOff() { ShowMessage("quests_reroll_unavailable"); }

void QuestsTabItemViewController::BlockedBySeasonEnded() { ShowMessage("quest_blocked_by_end_season"); }

void QuestsTabItemViewController::ShowMessage(const std::string& key) {
  _services.wireframe.ShowMessage(Localized(_services.texts, key), nullptr);
}

void QuestsTabItemViewController::ShowUnexpectedError(const std::string& code) {
  // The code is passed as the text's argument, so "500" becomes part of the message shown.
  _services.wireframe.ShowMessage(_services.texts.GetLocalizedString("generic_error", {code}), nullptr);
}

}  // namespace progression
