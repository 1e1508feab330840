/*
 * Shows the season's reward track and turns taps on its prizes into claims or messages. Setup is
 * the way to refresh it: it subscribes to the season's look, and each look delivered runs
 * ShowTrack, which builds new rows from the track and hands them to the view with their callbacks.
 * Presenting, a cache change, a claim and a refused claim all lead back to Setup. A tap comes from
 * the view to OnClaimPrizeClicked, which picks the path by the prize's state. The cache observer
 * and the look subscription end with Dismiss or destruction.
 */
#include "ui/screens/progression/reward_track_tab_item_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

// The observer captures this directly, so it must be removed before the object dies. Present
// registers it, not the constructor: Setup needs shared_from_this, which throws until a shared_ptr
// owns the controller.
RewardTrackTabItemViewController::RewardTrackTabItemViewController(engine::World& world,
                                                                   const std::string& view_template,
                                                                   RewardTrackServices services)
    : main_hub::TabBarItemViewController<RewardTrackTabItemView>(world, view_template),
      _services(std::move(services)),
      _seasonObserver(core::MakeCacheObserver<metagame::ISeasonCacheReadonly>([this](const auto&) { Setup(); })) {}

RewardTrackTabItemViewController::~RewardTrackTabItemViewController() {
  // The view holds a pointer into _services and may live on, so it lets go before the members are
  // destroyed.
  if (RewardTrackTabItemView* view = TView()) view->Detach();
  if (_observing) _services.seasonCache.RemoveObserverCallback(_seasonObserver);
  Unregister();
}

std::string RewardTrackTabItemViewController::GetName() { return Localized(_services.art.texts, "rewards"); }

// With no tab cell or no season the badge keeps its last count.
void RewardTrackTabItemViewController::UpdateCount() {
  BattlePassTabCellView* tab = _tab.Get();
  const metagame::PlayerSeason* season = _services.season();
  if (tab && season) tab->SetupNotification(season->RewardsTrack().CountClaimableRewards());
}

void RewardTrackTabItemViewController::Present() {
  if (RewardTrackTabItemView* view = TView()) view->GetGameObject().SetActive(true);
  if (const std::shared_ptr<framework::ViewController> hub = HubOf(*this)) {
    framework::View* hub_view = hub->View();
    const engine::Vector3 origin = hub_view ? hub_view->GetTransform().Position() : engine::Vector3{};
    _services.rewardHandler.Bind(*hub, _services.currencyAnimator, origin);
    _bound = true;
  }
  // Keeps a second Present without a Dismiss between from registering the observer twice.
  if (!_observing) {
    _observing = true;
    _services.seasonCache.AddCacheObserverCallback(_seasonObserver, true);
  }
  Setup();
}

void RewardTrackTabItemViewController::Dismiss() {
  if (RewardTrackTabItemView* view = TView()) {
    view->HideTooltip();
    view->GetGameObject().SetActive(false);
  }
  if (_observing) {
    _observing = false;
    _services.seasonCache.RemoveObserverCallback(_seasonObserver);
  }
  Unregister();
}

