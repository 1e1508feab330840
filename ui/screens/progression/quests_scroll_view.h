#pragma once

// QuestsScrollView is the quests list shared by the daily quests popup and
// the battle pass's quests tab: four sections, in order, over the recycling
// list: the victory bag row (always), the title row with the time to the
// daily refresh (when there is a quest), the unclaimed expired quests (no
// reroll) and the active quests (reroll as the quests cache allows). Every
// Setup rebuilds the sections from the values given; the first load
// scrolls to the top, later ones keep the position. With the premium switch
// on and the season over, every claim is turned off. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/clock.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_season.h"
#include "metagame/models/quests_config.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/text.h"
#include "ui/screens/progression/quest_view_cell.h"

namespace progression {

// The title row of the quests.
class QuestsSectionTitleView : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _sectionName;
  engine::Weak<ui::Text> _refreshMessage;
  engine::Weak<ui::Text> _timeToExpire;

  // Every frame while the row exists.
  std::function<void(QuestsSectionTitleView&)> OnUpdate;

 protected:
  void Update() override {
    if (OnUpdate) OnUpdate(*this);
  }
};

// What the list draws from. REQUIRES: every reference outlives the list's
// next Setup.
struct QuestsListSources {
  const metagame::IBagCacheReadonly& bagCache;
  const metagame::IQuestsCacheReadonly& questsCache;
  const metagame::IPremiumCacheReadonly& premiumCache;
  // May be null: the season counts as not ended.
  const metagame::PlayerSeason* playerSeason;
  metagame::QuestList activeQuests;
  metagame::QuestList unclaimedExpiredQuests;
  const core::IClock& clock;
  const assets::BagAssetsFactory& bagAssets;
  assets::IItemAssetsFactory& itemsAssets;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::IBagsConfig& bagsConfig;
  const metagame::IQuestsConfig& questsConfig;
  metagame::IMetagameLocalization& texts;
};

// The screen's actions, which the rows call.
struct QuestsListActions {
  QuestViewCell::ClaimWithId claimQuest;
  QuestViewCell::ClaimWithPosition claimVictoryBag;
  QuestViewCell::RerollAction reroll;
  QuestViewCell::Action disabledReroll;
};

// One section of the list.
class IViewAdapter {
 public:
  virtual ~IViewAdapter() = default;
  virtual int32_t GetNumberOfCells(ui::RecyclingList& list) const = 0;
  virtual float GetCellSize(ui::RecyclingList& list, int32_t data_index) const = 0;
  virtual ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int32_t data_index) = 0;
  virtual bool IsAdapterOf(int32_t data_index) const = 0;
};

// The sections in order; a data index belongs to the first that claims it.
class ViewAdapterDelegator {
 public:
  ViewAdapterDelegator() = default;
  explicit ViewAdapterDelegator(std::vector<std::unique_ptr<IViewAdapter>> adapters) : adapters_(std::move(adapters)) {}
  int32_t GetNumberOfCells(ui::RecyclingList& list) const;
  float GetCellSize(ui::RecyclingList& list, int32_t data_index) const;
  ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int32_t data_index);

 private:
  IViewAdapter* AdapterOf(int32_t data_index) const;
  std::vector<std::unique_ptr<IViewAdapter>> adapters_;
};

// The look of a quest's main reward: its name and the sprite.
struct QuestRewardLook {
  std::string name;
  assets::SpritePromisePtr promise;
  assets::SpriteAsset sprite;
};
// None for a reward without coins, gems, items or bags. Throws what the
// item config throws for an item it lacks.
std::optional<QuestRewardLook> GetQuestRewardSprite(const metagame::QuestRewards& rewards,
                                                    const QuestRewardAssetsHolder& sprites,
                                                    const gameplay_data::IItemConfigCollection& items_config,
                                                    assets::IItemAssetsFactory& items_assets,
                                                    const assets::BagAssetsFactory& bag_assets);

class QuestsScrollView : public engine::Component, public ui::IRecyclingListDelegate {
 public:
  static constexpr float kRegularCellHeight = 304.0f;
  static constexpr float kShortCellHeight = 78.0f;
  static constexpr float kVictoryBagShortCellHeight = 152.0f;
  // The victory bag's look and bag data.
  static constexpr const char* kVictoryBagType = "gold";

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _scroller;
  std::string _questCell;
  std::string _titleCell;
  QuestRewardAssetsHolder _rewardAssets;

  // The quest rows' disabled claim buttons call it.
  QuestViewCell::Action BlockedBySeasonEndedCallback;

  // Rebuilds the sections and reloads the list.
  void Setup(QuestsListSources sources, QuestsListActions actions);
  // The premium switch is on and the season has ended.
  static bool HasSeasonEnded(const metagame::IPremiumCacheReadonly& premium, const metagame::PlayerSeason* season);

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override { return _adapterDelegator.GetNumberOfCells(list); }
  float CellSize(ui::RecyclingList& list, int data_index) override {
    return _adapterDelegator.GetCellSize(list, data_index);
  }
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override {
    return _adapterDelegator.GetCellView(list, data_index);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Reload();

  // Frame-loop state.
  std::unique_ptr<QuestsListSources> _sources;
  ViewAdapterDelegator _adapterDelegator;
  bool _loaded = false;
};

}  // namespace progression
