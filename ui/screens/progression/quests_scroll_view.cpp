/*
 * Draws the quests list by sharing one flat run of data indexes among section adapters. Setup
 * takes ownership of the sources, works out where each section starts and hands the adapters to
 * ViewAdapterDelegator; Reload then makes the list ask again for counts, heights and rows. Each of
 * those requests passes through the delegator, which sums the counts or finds the adapter that
 * claims the index. The adapters keep a reference to the sources object owned by the view, so it
 * has to outlive them. Rows are recycled, so an adapter resets a row's callbacks as well as its
 * texts whenever it fills one.
 */
#include "ui/screens/progression/quests_scroll_view.h"

#include <algorithm>
#include <utility>

#include "metagame/models/metagame_utils.h"

namespace progression {

namespace {

using metagame::QuestRewardType;

// What every quest row of a section shares.
struct QuestRowOptions {
  // False for expired quests; for active ones it comes from the quests cache and is passed to the
  // row's Setup.
  bool rerollEnabled = false;
  // Compared with the maximum to choose between the working and the disabled reroll button.
  int32_t currentNumberOfRerolls = 0;
  int32_t maxNumberOfRerolls = 0;
  bool premiumEnabled = false;
  // Holds the result of HasSeasonEnded as it was when the list was set up.
  bool turnClaimButtonOff = false;
};

// Draws the bag row from whichever bag the cache calls closest to opening. The bag is looked up
// again in each call, not stored, and may be null.
class QuestsVictoryBagAdapter final : public IViewAdapter {
 public:
  static constexpr const char* QuestName = "quest_name_points_bag";
  static constexpr const char* QuestDescription = "main_menu_victory_bag_description";

  QuestsVictoryBagAdapter(const QuestsListSources& sources, const std::string& row_template, bool premium_enabled,
                          bool turn_claim_button_off, QuestViewCell::ClaimWithPosition on_click)
      : sources_(sources),
        template_(row_template),
        premiumEnabled_(premium_enabled),
        turnClaimButtonOff_(turn_claim_button_off),
        onClick_(std::move(on_click)) {}

  int32_t GetNumberOfCells(ui::RecyclingList&) const override { return 1; }
  // A missing bag gets the regular height, as does one that is ready. The height follows the clock
  // at the moment of the call, so a cooldown that ends changes the row's size only when the list
  // asks again.
  float GetCellSize(ui::RecyclingList&, int32_t) const override {
    const metagame::VictoryBag* bag = sources_.bagCache.ClosestToOpenVictoryBag();
    return bag && bag->IsOnCooldown(sources_.clock) ? QuestsScrollView::kVictoryBagShortCellHeight
                                                    : QuestsScrollView::kRegularCellHeight;
  }
  bool IsAdapterOf(int32_t data_index) const override { return data_index == 0; }

  ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int32_t) override {
    auto* row = dynamic_cast<QuestViewCell*>(list.GetCell(template_));
    if (!row) return nullptr;
    const metagame::VictoryBag* bag = sources_.bagCache.ClosestToOpenVictoryBag();
    const int32_t have = bag ? bag->Points() : 0;
    const int32_t need = bag ? bag->PointsToUnlock() : 0;
    metagame::IMetagameLocalization& texts = sources_.texts;
    const metagame::VictoryBagConfig config = sources_.bagsConfig.GetVictoryBagConfig();
    // The claim score depends on the premium switch: the reward track's score with it on, the
    // chest points with it off.
    const int32_t points =
        premiumEnabled_ ? config.RewardTrackClaimScore : config.GetQuestChestPoints(sources_.questsConfig);
    row->SetTexts(&texts);
    // The bag borrows the quest layout under the id "0". In order, the flags say not claimed, no
    // reroll, not rerolled, completed when the points suffice, not expired and not premium. With 8
    // of 10 points, completed is false.
    row->Setup("0", texts.GetLocalizedString(QuestName, {}),
               texts.GetLocalizedString(QuestDescription, {static_cast<int64_t>(need)}), have, need, points, false,
               false, false, have >= need, false, false, turnClaimButtonOff_);
    row->SetupRewardVisual(QuestsScrollView::kVictoryBagType,
                           sources_.bagAssets.GetBagSprite(QuestsScrollView::kVictoryBagType), 1);
    // The victory bag's disabled claim has no message of its own.
    row->ClearClaimButtonCallback();
    row->ClearCallback();
    if (bag) {
      // Captures the unlock time by value and the clock itself, so the per-frame call needs
      // neither the bag nor this adapter.
      row->OnUpdate = [unlock_at = bag->UnlockAt(), &clock = sources_.clock](QuestViewCell& cell) {
        cell.SetVictoryBagRemainingTime(metagame::MetagameUtils::SecondsToCollect(unlock_at, clock));
      };
      // Run once now, so the remaining time is set before the row's first frame update.
      row->OnUpdate(*row);
    }
    // The null arguments leave the row with no reroll action, even if it last showed an active
    // quest.
    row->SetupCellClickedCallback(onClick_, nullptr, nullptr, nullptr);
    return row;
  }

