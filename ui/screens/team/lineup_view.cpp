/*
 * Draws the active deck from stored members and sends taps back through callbacks. Setup stores
 * its arguments and then redraws; RefreshCells swaps the decks alone and redraws by the same path,
 * RefreshActiveDeck, which fills the cards slot by slot through SetupCell. Attribute rows and
 * badges arrive through separate calls, so whoever runs Setup sends those too. Widgets are reached
 * through weak references and skipped when absent. A deck id serves throughout as the index into
 * the stored decks.
 */
#include "ui/screens/team/lineup_view.h"

#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/screens/shared/button_binding.h"

namespace team {

using gameplay_data::ItemType;

namespace {

// A copy: destroying or moving the children changes the live list.
std::vector<engine::GameObject*> ChildrenOf(engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  engine::Transform& transform = parent.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) children.push_back(&transform.GetChild(i).GetGameObject());
  return children;
}

}  // namespace

// The rename popup is filled through this function too, so it opens with the same text as the
// label. An unnamed deck at index 2 asks for the key with argument 3, as ids start at 0.
std::string DeckDisplayName(const gameplay_data::Deck& deck, int32_t index, metagame::IMetagameLocalization& texts) {
  if (deck.Name() && !deck.Name()->empty()) return *deck.Name();
  return texts.GetLocalizedString(LineupView::kDeckNumberKey, {index + 1});
}

void LineupView::Awake() { shared::BindPress(_deckNameButton.Get(), this, &LineupView::OnChangeDeckNameClicked); }

void LineupView::Setup(int32_t deckPower, ItemAction itemClicked, DeckAction deckTabClicked, Action skinsClicked,
                       Action changeNameClicked, ItemLists itemLists, std::vector<gameplay_data::Deck> decks,
                       int32_t activeDeckId, const assets::TourCourtAssets* tourAssets,
                       assets::IBasicItemAssetFactory& itemAssets, const assets::ItemAttributeFactory& attributes,
                       metagame::IMetagameLocalization& texts, int32_t deckCount, bool skinsEnabled,
                       bool stringsEnabled) {
  // The members are filled before anything is drawn, because RefreshActiveDeck and RebuildTabs
  // read the decks, the active id and the factories from them, not from the arguments.
  _itemClicked = std::move(itemClicked);
  _deckTabClicked = std::move(deckTabClicked);
  _changeNameClicked = std::move(changeNameClicked);
  _itemLists = std::move(itemLists);
  _decks = std::move(decks);
  _activeDeckId = activeDeckId;
  _itemAssets = &itemAssets;
  _attributes = &attributes;
  _texts = &texts;
  _stringsEnabled = stringsEnabled;
  if (economy::DeckSkinsButton* skins = _deckSkinsButton.Get()) {
    skins->GetGameObject().SetActive(skinsEnabled);
    skins->SetupClickCallback(std::move(skinsClicked));
  }
  UpdateDeckPower(deckPower);
  if (DeckStatsView* stats = _deckStatsView.Get(); stats && tourAssets) {
    stats->SetColors(tourAssets->mainColor, tourAssets->darkColor, tourAssets->lightColor);
  }
  RefreshActiveDeck();
  RebuildTabs(deckCount);
}

void LineupView::UpdateDeckPower(int32_t power) {
  if (ui::Text* label = labelDeckPower.Get()) label->SetText(std::to_string(power));
}

// With three decks the ids 0 to 2 are valid, while -1 and 3 give null. The pointer leads into
// _decks, so it must not be held across Setup or RefreshCells, which replace the contents.
const gameplay_data::Deck* LineupView::ActiveDeck() const {
  if (_activeDeckId < 0 || static_cast<size_t>(_activeDeckId) >= _decks.size()) return nullptr;
  return &_decks[static_cast<size_t>(_activeDeckId)];
}

gameplay_data::ItemConfigPtr LineupView::ConfigOf(ItemType type, const std::string& itemId) const {
  const auto list = _itemLists.find(type);
  if (list == _itemLists.end()) return nullptr;
  for (const gameplay_data::ItemConfigPtr& config : list->second) {
    if (config && config->Id() == itemId) return config;
  }
  return nullptr;
}

