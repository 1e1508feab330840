#pragma once

// LineupView is the Team tab's view: the active deck's cards (DeckView) in
// the fixed deck order, the deck's power and attribute rows, one numbered
// tab per unlocked deck, the deck's name with its rename button, the skins
// button and the panel where the hub shows the character download. It
// keeps what Setup gives it and reports taps through the callbacks it was
// given: a card by slot, another deck's tab by deck id, the skins button
// and the name. A slot whose item the item lists lack shows an empty card
// (logged). Frame-loop only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/arenas/tour_court_assets.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/item_attribute_factory.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/team/deck_view.h"

namespace team {

class LineupView : public framework::RegularView {
 public:
  using ItemType = gameplay_data::ItemType;
  using ItemLists = std::map<ItemType, std::vector<gameplay_data::ItemConfigPtr>>;
  using ItemAction = std::function<void(ItemType)>;
  using DeckAction = std::function<void(int32_t deckId)>;
  using Action = std::function<void()>;
  static constexpr const char* kDeckNumberKey = "tournament_deck_number";

  // ---- Template fields ----
  engine::Weak<ui::Text> labelDeckPower;
  std::optional<engine::Sprite> itemsIcon;
  engine::Weak<engine::GameObject> _attributesContainer;
  // The row's template (an UpgradeableAttributeView on its root).
  std::string _attributeTemplate;
  engine::Weak<engine::GameObject> _tooltipContainer;
  engine::Weak<engine::GameObject> _downloadingCharacterPanel;
  engine::Weak<DeckView> _deckView;
  engine::Weak<engine::GameObject> _deckTabsContainer;
  // The tab's template (a DeckTabItem on its root).
  std::string _deckTabTemplate;
  engine::Weak<DeckStatsView> _deckStatsView;
  engine::Weak<framework::widgets::CustomRotatedGradient> _characterGradient;
  engine::Weak<ui::Text> _playStyleText;
  engine::Weak<economy::DeckSkinsButton> _deckSkinsButton;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  engine::Weak<ui::Text> _deckNameText;
  engine::Weak<framework::widgets::AnimatedButton> _deckNameButton;
  engine::Weak<engine::GameObject> _deckNamePencil;

  // Keeps what it is given, then draws it: the skins button (shown exactly
  // when skins are enabled), the power, the stats colours, the active deck
  // (name, cards, order) and `deckCount` tabs, the active one selected.
  // REQUIRES: both factories and `texts` outlive the view.
  void Setup(int32_t deckPower, ItemAction itemClicked, DeckAction deckTabClicked, Action skinsClicked,
             Action changeNameClicked, ItemLists itemLists, std::vector<gameplay_data::Deck> decks,
             int32_t activeDeckId, const assets::TourCourtAssets* tourAssets,
             assets::IBasicItemAssetFactory& itemAssets, const assets::ItemAttributeFactory& attributes,
             metagame::IMetagameLocalization& texts, int32_t deckCount, bool skinsEnabled, bool stringsEnabled);
  // Replaces the rows with one per record relevant to display, in order.
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes, float slowdownFactor);
  void UpdateDeckPower(int32_t power);
  // The active deck's name and cards again, in the deck order.
  void RefreshActiveDeck();
  void RefreshCells(std::vector<gameplay_data::Deck> decks);
  void CardActivateBadge(ItemType type, const std::string& text, economy::LineupViewCardBadge::BadgeType badge);
  void CardDeactivateBadge(ItemType type);
  // A tab tap: nothing for the active deck; otherwise the selection moves,
  // the deck becomes the active one and the deck-tab callback runs.
  void OnDeckTabClicked(int32_t deckId);
  void OnChangeDeckNameClicked();
  // Detaches and destroys every open tooltip.
  void ClearTooltips();

  // For the onboarding and the hub.
  ui::Image* GetItemCardImage(ItemType type) const;
  ui::Image* GetItemBadgeImage(ItemType type) const;
  void DisableChangeDeckName();
  engine::Transform* GetDownloadingCharacterPanel() const;
  std::string GetName() const { return "Inventory"; }
  std::optional<engine::Sprite> GetIcon() const { return itemsIcon; }
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(const Action& completion) {
    if (completion) completion();
  }

  // ---- Read back by tests ----
  const std::vector<engine::Weak<DeckTabItem>>& Tabs() const { return _tabs; }
  const std::vector<engine::Weak<economy::UpgradeableAttributeView>>& Rows() const { return _rows; }
  int32_t ActiveDeckId() const { return _activeDeckId; }

 protected:
  void Awake() override;

 private:
  const gameplay_data::Deck* ActiveDeck() const;
  gameplay_data::ItemConfigPtr ConfigOf(ItemType type, const std::string& itemId) const;
  void SetupCell(const gameplay_data::Deck& deck, ItemType type);
  void RebuildTabs(int32_t deckCount);

  // Kept from Setup.
  int32_t _activeDeckId = 0;
  ItemLists _itemLists;
  std::vector<gameplay_data::Deck> _decks;
  assets::IBasicItemAssetFactory* _itemAssets = nullptr;
  const assets::ItemAttributeFactory* _attributes = nullptr;
  metagame::IMetagameLocalization* _texts = nullptr;
  ItemAction _itemClicked;
  DeckAction _deckTabClicked;
  Action _changeNameClicked;
  bool _stringsEnabled = false;
  std::vector<engine::Weak<DeckTabItem>> _tabs;
  std::vector<engine::Weak<economy::UpgradeableAttributeView>> _rows;
};

// The deck's name: its own when set and not empty, else "tournament_deck_number" with `index` + 1.
std::string DeckDisplayName(const gameplay_data::Deck& deck, int32_t index, metagame::IMetagameLocalization& texts);

}  // namespace team
