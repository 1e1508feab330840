#pragma once

// The item screens' grid: ItemListView is a titled, counted grid of item
// cells fed by a recycling grid list; ItemViewCell is one cell of it, an
// owned item (level, copies toward the next level, equipped and new marks)
// or a locked one (the tour it unlocks at), with buttons that fold out. Only
// an equipped item in a deck wires its three buttons; any other cell's card
// asks for the item's info. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "gameplay_data/item_config.h"
#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/collection_view.h"

namespace team {

class ItemViewCell;

class IItemViewCellObserver {
 public:
  virtual ~IItemViewCellObserver() = default;
  virtual void ItemClicked(const std::string& itemId, gameplay_data::ItemType type, ItemViewCell& cell) = 0;
  virtual void InfoClicked(const std::string& itemId, gameplay_data::ItemType type) = 0;
};

class ItemViewCell : public framework::widgets::CollectionViewCell {
 public:
  // How long a button takes to fold or unfold.
  static constexpr float kButtonAnimationTime = 0.2f;
  static constexpr const char* kMaxLevelText = "Max level";

  // ---- Template fields ----
  engine::Weak<ui::Text> _levelText;
  engine::Weak<ui::Text> _quantityText;
  engine::Weak<engine::GameObject> _lockedPanel;
  engine::Weak<engine::GameObject> _panelInfoUnlocked;
  engine::Weak<ui::Image> _lockedTypeShadow;
  engine::Weak<ui::Image> _progressImage;
  engine::Weak<ui::Image> _itemImage;
  engine::Weak<ui::Image> _backBackground;
  engine::Weak<ui::Image> _arrowImage;
  engine::Weak<ui::ClipPlayer> _arrowAnimation;
  engine::Weak<ui::ClipPlayer> _upgradeArrowAnimation;
  engine::Weak<ui::Image> _rarityFrame;
  engine::Weak<engine::GameObject> _equippedMark;
  engine::Weak<engine::GameObject> _newMark;
  engine::Weak<ui::Button> _cardButton;
  engine::Weak<ui::Button> _infoButton;
  engine::Weak<ui::Button> _upgradeButton;
  engine::Weak<ui::Text> _unlocksAtText;
  engine::Weak<ui::Text> _upgradeCostText;
  engine::Weak<ui::Text> _upgradeLabel;

  void SetObserver(IItemViewCellObserver* observer) { _observer = observer; }
  // `level` is the display level; `quantityForNextLevel` < 1 at the maximum level.
  void SetupUnlocked(const std::string& itemId, const std::string& itemName, const engine::Sprite& image, int32_t level,
                     engine::Color rarityColor, int32_t quantityOwned, int32_t quantityForNextLevel, bool equipped,
                     gameplay_data::ItemType type, bool inDeck, bool isNew);
  void SetupInventoryLocked(const std::string& itemId, gameplay_data::ItemType type, int32_t tourNumber,
                            const engine::Sprite& shadowSprite);
  void ShowUpgradeButton(int32_t coinCost, bool enoughCoins);
  void HideUpgradeButton();
  void UnfoldButtons();
  void FoldButtons();
  void FoldEverything();
  bool IsExpanded() const { return _expanded; }
  // The scene object (IDeckItemViewCell's), and the unlocked info panel.
  engine::GameObject& CellObject() { return GetGameObject(); }
  engine::GameObject* PanelInfoUnlocked() const { return _panelInfoUnlocked.Get(); }

  void OnItemClick();
  void OnInfoClicked();
  void OnUpgradeClicked();

 private:
  void RemoveListeners();

  bool _expanded = false;
  std::string _itemId;
  IItemViewCellObserver* _observer = nullptr;
  bool _showUpgrade = false;
  gameplay_data::ItemType _itemType = gameplay_data::ItemType::Character;
};

class ItemListView : public framework::RegularView, public framework::widgets::ICollectionViewDelegate {
 public:
  using CellProvider = std::function<framework::widgets::CollectionViewCell*(framework::widgets::CollectionView&,
                                                                             framework::widgets::Index)>;
  static constexpr engine::Vector2 kCellSize{247.5f, 363.0f};

  // ---- Template fields ----
  engine::Weak<framework::widgets::CollectionView> _collectionView;
  engine::Weak<ui::Text> _nameText;
  engine::Weak<ui::Text> _quantityText;

  // The name upper-cased by the language's rules, "{0}/{1}" owned of
  // `itemCount`, then the grid reloads.
  void Setup(const std::string& name, int32_t itemsOwned, int32_t itemCount, CellProvider provider);
  framework::widgets::CollectionView* CollectionView() const { return _collectionView.Get(); }
  void SetCollectionView(framework::widgets::CollectionView* view) { _collectionView = view; }
  ui::RectTransform* LayoutRect() const { return ui::RectTransform::Of(GetGameObject()); }

  int32_t GetNumberOfItems(framework::widgets::CollectionView&) override { return _itemCount; }
  framework::widgets::CollectionViewCell* CellForItemAtIndex(framework::widgets::CollectionView& view,
                                                             framework::widgets::Index index) override;
  engine::Vector2 GetCellViewSize(framework::widgets::CollectionView&, int32_t) override { return kCellSize; }

 protected:
  void Awake() override;

 private:
  CellProvider _provider;
  int32_t _itemCount = 0;
};

}  // namespace team