 private:
  const QuestsListSources& sources_;
  const std::string template_;
  const bool premiumEnabled_;
  const bool turnClaimButtonOff_;
  const QuestViewCell::ClaimWithPosition onClick_;
};

// Draws the heading above the quests. It takes an index only when there is a quest, so the count
// and IsAdapterOf have to test the same condition.
class QuestsTitleCellAdapter final : public IViewAdapter {
 public:
  // The bag row always takes index 0, which puts the title at 1.
  static constexpr int32_t kItemsOffset = 1;

  QuestsTitleCellAdapter(const QuestsListSources& sources, const std::string& row_template, int32_t quests_count)
      : sources_(sources), template_(row_template), questsCount_(quests_count) {}

  int32_t GetNumberOfCells(ui::RecyclingList&) const override { return questsCount_ > 0 ? 1 : 0; }
  float GetCellSize(ui::RecyclingList&, int32_t) const override { return QuestsScrollView::kShortCellHeight; }
  bool IsAdapterOf(int32_t data_index) const override { return questsCount_ > 0 && data_index == kItemsOffset; }

  ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int32_t) override {
    auto* row = dynamic_cast<QuestsSectionTitleView*>(list.GetCell(template_));
    if (!row) return nullptr;
    metagame::IMetagameLocalization& texts = sources_.texts;
    if (ui::Text* label = row->_sectionName.Get()) label->SetText(texts.GetLocalizedString("daily_quests_label", {}));
    if (ui::Text* label = row->_refreshMessage.Get()) {
      label->SetText(texts.GetLocalizedString("daily_quests_refresh_in", {}));
    }
    // Captures the cache and the texts, not the sources object, so replacing the sections does not
    // leave the closure pointing at a freed object. A refresh time already past, such as -5
    // seconds, is shown as 0.
    row->OnUpdate = [&quests = sources_.questsCache, &texts](QuestsSectionTitleView& title) {
      if (ui::Text* label = title._timeToExpire.Get()) {
        label->SetText(
            metagame::MetagameUtils::PrettyStringFromSeconds(texts, std::max<int64_t>(0, quests.TimeToExpire())));
      }
    };
    row->OnUpdate(*row);
    return row;
  }

 private:
  const QuestsListSources& sources_;
  const std::string template_;
  const int32_t questsCount_;
};

// Draws a run of quests starting at a given data index. Expired and active quests use separate
// instances that differ in offset, options and actions.
class QuestsCellViewAdapter final : public IViewAdapter {
 public:
  QuestsCellViewAdapter(const QuestsListSources& sources, const std::string& row_template,
                        const QuestRewardAssetsHolder& sprites, metagame::QuestList quests, int32_t items_offset,
                        QuestRowOptions options, QuestsListActions actions, QuestViewCell::Action blocked)
      : sources_(sources),
        template_(row_template),
        sprites_(sprites),
        quests_(std::move(quests)),
        itemsOffset_(items_offset),
        options_(options),
        actions_(std::move(actions)),
        blockedBySeasonEnded_(std::move(blocked)) {}

