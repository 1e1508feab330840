#pragma once

// What a tournament league pays for one final rank, as a row. TournamentPrizeCellItem is one counter (an amount,
// optionally through a format text, with an icon that may download); a counter at 0 is hidden.
// TournamentPrizeViewCell is the row: the place with its gradient and colour, the bag of the rank, the coins, gems and
// card counters and one counter per fixed item. FillPrizeCell is the one rule that the prize list and the event popup
// share: at most two rarity counters besides the total (no rare count beside a unique and an epic one). Recycled by
// the prize list; frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "assets/items/tournament_assets.h"
#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament_reward.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace tournaments {

// Rank → the small bag sprite of that rank; item id → its sprite promise.
using GetBagSprite = std::function<std::optional<engine::Sprite>(int32_t rank)>;
using GetItemSprite = std::function<assets::SpritePromisePtr(const std::string& itemId)>;

class TournamentPrizeCellItem : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _amount;
  engine::Weak<ui::Image> _icon;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::Image> _glow;
  // May be empty: the amount alone.
  std::string _formatLocalizationKey;

  // The texts of the format key; without them the key's text is the amount alone. REQUIRES: outlives the counter.
  void SetTexts(metagame::IMetagameLocalization* texts) { _texts = texts; }
  // The counter shows only above 0.
  void SetAmount(int64_t value);
  void SetIcon(assets::SpritePromisePtr promise);
  ui::Image* Glow() const { return _glow.Get(); }
  assets::SpritePromiseImageWrapper& IconWrapper();

 protected:
  void OnDestroy() override;

 private:
  metagame::IMetagameLocalization* _texts = nullptr;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _iconWrapper;
};

class TournamentPrizeViewCell : public ui::RecyclingListCell {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _button;
  engine::Weak<ui::Text> _placeLabel;
  engine::Weak<framework::widgets::CustomRotatedGradient> _placeBackground;
  engine::Gradient _firstPlaceBackgroundColor;
  engine::Gradient _secondPlaceBackgroundColor;
  engine::Gradient _thirdPlaceBackgroundColor;
  engine::Gradient _normalPlaceBackgroundColor;
  engine::Color _topPlacesTextColor;
  engine::Color _normalPlaceTextColor;
  engine::Weak<ui::Image> _cellBg;
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<TournamentPrizeCellItem> _coins;
  engine::Weak<TournamentPrizeCellItem> _gems;
  engine::Weak<TournamentPrizeCellItem> _epicCards;
  engine::Weak<TournamentPrizeCellItem> _rareCards;
  engine::Weak<TournamentPrizeCellItem> _uniqueCards;
  engine::Weak<TournamentPrizeCellItem> _totalCards;
  // The builder of a fixed-item counter, instantiated under _fixedItemsRoot.
  std::string _fixedItemTemplate;
  engine::Weak<engine::GameObject> _fixedItemsRoot;

  // Handed to every counter, the fixed ones included. REQUIRES: outlives the cell.
  void SetTexts(metagame::IMetagameLocalization* texts);
  void SetRank(int32_t rank);
  void SetHardCurrency(int64_t value) { SetCounter(_gems, value); }
  void SetSoftCurrency(int64_t value) { SetCounter(_coins, value); }
  void SetTotalItems(int64_t value) { SetCounter(_totalCards, value); }
  void SetUniqueItems(int64_t value) { SetCounter(_uniqueCards, value); }
  void SetEpicItems(int64_t value) { SetCounter(_epicCards, value); }
  void SetRareItems(int64_t value) { SetCounter(_rareCards, value); }
  void SetBag(std::optional<engine::Sprite> sprite);
  void SetCustomization(const assets::TournamentAssets& assets);
  void AddFixedItem(assets::SpritePromisePtr sprite, int32_t amount);
  void ClearFixedItems();
  // Clears OnClicked.
  void Reset() { OnClicked.Clear(); }
  const engine::Gradient& GetPlaceBackgroundColor(int32_t rank) const;
  engine::Color GetPlaceTextColor(int32_t rank) const;

  void Clicked() { OnClicked.Raise(); }
  core::Event<> OnClicked;

 protected:
  void Awake() override;

 private:
  void SetCounter(const engine::Weak<TournamentPrizeCellItem>& counter, int64_t value);

  metagame::IMetagameLocalization* _texts = nullptr;
};

// 0 beside a unique and an epic count, else the rare count.
int32_t ShownRareCount(const metagame::TournamentReward& reward);
// The cell filled from the reward (the fixed items added to those it has).
void FillPrizeCell(TournamentPrizeViewCell& cell, const metagame::TournamentReward& reward,
                   const GetBagSprite& getBagSprite, const GetItemSprite& getItemSprite);

}  // namespace tournaments