void LineupView::RefreshActiveDeck() {
  const gameplay_data::Deck* deck = ActiveDeck();
  // Setup assigns _texts together with _itemAssets and _attributes, so this one check also covers
  // the uses of those two below and in SetupCell when Setup has not run yet.
  if (!deck || !_texts) return;
  if (ui::Text* name = _deckNameText.Get()) name->SetText(DeckDisplayName(*deck, _activeDeckId, *_texts));
  for (const ItemType type : metagame::MetagameUtils::DeckOrder) SetupCell(*deck, type);
  if (deck->HasItemTypeEquipped(ItemType::Character)) {
    const gameplay_data::PlayerItemInfoPtr& character = (*deck)[ItemType::Character];
    const std::string id = character && character->ItemId() ? *character->ItemId() : std::string();
    if (auto* gradient = _characterGradient.Get()) gradient->SetGradient(_itemAssets->GetCharacterColor(id));
    if (ui::Text* style = _playStyleText.Get()) style->SetText(_itemAssets->GetCharacterPlayStyle(id));
  }
  if (DeckView* view = _deckView.Get()) view->SetDeckOrder(metagame::MetagameUtils::DeckOrder);
}

void LineupView::SetupCell(const gameplay_data::Deck& deck, ItemType type) {
  DeckView* view = _deckView.Get();
  if (!view) return;
  const gameplay_data::PlayerItemInfoPtr item = deck.TryGetItemInfo(type);
  const std::string id = item && item->ItemId() ? *item->ItemId() : std::string();
  // A config is looked up only for a non-empty id, and such an id comes only from a non-null item.
  // Past the !config branch, item can therefore be dereferenced without another check.
  const gameplay_data::ItemConfigPtr config = id.empty() ? nullptr : ConfigOf(type, id);
  // Reads _itemClicked at the time of the tap, so a card uses the callback of the latest Setup.
  // Empty cards get this action too and report their slot.
  const ItemAction tap = [this](ItemType slot) {
    if (_itemClicked) _itemClicked(slot);
  };
  if (!config) {
    // Bad data from the backend: a card that shows nothing rather than a crash.
    if (!id.empty()) core::Logger::LogError("The deck holds {item}, which the catalogue lacks: an empty card", id);
    if (type == ItemType::String) {
      view->SetupConsumableDeckHomeCard(_stringsEnabled, "", 0, false, nullptr, nullptr, tap);
    } else {
      view->SetupDeckHomeCard(true, type, nullptr, std::nullopt, gameplay_data::ItemRarity::UNKNOWN, 0, 0, 0, false, "",
                              tap);
    }
    return;
  }
  const std::string name = _itemAssets->GetItemName(id);
  const int32_t level = item->Level();
  // The string card is given copies owned but no level or rarity, and _stringsEnabled stands where
  // the other slots pass a constant true.
  if (type == ItemType::String) {
    view->SetupConsumableDeckHomeCard(_stringsEnabled, name, item->CopiesOwned(), config->IsConsumable(),
                                      _itemAssets->GetStringIconPerspectiveSprite(id),
                                      _itemAssets->GetItemBackground(id), tap);
    return;
  }
  assets::SpritePromisePtr art =
      type == ItemType::Character
          ? assets::AssetPromise<assets::SpriteAsset>::From(_itemAssets->GetCharacterItemLargeSprite(id))
          : _itemAssets->GetItemSprite(id);
  view->SetupDeckHomeCard(true, type, std::move(art), _attributes->GetItemRelevantAttributes(*config, level),
                          config->MetagameInfo().Rarity(), config->GetDisplayLevel(level), item->CopiesOwned(),
                          config->MetagameInfo().GetCopiesForNextLevel(level), config->IsMaxLevel(level), name, tap);
}

// The active id, item lists, tabs and power label stay as they are. A changed number of decks
// needs Setup, which also rebuilds the tabs.
void LineupView::RefreshCells(std::vector<gameplay_data::Deck> decks) {
  _decks = std::move(decks);
  RefreshActiveDeck();
}

// Each tab's index doubles as its deck id. The old tabs go first, and _tabs is emptied even when
// there is no container, so it does not list tabs of an earlier build.
void LineupView::RebuildTabs(int32_t deckCount) {
  for (const engine::Weak<DeckTabItem>& tab : _tabs) {
    if (DeckTabItem* live = tab.Get()) GetWorld().Destroy(&live->GetGameObject());
  }
  _tabs.clear();
  engine::GameObject* container = _deckTabsContainer.Get();
  if (!container) return;
  for (int32_t index = 0; index < deckCount; ++index) {
    auto* tab = GetWorld().Instantiate<DeckTabItem>(_deckTabTemplate, container);
    if (!tab) continue;
    // The tab holds the view weakly, so a tap after the view has gone does nothing.
    tab->Setup(index, [self = engine::Weak<LineupView>(this)](int32_t deckId) {
      if (LineupView* view = self.Get()) view->OnDeckTabClicked(deckId);
    });
    tab->SetSelected(index == _activeDeckId);
    _tabs.emplace_back(tab);
  }
}

