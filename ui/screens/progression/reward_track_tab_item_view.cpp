/*
 * Drives the reward track tab: it feeds rows to the recycling list as its delegate, turns rewards
 * into pictures and texts, and runs the teaser card, the unlock animation and the bag tooltip.
 * Setup stores the data and calls Reload, after which the list asks for cells through
 * CellForIndex. Row numbers are one higher than milestone indexes because row 0 is the title, and
 * both kinds of number are in use here. Callbacks that can run later hold a weak pointer to the
 * view and check what they need again, since the view may be destroyed or detached by then.
 */
#include "ui/screens/progression/reward_track_tab_item_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/framework/effects/backdrop_input_block.h"
#include "ui/framework/framework.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/progression/ranking_tab_support.h"

namespace progression {

namespace {

assets::AssetPromisePtr<assets::SpriteAsset> Completed(assets::SpriteAsset sprite) {
  return assets::AssetPromise<assets::SpriteAsset>::From(std::move(sprite));
}

}  // namespace

// Stores everything before Reload, because the list reads its cells from these members. `art` is
// kept as a plain pointer and not owned, so it must stay alive until Detach or the next Setup.
void RewardTrackTabItemView::Setup(const RewardTrackArt* art, RewardTrackData data, ClaimCallback claim,
                                   TierBadgeLookup tier_badges, bool unlocked_milestone, int32_t last_claimed,
                                   int32_t last_unlocked, std::shared_ptr<const assets::SeasonAssets> season_assets) {
  _art = art;
  _data = std::move(data);
  _claim = std::move(claim);
  _tierBadges = std::move(tier_badges);
  _unlockedMilestone = unlocked_milestone;
  _lastClaimed = last_claimed;
  _lastUnlocked = last_unlocked;
  _seasonAssets = std::move(season_assets);
  if (ui::RecyclingList* list = _scroller.Get()) {
    list->SetDelegate(this);
    _scrollingChanged = list->ScrollingChanged.Subscribe([this](bool) { SetupNextBestPrize(); });
    _tweeningChanged = list->TweeningChanged.Subscribe([this](bool) { SetupNextBestPrize(); });
  }
  // Forgets the teased row, so new data refreshes the card even when the index comes out the same.
  _nextBestPrizeCurrentIndex = -1;
  Reload();
  DownloadPrizeArt();
}

void RewardTrackTabItemView::Reload() {
  ui::RecyclingList* list = _scroller.Get();
  if (list) {
    for (ui::RecyclingListCell* cell : list->VisibleCells()) {
      // A pending ripple carries the prize states from before the reload and checks only the row
      // index, so it could play on a prize that has since been claimed.
      if (auto* row = dynamic_cast<TrackPrizeCellView*>(cell)) row->StopDelayedAnimation();
    }
  }
  SetupNextBestPrize();
  if (list) {
    // After the first load the scroll position is put back, so a rebuild following a claim does
    // not throw the player to the top.
    if (_loaded) {
      const float position = list->ScrollPosition();
      list->ReloadData();
      list->SetScrollPosition(position);
    } else {
      list->ReloadData(0.0f);
    }
  }
  // The unlock scroll takes precedence over the jump to the last claimed prize. The flag is
  // cleared only after the reload, because SetupLevelCell reads it to place the lock bar at its
  // starting row; later reloads then draw the bar at its final place.
  if (_unlockedMilestone) {
    AnimateUnlock(_lastUnlocked + 1, kUnlockScrollSeconds);
    _unlockedMilestone = false;
  } else if (!_loaded && _lastClaimed >= 0 && list) {
    // _lastClaimed is used as a row number without the + 1 that _lastUnlocked gets above. It
    // applies to the first load alone, and a negative value leaves the list at the top.
    list->SetScrollPosition(list->ScrollPositionForIndex(_lastClaimed, false));
  }
  _loaded = true;
}

// Returns a reference, so the fallback is a static that outlives the call. A reference to the
// season's look stays valid while _seasonAssets keeps that object.
const assets::SeasonAssets& RewardTrackTabItemView::Look() const {
  static const assets::SeasonAssets kDefaultLook;
  return _seasonAssets ? *_seasonAssets : kDefaultLook;
}

int RewardTrackTabItemView::CellCount(ui::RecyclingList&) { return static_cast<int>(_data.Rewards.size()); }

// The bottom row counts as a cell but takes no height, so it adds nothing to the scroll length.
float RewardTrackTabItemView::CellSize(ui::RecyclingList&, int data_index) {
  if (data_index == 0) return _titleRowHeight;
  if (data_index == static_cast<int>(_data.Rewards.size()) - 1) return 0.0f;
  return _prizeRowHeight;
}

// Chooses the template by position: first row, last row, or a level in between. A template whose
// cell is of another type fails the cast and gives null.
ui::RecyclingListCell* RewardTrackTabItemView::CellForIndex(ui::RecyclingList& list, int data_index) {
  const assets::MainCustomizationData& look = Look().MainCustomization();
  const int last = static_cast<int>(_data.Rewards.size()) - 1;
  if (data_index == 0) {
    auto* cell = dynamic_cast<TrackTitleCellView*>(list.GetCell(_titleCellTemplate));
    // With no milestone unlocked there is no level row to carry the lock bar, so the title row
    // shows it.
    if (cell) cell->Setup(_data.LastUnlocked == -1, look.unlockedBackgroundColor, look.cellDivisionBarColor);
    return cell;
  }
  if (data_index == last) {
    auto* cell = dynamic_cast<TrackBottomCellView*>(list.GetCell(_bottomCellTemplate));
    if (cell) cell->Setup(look.lockedBackgroundColor, look.cellDivisionBarColor);
    return cell;
  }
  auto* cell = dynamic_cast<TrackPrizeCellView*>(list.GetCell(_prizeCellTemplate));
  if (cell) SetupLevelCell(*cell, data_index);
  return cell;
}

void RewardTrackTabItemView::SetupLevelCell(TrackPrizeCellView& cell, int32_t row) {
  const RewardTrackItemData& item = _data.Rewards[static_cast<size_t>(row)];
  const assets::MainCustomizationData& look = Look().MainCustomization();
  // The bar sits under the last unlocked row; during an unlock it starts one row up and moves down.
  const bool lock_bar = _unlockedMilestone ? item.Index == _lastUnlocked - 1 : item.Index == _lastUnlocked;
  // The free side alone decides the row's background; Ready, Unlocked and Claimed all count as
  // open, whatever the pro side's state.
  const bool locked = item.FreeState == RewardTrackPrizeState::Locked;
  cell.SetupLevel(item.Number, _tierBadges ? _tierBadges(item.Tier) : std::nullopt, lock_bar,
                  locked ? look.lockedBackgroundColor : look.unlockedBackgroundColor, look.cellDivisionBarColor);
  const engine::Weak<RewardTrackTabItemView> self(this);
  // Builds the press action for one side. It captures the row number and not the cell, and finds
  // the cell again at press time, because the list may have recycled it.
  auto claim = [self, row](bool premium) {
    return [self, row, premium] {
      RewardTrackTabItemView* view = self.Get();
      // Detach empties _claim, so a press on a cell that is still visible afterwards does nothing.
      if (!view || !view->_claim || !view->_scroller) return;
      auto* shown = dynamic_cast<TrackPrizeCellView*>(view->_scroller.Get()->CellAtIndex(row));
      TrackPrizeSubCellView* side = shown ? (premium ? shown->_premium.Get() : shown->_free.Get()) : nullptr;
      if (!side) return;
      // A copy: the claim rebuilds the list.
      const ClaimCallback callback = view->_claim;
      // The callback takes the milestone index and the row: a press in row 5 passes 4 and 5.
      callback(*side, row - 1, premium, row);
    };
  };
  if (TrackPrizeSubCellView* pro = cell._premium.Get()) {
    pro->Setup(GetPrizeSpriteAndCurrency(item.PremiumReward, item.PremiumRerolls, item.PremiumState), true,
               claim(true));
  }
  if (TrackPrizeSubCellView* free = cell._free.Get()) {
    free->Setup(GetPrizeSpriteAndCurrency(item.FreeReward, item.FreeRerolls, item.FreeState), false, claim(false));
  }
  cell.StartDelayedAnimation(row, item.PremiumState, item.FreeState);
}

// Shows one kind per reward, the first that matches in the order bag, skin, item, hard currency,
// soft currency; further contents of the same reward are not drawn. Without art, or with no match,
// the result carries the state and otherwise default values.
TrackPrizeData RewardTrackTabItemView::GetPrizeSpriteAndCurrency(const metagame::PackReward& reward, int32_t rerolls,
                                                                 RewardTrackPrizeState state) const {
  TrackPrizeData data;
  data.State = state;
  if (!_art) return data;
  metagame::IMetagameLocalization& texts = _art->texts;
  if (reward.HasChests()) {
    const std::string type = reward.ChestReward().first.value_or("");
    const assets::BagAssetsPtr bag = _art->bagAssets.GetBagAssetsByType(type);
    data.Sprite = Completed(bag ? bag->bagSprite : std::nullopt);
    // For an unknown bag type, the type string itself serves as the name key and the picture stays
    // empty.
    data.Title = texts.GetLocalizedString("bag_shop_cell_title", {Localized(texts, bag ? bag->nameKey : type)});
    data.Subtitle = texts.GetLocalizedString("matchlog_tour_label",
                                             {_art->toursConfig.GetTourById(reward.ChestsTourId()).TourNumber()});
    data.HasBigSprite = true;
    data.MaxNumberOfRerolls = rerolls;
    data.Type = TrackPrizeType::Chest;
  } else if (reward.HasSkins()) {
    const std::string skin_id = reward.SkinReward().value_or("");
    const metagame::SkinConfigPtr skin = _art->skinsConfig.GetSkinConfig(skin_id);
    data.Sprite = _art->itemAssets.GetSkinSprite(skin_id);
    // An unknown skin leaves the title empty, but its sprite has already been requested by id.
    if (skin) {
      data.Title = texts.GetLocalizedString(skin->SkinLocalizationKey(),
                                            {_art->itemAssets.GetItemName(skin->EquippableItemId())});
    }
    data.Type = TrackPrizeType::Skin;
  } else if (reward.HasItems()) {
    const auto [item_id, count] = reward.ItemReward();
    const std::string id = item_id.value_or("");
    data.Sprite = _art->itemAssets.GetItemSprite(id);
    const std::string name = _art->itemAssets.GetItemName(id);
    // A count of 3 gives "3x" before the name, and a count of 1 the name alone. A missing name
    // leaves the title empty instead of showing a bare count.
    if (!name.empty()) data.Title = count >= 2 ? services::FormatLocalizedText("{0:N0}x {1}", {count, name}) : name;
    data.HasBigSprite = true;
    data.Type = TrackPrizeType::Item;
  } else if (reward.HasHardCurrency()) {
    data.Sprite = Completed(_art->currencyAssets.GetGemsSprite(reward.HardCurrency()));
    data.Currency = _hardCurrencyIcon;
    data.Title = services::FormatLocalizedText("{0:N0}", {reward.HardCurrency()});
    data.Type = TrackPrizeType::HardCurrency;
  } else if (reward.HasSoftCurrency()) {
    data.Sprite = Completed(_art->currencyAssets.GetCoinsSprite(reward.SoftCurrency()));
    data.Currency = _softCurrencyIcon;
    data.Title = services::FormatLocalizedText("{0:N0}", {reward.SoftCurrency()});
    data.Type = TrackPrizeType::SoftCurrency;
  }
  return data;
}

// Closes the previous tooltip first, so the view tracks one at a time. The new one is a child of
// this view, placed at the cell's world position.
void RewardTrackTabItemView::ShowTooltip(const TrackPrizeSubCellView& cell, const metagame::BagSummary& summary,
                                         int32_t rerolls) {
  HideTooltip();
  auto* tooltip = GetWorld().Instantiate<economy::TooltipBagContentView>(_bagTooltipTemplate, &GetGameObject());
  if (!tooltip) return;
  tooltip->GetGameObject().GetTransform().SetPosition(cell.GetGameObject().GetTransform().Position());
  tooltip->Setup(summary, rerolls);
  tooltip->Show();
  _tooltip = &tooltip->GetGameObject();
}

// Does nothing harmful when no tooltip is open: the weak pointer is then empty and is merely
// reset.
void RewardTrackTabItemView::HideTooltip() {
  if (engine::GameObject* open = _tooltip.Get()) {
    if (auto* tooltip = open->GetComponent<economy::TooltipBagContentView>()) tooltip->Hide();
  }
  _tooltip.Reset();
}

// Cuts the view off from its owner's objects. Presses, teaser updates and tooltips that arrive
// later meet null members, which the methods here test before use.
void RewardTrackTabItemView::Detach() {
  _art = nullptr;
  _claim = nullptr;
  _tierBadges = nullptr;
  _unlockSound = nullptr;
}

// Picks the teaser from the scroll position and the unlock progress, whichever is further on. With
// level tiers 1, 1, 1, 2, 2, LastUnlocked 1 and row 2 at the top, the start is 3 and k is 4, so
// the card shows row 5 and a tap scrolls to row 4.
void RewardTrackTabItemView::SetupNextBestPrize() {
  BattlePassBestNextPrize* card = _nextBestPrize.Get();
  ui::RecyclingList* list = _scroller.Get();
  if (!card || !list) return;
  const int32_t top = list->IndexAtPosition(list->ScrollPosition());
  const int32_t k = _data.GetNextBestRewardIndex(std::max(_data.LastUnlocked, top + 1));
  if (k < 0) {
    card->SlideOut(nullptr);
  } else if (k != _nextBestPrizeCurrentIndex) {
    const engine::Weak<RewardTrackTabItemView> self(this);
    // The contents are swapped once the card has slid out, so the player does not see them change.
    // By then the view may be gone or detached, or the card shown again, and the swap is dropped.
    card->SlideOut([self, k] {
      RewardTrackTabItemView* view = self.Get();
      BattlePassBestNextPrize* teaser = view ? view->_nextBestPrize.Get() : nullptr;
      if (!teaser || teaser->IsShown() || !view->_art) return;
      const RewardTrackItemData& row = view->_data.Rewards[static_cast<size_t>(k + 1)];
      const TrackPrizeData prize =
          view->GetPrizeSpriteAndCurrency(row.PremiumReward, row.PremiumRerolls, row.PremiumState);
      teaser->Setup(prize, view->_art->texts.GetLocalizedString("next_best_prize_description", {k, prize.Title}));
      // Assigning the new subscription replaces the one for the previous teaser, whose tap led to
      // another row.
      view->_teaserClicked = teaser->OnNextBestPrizeClicked.Subscribe([self, k] {
        if (RewardTrackTabItemView* v = self.Get()) v->ScrollTo(k, kTeaserJumpSeconds, nullptr);
      });
      teaser->SlideIn(nullptr);
    });
  }
  // Stores -1 too, so a card that slid out for lack of a teaser comes back when the same row is
  // due again.
  _nextBestPrizeCurrentIndex = k;
}

// Scrolls to the row above the unlocked one, then moves the lock bar down. For _lastUnlocked 4 the
// row is 5: the bar leaves row 4, where SetupLevelCell drew it, and PlayUnlock shows it on row 5.
void RewardTrackTabItemView::AnimateUnlock(int32_t row, float seconds) {
  const engine::Weak<RewardTrackTabItemView> self(this);
  AnimateScroll(std::max(row - 1, 0), seconds, [self, row] {
    RewardTrackTabItemView* view = self.Get();
    ui::RecyclingList* list = view ? view->_scroller.Get() : nullptr;
    if (!list) return;
    if (auto* previous = dynamic_cast<TrackPrizeCellView*>(list->CellAtIndex(row - 1))) previous->SetLockBar(false);
    if (auto* unlocked = dynamic_cast<TrackPrizeCellView*>(list->CellAtIndex(row))) {
      unlocked->PlayUnlock();
      // The sound belongs to the animation and is skipped when the list has no prize cell for the
      // row.
      if (view->_unlockSound) view->_unlockSound();
    }
  });
}

// In a list of 10 rows, row 7 becomes target 6 while row 6 stays as it is; the lower limit of 0
// covers very short lists.
void RewardTrackTabItemView::AnimateScroll(int32_t row, float seconds, std::function<void()> completion) {
  const auto count = static_cast<int32_t>(_data.Rewards.size());
  // Near the end the list cannot bring the row to the top: one row before it.
  const int32_t target = std::max(row >= count - 3 ? row - 1 : row, 0);
  ScrollTo(target, seconds, std::move(completion));
}

// Blocks input for the length of the scroll and lifts the block before running the completion,
// which also runs if the view has been destroyed meanwhile and so must check its own pointers.
// Without a list nothing happens and the completion is not called.
void RewardTrackTabItemView::ScrollTo(int32_t row, float seconds, std::function<void()> completion) {
  ui::RecyclingList* list = _scroller.Get();
  if (!list) return;
  ShowInputBlocker();
  const engine::Weak<RewardTrackTabItemView> self(this);
  list->JumpToIndex(row, 0.0f, 0.0f, false, ui::Ease::kOutQuart, seconds, [self, completion = std::move(completion)] {
    if (RewardTrackTabItemView* view = self.Get()) view->RemoveInputBlocker();
    if (completion) completion();
  });
}

void RewardTrackTabItemView::ShowInputBlocker() {
  // A blocker that is already up is reused; a second one would overwrite the pointer needed to
  // remove the first.
  if (_inputBlocker) return;
  engine::World& world = GetWorld();
  // If the template is missing, the scroll simply runs without blocking input.
  engine::GameObject* root = world.HasTemplate(_inputBlockTemplate) ? world.Instantiate(_inputBlockTemplate) : nullptr;
  if (!root) return;
  framework::MoveToRootScene(*root);
  if (auto* block = root->GetComponentInChildren<framework::effects::BackdropInputBlock>(true)) {
    // The empty callback makes a tap on the block have no effect of its own.
    block->SetClickCallback([] {});
  }
  _inputBlocker = root;
}

void RewardTrackTabItemView::RemoveInputBlocker() {
  if (engine::GameObject* blocker = _inputBlocker.Get()) GetWorld().Destroy(blocker);
  _inputBlocker.Reset();
}

void RewardTrackTabItemView::OnDestroy() {
  // The blocker lives in the root scene, not under the view.
  RemoveInputBlocker();
}

// Asks for skin and item bundles ahead of scrolling, on both sides of every level row. The title
// and bottom rows are left out because they hold no rewards, and bags and currencies need no
// request since their sprites come straight from _art.
void RewardTrackTabItemView::DownloadPrizeArt() const {
  if (!_art) return;
  const auto count = static_cast<int32_t>(_data.Rewards.size());
  for (int32_t row = 1; row < count - 1; ++row) {
    const RewardTrackItemData& item = _data.Rewards[static_cast<size_t>(row)];
    for (const metagame::PackReward* reward : {&item.PremiumReward, &item.FreeReward}) {
      if (reward->HasSkins()) {
        _art->itemAssets.DownloadSkinAssetBundle(reward->Skins().front());
      } else if (reward->HasItems()) {
        _art->itemAssets.DownloadItemAssetBundle(reward->ItemReward().first.value_or(""));
      }
    }
  }
}

}  // namespace progression
