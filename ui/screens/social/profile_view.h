#pragma once

// ProfileView is the profile tab's view: the header (picture, name, league,
// trophies, coins, coins earned, the early-access badge, and the short
// player id with its copy button), the six statistic rows, the player's
// deck, the edit-name and team-stats buttons, and the copy controls: the
// copy-deck button toggles a menu of copy buttons (one per own deck; button
// i copies into deck i) that pops in from the button's side, and a copy is
// confirmed by a message that fades in and out. A loading view stands in
// for the content until the profile arrives. The copy menu and the message
// start hidden. Missing parts are skipped. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/player_stat_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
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

namespace social {

class ProfileView : public framework::RegularView {
 public:
  using ItemType = gameplay_data::ItemType;
  using Action = std::function<void()>;
  using CopyDeckCallback = std::function<void(int32_t deckIndex)>;
  using ItemClickedCallback = std::function<void(ItemType)>;

  // Why these: the copy menu's pop and the confirmation's rhythm.
  static constexpr float kCopyMenuInSeconds = 0.2f;
  static constexpr float kCopyMenuOutSeconds = 0.1f;
  static constexpr float kPasteDelaySeconds = 0.3f;
  static constexpr float kPasteFadeSeconds = 0.4f;
  static constexpr float kPasteShownSeconds = 3.0f;

  // ---- Template fields ----
  engine::Weak<ui::Image> _profilePicture;
  engine::Weak<ui::Text> _name;
  engine::Weak<ui::Text> _league;
  engine::Weak<ui::Image> _leagueIcon;
  engine::Weak<ui::Text> _currentCoins;
  engine::Weak<ui::Text> _totalCoinsEarned;
  engine::Weak<ui::Text> _trophies;
  engine::Weak<ui::Button> _editNameButton;
  engine::Weak<engine::GameObject> _earlyAccessBadge;
  engine::Weak<engine::GameObject> _playerIdPanel;
  engine::Weak<ui::Text> _playerIdText;
  engine::Weak<ui::Button> _playerIdCopyButton;
  engine::Weak<ui::Button> _teamStatsButton;
  engine::Weak<ui::RectTransform> _copyMenu;
  std::vector<engine::Weak<ui::Button>> _copyButtons;
  engine::Weak<ui::Button> _copyDeckButton;
  engine::Weak<team::DeckView> _deckView;
  engine::Weak<engine::GameObject> _pasteOverlay;
  engine::Weak<ui::CanvasGroup> _pasteGroup;
  engine::Weak<ui::Text> _pasteLabel;
  std::vector<engine::Weak<shared::ProfileStatsItemView>> stats;
  engine::Weak<engine::GameObject> _profileContainer;
  engine::Weak<engine::GameObject> _loadingView;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Vector2 _copyMenuOffset{-18.0f, 0.0f};

  void SetupCallbacks(Action changeName, CopyDeckCallback copyDeck, ItemClickedCallback itemClicked,
                      Action viewTeamStats, Action copyPlayerId);
  // The edit button only when own and `hasChangedName`; the copy-deck button only when not own.
  void Setup(bool own, bool hasChangedName);
  // `shortId` empty: the id panel hidden.
  void SetupProfile(const std::string& shortIdText, const std::string& name, const std::string& trophies,
                    const std::string& coins, const std::string& totalEarned, const std::string& league,
                    const std::optional<engine::Sprite>& leagueSprite, bool earlyAccess);
  // The first row of that type; none: nothing.
  void SetupStat(metagame::PlayerStatType type, const services::LocalizationArgument& value);
  // Every type in numeric order; a type the deck lacks (or the catalogue
  // does not know) is drawn as a disabled empty card.
  void SetupDeckCells(const gameplay_data::Deck& deck, const gameplay_data::IItemConfigCollection& itemConfigs,
                      assets::IItemAssetsFactory& itemAssets, const assets::ItemAttributeFactory& attributeFactory,
                      bool consumablesEnabled);
  void SetupPicture(const engine::Sprite& sprite);
  std::optional<engine::Sprite> GetIcon() const;
  // The loading view instead of the content while `loading`.
  void ShowLoading(bool loading);
  void TransitionEnter();

  // ---- Copy controls ----
  // One copy button shown per own deck, as far as the template has buttons.
  void SetupCopyDeckTooltip(size_t deckCount);
  // Hides a shown menu; otherwise pops it in beside the copy-deck button.
  void ShowCopyToolTip();
  void HideCopyTooltip();
  bool CopyTooltipShown() const { return _copyMenuShown; }
  // A copy button: hides the menu, the deck's copy animation, then the copy callback.
  void CopyButtonClicked(int32_t deckIndex);
  // Each message runs its own fade, beside any running one.
  void ShowPasteTooltip(const std::string& message);

  // ---- The buttons' handlers ----
  void ChangeName();
  void PlayerIDCopyClick();
  void ViewTeamStatsClick();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine PasteRoutine();

  // Frame-loop state.
  Action _changeName;
  CopyDeckCallback _copyDeck;
  ItemClickedCallback _itemClicked;
  Action _viewTeamStats;
  Action _copyPlayerId;
  bool _copyMenuShown = false;
  ui::Tween _copyMenuTween;
};

}  // namespace social