void LineupView::OnDeckTabClicked(int32_t deckId) {
  if (deckId == _activeDeckId) return;
  // The loop compares with the old _activeDeckId, so the id may change only afterwards. Tapping
  // tab 2 while deck 0 is active clears tab 0 and selects tab 2.
  for (const engine::Weak<DeckTabItem>& weak : _tabs) {
    DeckTabItem* tab = weak.Get();
    if (!tab) continue;
    if (tab->Index() == _activeDeckId) tab->SetSelected(false);
    if (tab->Index() == deckId) tab->SetSelected(true);
  }
  // Set before the callback, so code that reads the view from there sees the new deck. Cards and
  // name are not redrawn here; that takes RefreshActiveDeck or another Setup.
  _activeDeckId = deckId;
  if (_deckTabClicked) _deckTabClicked(deckId);
}

void LineupView::OnChangeDeckNameClicked() {
  if (_changeNameClicked) _changeNameClicked();
}

void LineupView::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes, float slowdownFactor) {
  _rows.clear();
  engine::GameObject* container = _attributesContainer.Get();
  if (!container) return;
  for (engine::GameObject* child : ChildrenOf(*container)) GetWorld().Destroy(child);
  for (const assets::ItemAttributeData& attribute : attributes) {
    if (!attribute.IsRelevantToDisplay()) continue;
    auto* row = GetWorld().Instantiate<economy::UpgradeableAttributeView>(_attributeTemplate, container);
    if (!row) continue;
    row->SetupAttribute(attribute.GetAttributeSprite(), attribute.Name(), attribute.Description(),
                        attribute.GetDisplayValue(), attribute.GetStartValueNormalizedBySlowdownFactor(slowdownFactor));
    // All rows share one tooltip container, separate from the rows' own, so replacing the rows
    // does not empty it; ClearTooltips does.
    row->SetupTooltip(framework::widgets::UpgradeableAttributeView::TooltipAnchor::Top, _tooltipContainer.Get());
    _rows.emplace_back(row);
  }
}

void LineupView::ClearTooltips() {
  engine::GameObject* container = _tooltipContainer.Get();
  if (!container) return;
  for (engine::GameObject* child : ChildrenOf(*container)) {
    // Unparenting first leaves the container empty when the call returns, whenever Destroy takes
    // effect.
    child->GetTransform().SetParent(nullptr, false);
    GetWorld().Destroy(child);
  }
}

void LineupView::CardActivateBadge(ItemType type, const std::string& text,
                                   economy::LineupViewCardBadge::BadgeType badge) {
  DeckView* view = _deckView.Get();
  if (economy::ItemCardView* card = view ? view->GetItemCardByType(type) : nullptr)
    card->CardActivateBadge(text, badge);
}

void LineupView::CardDeactivateBadge(ItemType type) {
  DeckView* view = _deckView.Get();
  if (economy::ItemCardView* card = view ? view->GetItemCardByType(type) : nullptr) card->CardDeactivateBadge();
}

ui::Image* LineupView::GetItemCardImage(ItemType type) const {
  DeckView* view = _deckView.Get();
  return view ? view->GetCardHighLightImage(type) : nullptr;
}

ui::Image* LineupView::GetItemBadgeImage(ItemType type) const {
  DeckView* view = _deckView.Get();
  economy::ItemCardView* card = view ? view->GetItemCardByType(type) : nullptr;
  return card ? card->ItemBadge() : nullptr;
}

// Nothing in this view turns the button or the pencil back on, and a later Setup leaves them as
// set here.
void LineupView::DisableChangeDeckName() {
  if (auto* button = _deckNameButton.Get()) button->SetInteractable(false);
  if (engine::GameObject* pencil = _deckNamePencil.Get()) pencil->SetActive(false);
}

engine::Transform* LineupView::GetDownloadingCharacterPanel() const {
  engine::GameObject* panel = _downloadingCharacterPanel.Get();
  return panel ? &panel->GetTransform() : nullptr;
}

// With no effect to play, the delay is ignored and the completion runs at once, so a caller
// waiting for it is not left hanging.
void LineupView::TransitionEnter(double delay, Action completion) {
  if (auto* effect = _enterEffect.Get()) {
    effect->Play(delay, std::move(completion));
  } else if (completion) {
    completion();
  }
}

}  // namespace team
