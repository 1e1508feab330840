#pragma once

// TournamentProfileTabView is the profile tab of the tournament profile hub:
// the viewed player's league, coins and career figures, their team on a
// deck view, and the copy controls: the copy button opens a tooltip of
// target buttons (button i copies into the own deck at index i), a touch
// catcher behind it closes it, and after a copy a confirmation fades in
// (0.3 s after the call, over 0.4 s), stays 3 s and fades out over 0.4 s.
// A loading view stands in for the content until the profile arrives. The
// tooltip and the confirmation start hidden. Missing parts are skipped.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_stat_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "services/localization_format.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/screens/shared/profile_stats_item_view.h"
#include "ui/screens/team/deck_view.h"

namespace tournaments {

class TournamentProfileTabView : public framework::RegularView {
 public:
  using ItemType = gameplay_data::ItemType;
  using CopyDeckCallback = std::function<void(int32_t deckIndex)>;
  using ItemClickedCallback = std::function<void(ItemType)>;

  // Why these: the tooltip's pop and the confirmation's rhythm.
  static constexpr float kTooltipSeconds = 0.3f;
  static constexpr float kTooltipOffsetLeft = 55.0f;
  static constexpr float kPasteDelaySeconds = 0.3f;
  static constexpr float kPasteFadeSeconds = 0.4f;
  static constexpr float kPasteDisplaySeconds = 3.0f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _league;
  engine::Weak<ui::Text> _leagueLabel;
  engine::Weak<ui::Text> _currentCoins;
  engine::Weak<ui::Text> _currentCoinsLabel;
  engine::Weak<ui::Text> _totalCoinsEarned;
  engine::Weak<ui::Text> _totalCoinsEarnedLabel;
  engine::Weak<ui::Text> _playerTeamLabel;
  engine::Weak<ui::Text> _copyDeckLabel;
  engine::Weak<ui::Text> _pasteDeckLabel;
  engine::Weak<ui::Text> _statsLabel;
  engine::Weak<ui::Image> _leagueIcon;
  engine::Weak<ui::RectTransform> _copyDeckTooltipRect;
  engine::Weak<engine::GameObject> _copyDeckTooltipContainer;
  engine::Weak<ui::Button> _copyDeckButton;
  // Button i targets the own deck at index i; each with its label.
  std::vector<engine::Weak<ui::Button>> _copyTeamButtons;
  std::vector<engine::Weak<ui::Text>> _copyTeamButtonLabels;
  engine::Weak<team::DeckView> _deckView;
  engine::Weak<engine::GameObject> _pasteConfirmationOverlay;
  engine::Weak<ui::CanvasGroup> _pasteConfirmationGroup;
  engine::Weak<ui::Text> _pasteConfirmationLabel;
  std::vector<engine::Weak<shared::ProfileStatsItemView>> stats;
  engine::Weak<engine::GameObject> _profileContainer;
  engine::Weak<engine::GameObject> _loadingView;
  engine::Weak<ui::Button> _inputBlock;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // The fixed labels and the target buttons' "tab_team_index_label" (i + 1).
  void SetupLabels(metagame::IMetagameLocalization& texts);
  // The copy button shows only on another player's profile.
  void Setup(bool isLocalPlayer);
  void SetupCallbacks(CopyDeckCallback copyDeckCallback, ItemClickedCallback itemClickCallback);
  void SetupProfile(const std::string& league, const std::string& coins, const std::string& totalEarned,
                    const std::optional<engine::Sprite>& leagueSprite);
  // The first row of that type; none: nothing.
  void SetupStat(metagame::PlayerStatType type, const services::LocalizationArgument& value);
  // Every slot of `deck` in type order: the string card in the profile's
  // string layout (enabled as `consumableEnabled`), every other as a profile
  // card at its display level; each tap reports its type.
  void SetupDeckCells(const gameplay_data::Deck& deck, const gameplay_data::IItemConfigCollection& itemCatalogue,
                      assets::IItemAssetsFactory& itemAssetsFactory,
                      const assets::ItemAttributeFactory& attributeFactory, bool consumableEnabled);
  // Hides a shown tooltip; otherwise pops it up beside the copy button.
  void ShowCopyToolTip();
  void HideCopyTooltip();
  bool CopyTooltipShown() const { return _tooltipShown; }
  void ShowPasteTooltip(const std::string& message);
  // A target button: hides the tooltip, the deck view's copy animation, then the copy callback.
  void SelectedTooltipTeam(int32_t index);
  // The loading view instead of the content while `loading`.
  void ShowLoading(bool loading);
  void TransitionEnter(std::function<void()> onComplete);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine PasteRoutine();

  // Frame-loop state.
  CopyDeckCallback _copyDeckCallback;
  ItemClickedCallback _itemClickedCallback;
  bool _tooltipShown = false;
  ui::Tween _tooltipTween;
  engine::RoutineHandle _pasteRoutine;
};

}  // namespace tournaments