  int32_t GetNumberOfCells(ui::RecyclingList&) const override { return static_cast<int32_t>(quests_.size()); }
  // A claimed quest shrinks to the short height; an index outside this section falls back to the
  // regular one.
  float GetCellSize(ui::RecyclingList&, int32_t data_index) const override {
    const metagame::Quest* quest = QuestAt(data_index);
    return quest && quest->Claimed ? QuestsScrollView::kShortCellHeight : QuestsScrollView::kRegularCellHeight;
  }
  bool IsAdapterOf(int32_t data_index) const override { return QuestAt(data_index) != nullptr; }

  ui::RecyclingListCell* GetCellView(ui::RecyclingList& list, int32_t data_index) override {
    auto* row = dynamic_cast<QuestViewCell*>(list.GetCell(template_));
    const metagame::Quest* quest = QuestAt(data_index);
    // A template of another type gives null. An index without a quest gives the row back unfilled,
    // though the delegator checks IsAdapterOf before it calls here.
    if (!row || !quest) return row;
    metagame::IMetagameLocalization& texts = sources_.texts;
    row->SetTexts(&texts);
    row->Setup(quest->Id, quest->GetLocalizedName(texts), quest->GetLocalizedShortDescription(texts), quest->Score,
               quest->TargetScore, quest->Rewards.GetPoints(options_.premiumEnabled), quest->Claimed,
               options_.rerollEnabled, quest->Rerolled, quest->Completed(), quest->Expired(), quest->IsPremium(),
               options_.turnClaimButtonOff);
    row->ClearClaimButtonCallback();
    // Assigned after the clear above, so the row ends up with this list's callback.
    row->ClaimButtonOffCallback = blockedBySeasonEnded_;
    const int32_t amount = quest->Rewards.GetMainRewardAmount();
    std::optional<QuestRewardLook> look;
    // An exception leaves look empty, which leads to the default visual below; the rest of the row
    // is still filled.
    try {
      look = GetQuestRewardSprite(quest->Rewards, sprites_, sources_.itemsConfig, sources_.itemsAssets,
                                  sources_.bagAssets);
    } catch (const std::out_of_range&) {
      // The item config logged the unknown item; the row shows the default look.
    }
    // A look carries either a promise for a sprite still to be loaded or a sprite at hand, so the
    // promise is tested first.
    if (look && look->promise) {
      row->SetupRewardVisual(look->name, look->promise, amount);
    } else if (look) {
      row->SetupRewardVisual(look->name, look->sprite, amount);
    } else {
      row->SetupRewardVisual(QuestViewCell::kDefaultRewardVisual, assets::SpriteAsset{}, amount);
    }
    row->ClearCallback();
    row->SetupCellClickedCallback(actions_.claimQuest, nullptr, actions_.reroll, actions_.disabledReroll);
    // With 1 of 3 rerolls used the working button is allowed; with 3 of 3 it is not. Expired
    // quests get 0 of 0, which also fails the comparison.
    row->SetupRerollButtons(!quest->Expired() && options_.currentNumberOfRerolls < options_.maxNumberOfRerolls);
    return row;
  }

 private:
  // Turns a list index into a position in this section, or null outside it. With offset 2 and two
  // quests, index 3 gives the second quest, while 1 and 4 give null. The pointer is borrowed from
  // quests_.
  const metagame::Quest* QuestAt(int32_t data_index) const {
    const int32_t i = data_index - itemsOffset_;
    return i >= 0 && i < static_cast<int32_t>(quests_.size()) ? quests_[static_cast<size_t>(i)].get() : nullptr;
  }