void RewardTrackTabItemViewController::Unregister() {
  // The exchange empties the member before the call, so a second Unregister does nothing; Dismiss
  // followed by the destructor relies on this.
  if (const assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void RewardTrackTabItemViewController::Setup() {
  const metagame::PlayerSeason* season = _services.season();
  if (!season) return;
  // Must be read before the next line marks the season as seen, or the unlock would never animate.
  const bool unlocked_milestone = !season->SeenUnlockedMilestone();
  season->SetSeenUnlockedMilestone(true);
  // Drops the earlier subscription; otherwise a look arriving later would also run ShowTrack for
  // past Setups.
  Unregister();
  // The unlock plays with the first look shown, not again when the downloaded look replaces the default.
  auto unlock_pending = std::make_shared<bool>(unlocked_milestone);
  const std::weak_ptr<RewardTrackTabItemViewController> self =
      std::static_pointer_cast<RewardTrackTabItemViewController>(shared_from_this());
  using Look = std::shared_ptr<const assets::SeasonAssets>;
  _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCallback<Look>(
      _services.seasonAssetsPromise, [self, unlock_pending](const Look& look) {
        if (auto tab = self.lock()) tab->ShowTrack(look, std::exchange(*unlock_pending, false));
      });
  UpdateCount();
}

void RewardTrackTabItemViewController::ShowTrack(std::shared_ptr<const assets::SeasonAssets> look,
                                                 bool unlocked_milestone) {
  RewardTrackTabItemView* view = TView();
  const metagame::PlayerSeason* season = _services.season();
  // A look can arrive well after Setup, so the view and the season are looked up afresh.
  if (!view || !season) return;
  const metagame::RewardsTrack& track = season->RewardsTrack();
  RewardTrackData data = RewardTrackData::Build(track, _services.bagsConfig);
  // The title and bottom rows alone make 2; eight levels make 10.
  if (data.Rewards.size() <= 2) {
    core::Logger::LogWarning("Season {Season} has no reward track levels to show", season->Id());
  }
  // Weak, because the view stores the claim callback and would otherwise hold on to its own
  // controller.
  const std::weak_ptr<RewardTrackTabItemViewController> self =
      std::static_pointer_cast<RewardTrackTabItemViewController>(shared_from_this());
  // The badge lookup below refers to the factory itself, which outlives the tab, so it stays valid
  // after this method returns.
  const assets::SeasonAssetsFactory& tiers = _services.seasonAssetsFactory;
  view->Setup(
      &_services.art, std::move(data),
      [self](TrackPrizeSubCellView& cell, int32_t position, bool premium, int32_t row) {
        if (auto tab = self.lock()) tab->OnClaimPrizeClicked(cell, position, premium, row);
      },
      [&tiers](int32_t tier) { return tiers.GetTierBadge(tier); }, unlocked_milestone, track.LastClaimedMilestone(),
      track.LastUnlockedMilestoneIndex(), std::move(look));
  if (const auto& audio = _services.audioPlayer) view->SetUnlockSound([audio] { audio->PlayBattlePassLevelUnlock(); });
}

void RewardTrackTabItemViewController::OnClaimPrizeClicked(TrackPrizeSubCellView& cell, int32_t position, bool premium,
                                                           int32_t row) {
  RewardTrackTabItemView* view = TView();
  // The row is checked against the list as it is now; a negative or too large one is ignored.
  if (!view || row < 0 || static_cast<size_t>(row) >= view->Data().Rewards.size()) return;
  const RewardTrackItemData& item = view->Data().Rewards[static_cast<size_t>(row)];
  const RewardTrackPrizeState state = premium ? item.PremiumState : item.FreeState;
  // A copy: a claim rebuilds the rows.
  const metagame::PackReward reward = premium ? item.PremiumReward : item.FreeReward;
  const int32_t rerolls = premium ? item.PremiumRerolls : item.FreeRerolls;
  metagame::IMetagameLocalization& texts = _services.art.texts;
  switch (state) {
    case RewardTrackPrizeState::Claimed:
      _services.wireframe.ShowMessage(Localized(texts, "season_claim_error_already_claimed"), nullptr);
      return;
    case RewardTrackPrizeState::Unlocked:
      // The picture's position is read before ClaimPrize runs and rebuilds the list that the cell
      // belongs to.
      ClaimPrize(cell.PrizeImagePosition(), premium);
      _services.analytics.BattlePassClaimPrize(reward);
      return;
    case RewardTrackPrizeState::Ready:
      _services.wireframe.ShowMessage(Localized(texts, "season_claim_error_has_not_claimed_previous"), nullptr);
      // Ready and Locked break instead of returning, so that a bag goes on to its tooltip.
      break;
    case RewardTrackPrizeState::Locked:
      _services.wireframe.ShowMessage(Localized(texts, "season_claim_error_not_enough_points"), nullptr);
      break;
  }
  if (!reward.HasChests()) return;
  const std::string type = reward.ChestReward().first.value_or("");
  const metagame::MatchBagConfigPtr config = _services.bagsConfig.GetMatchBagConfigWithType(type);
  if (!config) {
    core::Logger::LogWarning("Reward track bag {Type} is not in the bags config", type);
    return;
  }
  metagame::BagSummary summary;
  try {
    summary = metagame::BagConfigExtensions::GetSummary(*config, reward.ChestsTourId());
  } catch (const std::out_of_range&) {
    core::Logger::LogWarning("Reward track bag {Type} has no prize for tour {Tour}", type, reward.ChestsTourId());
    return;
  }
  view->ShowTooltip(cell, summary, rerolls);
  _services.analytics.ClickedDialogs(Location, "Chest", position);
}

void RewardTrackTabItemViewController::ClaimPrize(engine::Vector3 origin, bool premium) {
  metagame::PlayerSeason* season = _services.season();
  if (!season) return;
  // Weak, because a refusal may come when the tab is already gone.
  const std::weak_ptr<RewardTrackTabItemViewController> self =
      std::static_pointer_cast<RewardTrackTabItemViewController>(shared_from_this());
  // The client took the claim back: the milestone is shown to be claimed again.
  const auto refused = [self](const std::string& code) {
    const auto tab = self.lock();
    if (!tab) return;
    tab->Setup();
    tab->_services.wireframe.ShowMessage(tab->_services.art.texts.GetLocalizedString("generic_error", {code}), nullptr);
  };
  // Local state first.
  metagame::ClaimedReward claimed = premium
                                        ? _services.seasonClient.ClaimNextPremiumMilestone(*season, nullptr, refused)
                                        : _services.seasonClient.ClaimNextFreeMilestone(*season, nullptr, refused);
  // The season already counts the prize as claimed, so this rebuild draws it that way and makes
  // the next prize claimable.
  Setup();
  if (_bound) _services.rewardHandler.ShowPrizes(std::move(claimed), origin);
}

}  // namespace progression
