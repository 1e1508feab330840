/*
 * Fills item cells for the owned or locked state, routes their button presses to an observer, and
 * feeds the grid from a stored provider. Cells are set up again and again, so each setup call
 * undoes what the other one showed or hid and clears old listeners before wiring new ones. The
 * upgrade flag, set by showing or hiding the upgrade button, decides which button later folds and
 * unfolds.
 */
#include "ui/screens/team/item_list_view.h"

#include <algorithm>
#include <utility>

#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/ui_constants.h"

namespace team {

namespace {

// Moves the button toward the given vertical scale, 0 for folded and 1 for open. The tween takes
// kButtonAnimationTime, so IsExpanded already reports the new state while the button is still
// moving.
void Fold(const engine::Weak<ui::Button>& button, float scaleY) {
  if (ui::Button* live = button.Get()) {
    ui::TweenScaleY(live->GetGameObject().GetTransform(), scaleY, ItemViewCell::kButtonAnimationTime);
  }
}

// The player is enabled before Play is called; turning it off only disables it.
void SetAnimated(const engine::Weak<ui::ClipPlayer>& animation, bool animated) {
  ui::ClipPlayer* player = animation.Get();
  if (!player) return;
  player->SetEnabled(animated);
  if (animated) player->Play();
}

}  // namespace

// ---- ItemViewCell ----

void ItemViewCell::SetupUnlocked(const std::string& itemId, const std::string&, const engine::Sprite& image,
                                 int32_t level, engine::Color rarityColor, int32_t quantityOwned,
                                 int32_t quantityForNextLevel, bool equipped, gameplay_data::ItemType type, bool inDeck,
                                 bool isNew) {
  _itemId = itemId;
  _itemType = type;
  _expanded = false;
  economy::SetText(_levelText, economy::Localized(GetWorld(), "level_label", level));
  economy::SetVisible(_levelText, true);
  // Shows again what SetupInventoryLocked hides, since the same cell may have held a locked item
  // before.
  for (const auto* part : {&_itemImage, &_rarityFrame, &_backBackground, &_progressImage}) {
    economy::SetVisible(*part, true);
  }
  economy::SetVisible(_panelInfoUnlocked, true);
  economy::SetVisible(_lockedPanel, false);
  if (ui::Image* picture = _itemImage.Get()) picture->SetSprite(image);
  economy::SetColor(_rarityFrame, rarityColor);

  // At the maximum level there is no next quantity to divide by, so the bar keeps this full value.
  float progress = 1.0f;
  if (quantityForNextLevel < 1) {
    SetAnimated(_arrowAnimation, false);
    economy::SetText(_quantityText, kMaxLevelText);
  } else {
    economy::SetText(_quantityText, std::to_string(quantityOwned) + "/" + std::to_string(quantityForNextLevel));
    // The casts keep the fraction that integer division would drop: 4 of 10 gives 0.4. Spare
    // copies are capped, so 14 of 10 gives 1 and not 1.4.
    progress = std::min(static_cast<float>(quantityOwned) / static_cast<float>(quantityForNextLevel), 1.0f);
  }
  if (ui::Image* bar = _progressImage.Get()) bar->SetFillAmount(progress);

  // Must come before the wiring below: listeners add up, so a cell set up twice would otherwise
  // report one press twice.
  RemoveListeners();
  if (equipped && inDeck) {
    if (ui::Button* button = _cardButton.Get()) button->AddListener([this] { OnItemClick(); });
    if (ui::Button* button = _infoButton.Get()) button->AddListener([this] { OnInfoClicked(); });
    if (ui::Button* button = _upgradeButton.Get()) button->AddListener([this] { OnUpgradeClicked(); });
  } else if (ui::Button* button = _cardButton.Get()) {
    button->AddListener([this] { OnInfoClicked(); });
  }
  // The new mark wins over the equipped one, and inside a deck the equipped mark stays hidden.
  economy::SetVisible(_equippedMark, equipped && !inDeck && !isNew);
  economy::SetVisible(_newMark, isNew);
  FoldEverything();
}

void ItemViewCell::SetupInventoryLocked(const std::string& itemId, gameplay_data::ItemType type, int32_t tourNumber,
                                        const engine::Sprite& shadowSprite) {
  _itemId = itemId;
  _itemType = type;
  _expanded = false;
  if (ui::Image* shadow = _lockedTypeShadow.Get()) shadow->SetSprite(shadowSprite);
  for (const auto* part : {&_progressImage, &_itemImage, &_rarityFrame, &_backBackground}) {
    economy::SetVisible(*part, false);
  }
  // A loop of its own because a braced list needs a single element type: these are game objects,
  // those above are images.
  for (const auto* part : {&_equippedMark, &_newMark, &_panelInfoUnlocked}) economy::SetVisible(*part, false);
  economy::SetVisible(_levelText, false);
  economy::SetVisible(_lockedPanel, true);
  economy::SetText(_unlocksAtText, economy::Localized(GetWorld(), "card_unlocks_at", tourNumber));
  RemoveListeners();
}

// Only sets the mode, texts and colors; the button itself opens on the next UnfoldButtons. With
// too few coins the labels turn red and both arrows stop, but the button's listener is left as it
// was.
void ItemViewCell::ShowUpgradeButton(int32_t coinCost, bool enoughCoins) {
  _showUpgrade = true;
  economy::SetText(_upgradeCostText, std::to_string(coinCost));
  economy::SetColor(_progressImage, shared::UIConstants::UpgradeReadyGreenColor);
  economy::SetColor(_arrowImage, shared::UIConstants::UpgradeReadyGreenColor);
  const engine::Color label = enoughCoins ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : shared::UIConstants::RedLabelColor;
  economy::SetColor(_upgradeLabel, label);
  economy::SetColor(_upgradeCostText, label);
  SetAnimated(_arrowAnimation, enoughCoins);
  SetAnimated(_upgradeArrowAnimation, enoughCoins);
}

void ItemViewCell::HideUpgradeButton() {
  _showUpgrade = false;
  economy::SetColor(_progressImage, shared::UIConstants::UpgradeProgressBlueColor);
  economy::SetColor(_arrowImage, shared::UIConstants::UpgradeProgressBlueColor);
  SetAnimated(_arrowAnimation, false);
}

void ItemViewCell::UnfoldButtons() {
  Fold(_showUpgrade ? _upgradeButton : _infoButton, 1.0f);
  _expanded = true;
}

// Picks the button by the current mode, so switch modes while the cell is folded; a button opened
// under the other mode is closed only by FoldEverything.
void ItemViewCell::FoldButtons() {
  Fold(_showUpgrade ? _upgradeButton : _infoButton, 0.0f);
  _expanded = false;
}

// Folds both buttons whatever the mode, so a reused cell starts closed. It leaves _expanded alone;
// SetupUnlocked has already cleared it.
void ItemViewCell::FoldEverything() {
  Fold(_upgradeButton, 0.0f);
  Fold(_infoButton, 0.0f);
}

// The observer is optional and not owned. It receives a reference to _itemId itself, so setting
// this cell up again inside the callback changes the string it is reading.
void ItemViewCell::OnItemClick() {
  if (_observer) _observer->ItemClicked(_itemId, _itemType, *this);
}

void ItemViewCell::OnInfoClicked() {
  if (_observer) _observer->InfoClicked(_itemId, _itemType);
}

void ItemViewCell::OnUpgradeClicked() {
  if (_observer) _observer->InfoClicked(_itemId, _itemType);
}

void ItemViewCell::RemoveListeners() {
  for (const auto* button : {&_cardButton, &_infoButton, &_upgradeButton}) {
    if (ui::Button* live = button->Get()) live->RemoveAllListeners();
  }
}

// ---- ItemListView ----

void ItemListView::Awake() {
  RegularView::Awake();
  if (auto* grid = _collectionView.Get()) grid->SetDelegate(this);
}

// The count and provider are stored before the reload because the grid reads both through the
// delegate calls. Only itemCount sizes the grid; itemsOwned is just for the text, so 3 of 12 shows
// "3/12" and still offers 12 cells.
void ItemListView::Setup(const std::string& name, int32_t itemsOwned, int32_t itemCount, CellProvider provider) {
  _itemCount = itemCount;
  _provider = std::move(provider);
  economy::SetText(_nameText, economy::ToUpperLocalized(GetWorld(), name));
  economy::SetText(_quantityText, std::to_string(itemsOwned) + "/" + std::to_string(itemCount));
  if (auto* grid = _collectionView.Get()) grid->ReloadData();
}

framework::widgets::CollectionViewCell* ItemListView::CellForItemAtIndex(framework::widgets::CollectionView& view,
                                                                         framework::widgets::Index index) {
  // Calling an empty std::function throws, so before Setup, or with an empty provider, the answer
  // is a null cell.
  return _provider ? _provider(view, index) : nullptr;
}

}  // namespace team