  const QuestsListSources& sources_;
  const std::string template_;
  const QuestRewardAssetsHolder& sprites_;
  // The section's own list, fixed for its lifetime, so counts and indexes agree until the next
  // Setup.
  const metagame::QuestList quests_;
  const int32_t itemsOffset_;
  const QuestRowOptions options_;
  const QuestsListActions actions_;
  const QuestViewCell::Action blockedBySeasonEnded_;
};

}  // namespace

// Asks the sections in order and stops at the first match; null means that no section claims the
// index.
IViewAdapter* ViewAdapterDelegator::AdapterOf(int32_t data_index) const {
  for (const std::unique_ptr<IViewAdapter>& adapter : adapters_) {
    if (adapter->IsAdapterOf(data_index)) return adapter.get();
  }
  return nullptr;
}

// The sum matches the claimed indexes only while the sections' offsets leave no gap or overlap,
// which Setup arranges.
int32_t ViewAdapterDelegator::GetNumberOfCells(ui::RecyclingList& list) const {
  int32_t count = 0;
  for (const std::unique_ptr<IViewAdapter>& adapter : adapters_) count += adapter->GetNumberOfCells(list);
  return count;
}

float ViewAdapterDelegator::GetCellSize(ui::RecyclingList& list, int32_t data_index) const {
  IViewAdapter* adapter = AdapterOf(data_index);
  return adapter ? adapter->GetCellSize(list, data_index) : 0.0f;
}

ui::RecyclingListCell* ViewAdapterDelegator::GetCellView(ui::RecyclingList& list, int32_t data_index) {
  IViewAdapter* adapter = AdapterOf(data_index);
  return adapter ? adapter->GetCellView(list, data_index) : nullptr;
}

// Chooses the look by the main reward type. Only the consumable branch returns a promise; the
// others return a sprite from the template's holder or the bag assets.
std::optional<QuestRewardLook> GetQuestRewardSprite(const metagame::QuestRewards& rewards,
                                                    const QuestRewardAssetsHolder& sprites,
                                                    const gameplay_data::IItemConfigCollection& items_config,
                                                    assets::IItemAssetsFactory& items_assets,
                                                    const assets::BagAssetsFactory& bag_assets) {
  switch (rewards.GetMainRewardType()) {
    case QuestRewardType::SoftCurrency:
      return QuestRewardLook{"softCurrency", nullptr, sprites.CoinReward};
    case QuestRewardType::HardCurrency:
      return QuestRewardLook{"hardCurrency", nullptr, sprites.GemReward};
    case QuestRewardType::Items: {
      // Only the first item decides the look, and there must be at least one.
      const std::string& id = rewards.Reward.Items().begin()->first;
      const gameplay_data::ItemConfigPtr item = items_config.GetItemConfig(id);
      // Character and consumable are tested before rarity, so an epic character still gets the
      // character look.
      if (item->IsCharacter()) return QuestRewardLook{"character", nullptr, sprites.CharacterReward};
      if (item->IsConsumable()) return QuestRewardLook{"consumable", items_assets.GetItemSprite(id), std::nullopt};
      switch (item->MetagameInfo().Rarity()) {
        case gameplay_data::ItemRarity::EPIC:
          return QuestRewardLook{"epicItem", nullptr, sprites.EpicItemReward};
        case gameplay_data::ItemRarity::RARE:
          return QuestRewardLook{"rareItem", nullptr, sprites.RareItemReward};
        // Any rarity other than epic or rare shares the common look.
        default:
          return QuestRewardLook{"commonItem", nullptr, sprites.CommonItemReward};
      }
    }
    case QuestRewardType::Chests: {
      // The bag type doubles as the look's name, so a "silver" chest asks the row for the visual
      // named "silver".
      const std::string& type = rewards.Reward.Chests().begin()->first;
      return QuestRewardLook{type, nullptr, bag_assets.GetBagSprite(type)};
    }
    case QuestRewardType::Null:
      break;
  }
  return std::nullopt;
}

