/*
 * Fills one prize row from a tournament reward and keeps each counter's text, icon and visibility
 * in step with its value. FillPrizeCell drives the row: it pushes rank, currencies and card counts
 * through the setters, which skip template parts that are not there, then adds one counter per
 * fixed item. Texts have to be set before filling, because SetAmount formats at once and a later
 * SetTexts does not rewrite what is shown. Fixed items are the only objects created per fill, so a
 * row that is filled again needs ClearFixedItems first.
 */
#include "ui/screens/tournaments/tournament_prize_view_cell.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

using gameplay_data::ItemRarity;

void TournamentPrizeCellItem::SetAmount(int64_t value) {
  // FormatBigNumber is handed a 32-bit number, so a larger amount is capped instead of wrapping:
  // 3,000,000,000 is shown as 2,147,483,647.
  const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  const std::string number = metagame::MetagameUtils::FormatBigNumber(clamped);
  economy::SetText(_amount, _formatLocalizationKey.empty() || !_texts
                                ? number
                                : _texts->GetLocalizedString(_formatLocalizationKey, {number}));
  // Tests the unclamped value and runs on every call, so a counter hidden by 0 in one fill comes
  // back when a later fill gives it 1.
  GetGameObject().SetActive(value > 0);
}

// Built on first use from the icon and loader bound at that moment; later icons reuse the same
// wrapper, and a counter that never gets an icon never has one.
assets::SpritePromiseImageWrapper& TournamentPrizeCellItem::IconWrapper() {
  if (!_iconWrapper) {
    _iconWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_icon.Get(), economy::LoaderLink(_loaderView));
  }
  return *_iconWrapper;
}

void TournamentPrizeCellItem::SetIcon(assets::SpritePromisePtr promise) { IconWrapper().SetSprite(std::move(promise)); }

void TournamentPrizeCellItem::OnDestroy() {
  // Reads the field, since IconWrapper() would create a wrapper here just to dispose of it.
  if (_iconWrapper) _iconWrapper->Dispose();
}

void TournamentPrizeViewCell::Awake() { shared::BindPress(_button.Get(), this, &TournamentPrizeViewCell::Clicked); }

void TournamentPrizeViewCell::SetTexts(metagame::IMetagameLocalization* texts) {
  // Kept as well as handed on, because fixed-item counters do not exist yet and take it in
  // AddFixedItem.
  _texts = texts;
  for (const auto* counter : {&_coins, &_gems, &_epicCards, &_rareCards, &_uniqueCards, &_totalCards}) {
    if (TournamentPrizeCellItem* item = counter->Get()) item->SetTexts(texts);
  }
}

void TournamentPrizeViewCell::SetCounter(const engine::Weak<TournamentPrizeCellItem>& counter, int64_t value) {
  if (TournamentPrizeCellItem* item = counter.Get()) item->SetAmount(value);
}

const engine::Gradient& TournamentPrizeViewCell::GetPlaceBackgroundColor(int32_t rank) const {
  switch (rank) {
    case 1:
      return _firstPlaceBackgroundColor;
    case 2:
      return _secondPlaceBackgroundColor;
    case 3:
      return _thirdPlaceBackgroundColor;
    default:
      return _normalPlaceBackgroundColor;
  }
}

engine::Color TournamentPrizeViewCell::GetPlaceTextColor(int32_t rank) const {
  // Rank 3 still gets the top colour, rank 4 is the first with the normal one.
  return rank < 4 ? _topPlacesTextColor : _normalPlaceTextColor;
}

void TournamentPrizeViewCell::SetRank(int32_t rank) {
  if (auto* gradient = _placeBackground.Get()) gradient->SetGradient(GetPlaceBackgroundColor(rank));
  economy::SetText(_placeLabel, std::to_string(rank));
  economy::SetColor(_placeLabel, GetPlaceTextColor(rank));
}

void TournamentPrizeViewCell::SetBag(std::optional<engine::Sprite> sprite) {
  if (ui::Image* image = _bagImage.Get()) image->SetSprite(std::move(sprite));
}

void TournamentPrizeViewCell::SetCustomization(const assets::TournamentAssets& assets) {
  economy::SetColor(_cellBg, assets.RewardCellBgColor());
}

void TournamentPrizeViewCell::AddFixedItem(assets::SpritePromisePtr sprite, int32_t amount) {
  engine::GameObject* root = _fixedItemsRoot.Get();
  if (!root || _fixedItemTemplate.empty()) return;
  engine::GameObject* object = GetWorld().Instantiate(_fixedItemTemplate, root);
  auto* item = object ? object->GetComponent<TournamentPrizeCellItem>() : nullptr;
  if (!item) return;
  // Must precede SetAmount, which reads the texts while formatting.
  item->SetTexts(_texts);
  item->SetAmount(amount);
  item->SetIcon(std::move(sprite));
}

void TournamentPrizeViewCell::ClearFixedItems() {
  if (engine::GameObject* root = _fixedItemsRoot.Get()) economy::DestroyChildren(*root);
}

int32_t ShownRareCount(const metagame::TournamentReward& reward) {
  // With 1 unique, 2 epic and 5 rare the result is 0, which hides the rare counter; with 0 unique,
  // 2 epic and 5 rare it is 5.
  return reward.GetItemAmount(ItemRarity::UNIQUE) >= 1 && reward.GetItemAmount(ItemRarity::EPIC) > 0
             ? 0
             : reward.GetItemAmount(ItemRarity::RARE);
}

void FillPrizeCell(TournamentPrizeViewCell& cell, const metagame::TournamentReward& reward,
                   const GetBagSprite& getBagSprite, const GetItemSprite& getItemSprite) {
  cell.SetRank(reward.Rank());
  cell.SetHardCurrency(reward.HardCurrency());
  cell.SetSoftCurrency(reward.SoftCurrency());
  cell.SetTotalItems(reward.TotalItems());
  cell.SetUniqueItems(reward.GetItemAmount(ItemRarity::UNIQUE));
  cell.SetEpicItems(reward.GetItemAmount(ItemRarity::EPIC));
  cell.SetRareItems(ShownRareCount(reward));
  // Calling an empty std::function throws, so a missing getter yields no sprite here and a null
  // promise in the loop below.
  cell.SetBag(getBagSprite ? getBagSprite(reward.Rank()) : std::nullopt);
  // Appends only: filling the same row twice with two fixed items leaves four counters unless
  // ClearFixedItems runs in between.
  for (const auto& [itemId, count] : reward.FixedItems()) {
    cell.AddFixedItem(getItemSprite ? getItemSprite(itemId) : nullptr, count);
  }
}

}  // namespace tournaments
