#pragma once

// RewardTrackTabItemView is the reward track tab's list: the data source of
// a vertical recycling list over RewardTrackData's rows (the title row, one
// row per level, the bottom row of height 0), the bag tooltip opened on a
// prize, the unlock animation of a newly reached level (the list scrolls
// there behind an input blocker, the lock bar moves down and the level's
// unlock animation plays with its sound), and the teaser card of the best
// next prize, which follows the list's position and jumps the list to its
// prize when tapped. The first load starts at the last claimed row; later
// reloads keep the position. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/currency_assets_factory.h"
#include "assets/items/season_assets.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/framework/view.h"
#include "ui/screens/progression/battle_pass_best_next_prize.h"
#include "ui/screens/progression/reward_track_cells.h"
#include "ui/screens/progression/reward_track_data.h"

namespace progression {

// What the list draws the prizes with. REQUIRES: every reference outlives
// the view's use of it.
struct RewardTrackArt {
  const assets::BagAssetsFactory& bagAssets;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::CurrencyAssetsFactory& currencyAssets;
  const metagame::IToursConfig& toursConfig;
  const metagame::ISkinConfigCollection& skinsConfig;
  metagame::IMetagameLocalization& texts;
};

class RewardTrackTabItemView : public framework::RegularView, public ui::IRecyclingListDelegate {
 public:
  // A tapped prize: its sub-cell, position (row − 1), side and row.
  using ClaimCallback = std::function<void(TrackPrizeSubCellView& cell, int32_t position, bool premium, int32_t row)>;
  using TierBadgeLookup = std::function<std::optional<engine::Sprite>(int32_t tier)>;
  // Seconds of the unlock animation's scroll and of the teaser's jump.
  static constexpr float kUnlockScrollSeconds = 0.5f;
  static constexpr float kTeaserJumpSeconds = 0.5f;

  // ---- Template fields ----
  std::string _titleCellTemplate;
  std::string _prizeCellTemplate;
  std::string _bottomCellTemplate;
  // The rows' heights: the title and the prize templates' preferred heights.
  float _titleRowHeight = 0.0f;
  float _prizeRowHeight = 0.0f;
  std::optional<engine::Sprite> _hardCurrencyIcon;
  std::optional<engine::Sprite> _softCurrencyIcon;
  engine::Weak<ui::RecyclingList> _scroller;
  std::string _bagTooltipTemplate;
  std::string _inputBlockTemplate;
  engine::Weak<BattlePassBestNextPrize> _nextBestPrize;

  // Keeps everything, becomes the list's data source, resets the teaser
  // and reloads. A null `season_assets` draws with the default look.
  // REQUIRES: `art` outlives the view's use of it.
  void Setup(const RewardTrackArt* art, RewardTrackData data, ClaimCallback claim, TierBadgeLookup tier_badges,
             bool unlocked_milestone, int32_t last_claimed, int32_t last_unlocked,
             std::shared_ptr<const assets::SeasonAssets> season_assets);
  void Reload();
  void SetUnlockSound(std::function<void()> sound) { _unlockSound = std::move(sound); }
  // The bag tooltip over `cell` (replacing one still open).
  void ShowTooltip(const TrackPrizeSubCellView& cell, const metagame::BagSummary& summary, int32_t rerolls);
  void HideTooltip();
  // Forgets the art, the claim action, the tier lookup and the sound: the
  // view may outlive its controller until the frame's end.
  void Detach();
  // The prize data of one side of a row.
  TrackPrizeData GetPrizeSpriteAndCurrency(const metagame::PackReward& reward, int32_t rerolls,
                                           RewardTrackPrizeState state) const;
  // The teaser follows the list: see the header's opening paragraph.
  void SetupNextBestPrize();

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int data_index) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int data_index) override;

  // ---- Test hooks ----
  const RewardTrackData& Data() const { return _data; }
  bool InputBlocked() const { return static_cast<bool>(_inputBlocker); }
  int32_t NextBestPrizeIndex() const { return _nextBestPrizeCurrentIndex; }

 protected:
  void OnDestroy() override;

 private:
  const assets::SeasonAssets& Look() const;
  void SetupLevelCell(TrackPrizeCellView& cell, int32_t row);
  void AnimateUnlock(int32_t row, float seconds);
  void AnimateScroll(int32_t row, float seconds, std::function<void()> completion);
  // Behind the input blocker, the list eases to `row`'s start.
  void ScrollTo(int32_t row, float seconds, std::function<void()> completion);
  void ShowInputBlocker();
  void RemoveInputBlocker();
  void DownloadPrizeArt() const;

  // Frame-loop state.
  const RewardTrackArt* _art = nullptr;
  RewardTrackData _data;
  ClaimCallback _claim;
  TierBadgeLookup _tierBadges;
  std::function<void()> _unlockSound;
  std::shared_ptr<const assets::SeasonAssets> _seasonAssets;
  int32_t _lastClaimed = -1;
  int32_t _lastUnlocked = -1;
  bool _unlockedMilestone = false;
  bool _loaded = false;
  int32_t _nextBestPrizeCurrentIndex = -1;
  engine::Weak<engine::GameObject> _inputBlocker;
  engine::Weak<engine::GameObject> _tooltip;
  engine::Subscription _scrollingChanged;
  engine::Subscription _tweeningChanged;
  engine::Subscription _teaserClicked;
};

}  // namespace progression