// With the premium switch off this is false even for a season that is over.
bool QuestsScrollView::HasSeasonEnded(const metagame::IPremiumCacheReadonly& premium,
                                      const metagame::PlayerSeason* season) {
  return premium.IsEnabled() && season && season->Season().Ended();
}

void QuestsScrollView::Awake() {
  if (ui::RecyclingList* list = _scroller.Get()) list->SetDelegate(this);
}

void QuestsScrollView::OnDestroy() {
  if (ui::RecyclingList* list = _scroller.Get()) {
    // Clears the delegate only if it is still this view, so one set by someone else since is kept.
    if (list->Delegate() == this) list->SetDelegate(nullptr);
  }
}

// Builds the new sections completely before replacing anything. Premium and season state are read
// once here, so a later change reaches the rows only through another Setup.
void QuestsScrollView::Setup(QuestsListSources sources, QuestsListActions actions) {
  // The new sections go in before the old sources they point at are freed.
  auto next = std::make_unique<QuestsListSources>(std::move(sources));
  // Refers to the heap object, whose address stays the same when the unique_ptr is moved into
  // _sources below.
  const QuestsListSources& s = *next;
  const int32_t q = static_cast<int32_t>(s.activeQuests.size());
  const int32_t e = static_cast<int32_t>(s.unclaimedExpiredQuests.size());
  // One title row if there is any quest. With 2 active and 1 expired, the bag is at 0, the title
  // at 1, the expired quest at 2 and the active ones at 3 and 4.
  const int32_t t = q + e > 0 ? 1 : 0;
  const bool premium = s.premiumCache.IsEnabled();
  const bool season_ended = HasSeasonEnded(s.premiumCache, s.playerSeason);
  std::vector<std::unique_ptr<IViewAdapter>> sections;
  sections.push_back(
      std::make_unique<QuestsVictoryBagAdapter>(s, _questCell, premium, season_ended, actions.claimVictoryBag));
  sections.push_back(std::make_unique<QuestsTitleCellAdapter>(s, _titleCell, q + e));
  // Expired quests can be claimed but not rerolled, so only the claim action is passed on.
  QuestsListActions expired_actions{actions.claimQuest, nullptr, nullptr, nullptr};
  // BlockedBySeasonEndedCallback is copied into the section here, so it has to be assigned before
  // Setup to reach these rows.
  sections.push_back(std::make_unique<QuestsCellViewAdapter>(s, _questCell, _rewardAssets, s.unclaimedExpiredQuests,
                                                             1 + t, QuestRowOptions{false, 0, 0, premium, season_ended},
                                                             expired_actions, BlockedBySeasonEndedCallback));
  const QuestRowOptions active{s.questsCache.RerollEnabled(), s.questsCache.RerollCount(),
                               s.questsCache.MaxNumberOfRerolls(), premium, season_ended};
  // Starts after the bag, the title and the expired quests. The actions are moved only here,
  // because the sections above still copy from them.
  sections.push_back(std::make_unique<QuestsCellViewAdapter>(s, _questCell, _rewardAssets, s.activeQuests, 1 + t + e,
                                                             active, std::move(actions), BlockedBySeasonEndedCallback));
  // Destroys the old sections while _sources still holds the object they refer to; the next line
  // frees it.
  _adapterDelegator = ViewAdapterDelegator(std::move(sections));
  _sources = std::move(next);
  Reload();
}

void QuestsScrollView::Reload() {
  ui::RecyclingList* list = _scroller.Get();
  if (list) {
    if (!_loaded) {
      list->ReloadData(0.0f);
    } else {
      // Rows and heights may change; the rebuild keeps where the player was.
      const float position = list->ScrollPosition();
      // The position is read before this call because the reload starts again from the top.
      list->ReloadData(0.0f);
      list->SetScrollPosition(position);
    }
  }
  _loaded = true;
}

}  // namespace progression
