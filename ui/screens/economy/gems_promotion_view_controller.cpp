/*
 * Offers a player who is short of gems up to three packs: a shop pack, a promotional one and the
 * next shop pack. SetupView chooses them by matching the configured cell art to the cached packs,
 * and the view builds a cell for each and moves it into the holder. Present then attaches the
 * wallet, runs the opened callback, starts the enter effect and reports the promotional pack that
 * SetupView stored, so SetupView has to come first. Closing plays the enter effect backwards and
 * ends in the close callback.
 */
#include "ui/screens/economy/gems_promotion_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

// Callbacks may be empty, and calling an empty std::function would throw.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- GemsPromotionView ----

void GemsPromotionView::Setup(std::optional<engine::Sprite> picture, Action close,
                              const std::vector<ShopGemsInfo>& infos) {
  _closeAction = std::move(close);
  for (const ShopGemsInfo& info : infos) {
    // Cells start under the view itself; SetParent moves them to the holder afterwards. One that
    // cannot be built is skipped and the others still show.
    ShopGemsViewCell* cell = GetWorld().Instantiate<ShopGemsViewCell>(_cellTemplate, &GetGameObject());
    if (!cell) continue;
    cell->SetupCell(info);
    _cells.emplace_back(cell);
  }
  if (ui::Image* image = _promotionImage.Get()) image->SetSprite(std::move(picture));
}

// Cells are held weakly, so destroyed ones drop out here. Use the raw pointers at once and do not
// keep them.
std::vector<ShopGemsViewCell*> GemsPromotionView::GetCellList() const {
  std::vector<ShopGemsViewCell*> cells;
  for (const auto& weak : _cells) {
    if (ShopGemsViewCell* cell = weak.Get()) cells.push_back(cell);
  }
  return cells;
}

void GemsPromotionView::SetParent() {
  engine::GameObject* holder = _cellsHolder.Get();
  if (!holder) return;
  for (ShopGemsViewCell* cell : GetCellList()) cell->GetGameObject().SetParent(holder, false);
}

void GemsPromotionView::ClosePopup() { Call(_closeAction); }

// The completion follows the enter effect alone; the avatar's effect runs beside it and delays
// nothing. Without an enter effect the completion runs at once, so a caller waiting for it is not
// left hanging.
void GemsPromotionView::TransitionEnter(double delay, Action completion) {
  if (framework::effects::FxActionPlayer* avatar = _avatarEffect.Get()) avatar->Play(delay);
  if (framework::effects::FxActionPlayer* effect = _enterEffect.Get()) {
    effect->Play(delay, std::move(completion));
  } else {
    Call(completion);
  }
}

void GemsPromotionView::TransitionExit(double delay, Action completion) {
  framework::effects::FxActionPlayer* effect = _enterEffect.Get();
  if (!effect) {
    Call(completion);
    return;
  }
  // A reverse play under way counts too, so a second close adds no second callback.
  if (effect->IsPlaying() && effect->InReverse()) return;
  effect->PlayReverse(delay, std::move(completion));
}

// Shrinks each ordinary cell once its own entrance has ended, which leaves the promotional cell
// larger. The weak handle covers a cell destroyed before its effect completes.
void GemsPromotionView::PlayGemsCardsAnimation(double delay) {
  for (ShopGemsViewCell* cell : GetCellList()) {
    cell->TransitionEnter(delay, [weak = engine::Weak<ShopGemsViewCell>(cell)] {
      ShopGemsViewCell* live = weak.Get();
      if (!live || live->IsPromotional()) return;
      constexpr float kScale = ShopGemsViewCell::kSmallCellScale;
      live->GetGameObject().GetTransform().SetLocalScale({kScale, kScale, 1.0f});
    });
  }
}

// ---- GemsPromotionViewController ----

GemsPromotionViewController::GemsPromotionViewController(engine::World& world, const std::string& viewTemplate,
                                                         GemsPromotionServices services,
                                                         shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate),
      _world(world),
      _services(std::move(services)),
      _wallet(wallet) {}

void GemsPromotionViewController::SetupView(int32_t missingGems, const std::string& location) {
  _location = location;
  GemsPromotionView* view = TView();
  if (!view) return;
  // The view keeps the close action, which captures this controller. The weak token turns a click
  // after the controller has gone into a no-op.
  const std::weak_ptr<bool> alive = _alive;
  // Also refills the promotional list read below, so it must run before the pack is stored.
  std::vector<ShopGemsInfo> infos = GetCellsInfo(missingGems);
  assets::SpriteAsset picture = _services.randomCharacterCard ? _services.randomCharacterCard() : assets::SpriteAsset{};
  view->Setup(
      std::move(picture),
      [this, alive] {
        if (!alive.expired()) CloseView();
      },
      infos);
  // At most one promotional pack is chosen, so the last is the only one. It is copied for the
  // report in Present.
  _promotionalPack = _promotionalPacks.empty() ? std::nullopt : std::optional(_promotionalPacks.back());
  view->SetParent();
}

void GemsPromotionViewController::SetupCallbacks(Action close, Action opened, Action dismissed) {
  _closeCallback = std::move(close);
  _openedCallback = std::move(opened);
  _dismissedCallback = std::move(dismissed);
}

void GemsPromotionViewController::Present() {
  GemsPromotionView* view = TView();
  if (_wallet && view) _wallet->AddOnView(*view);
  Call(_openedCallback);
  if (view) view->TransitionEnter(0.0, nullptr);
  // With the promotion switched off, or its pack not found, the popup still shows but no report is
  // sent.
  if (!_promotionalPack) return;
  const std::optional<metagame::TourConfig> tour = _services.playerCache.HighestUnlockedTour(_services.toursConfig);
  _services.analytics.CurrencyOfferPopUpShow(tour ? tour->TourId() : std::string(), _services.playerCache.Trophies(),
                                             kCurrencyName, _promotionalPack->Reward().HardCurrency(), "", _location);
}

void GemsPromotionViewController::Dismiss() {
  GemsPromotionView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
  Call(_dismissedCallback);
}

// Does not dismiss the popup itself: that is left to the close callback, which runs when the exit
// effect ends, or at once without a view.
void GemsPromotionViewController::CloseView() {
  if (GemsPromotionView* view = TView()) {
    view->TransitionExit(0.0, _closeCallback);
  } else {
    Call(_closeCallback);
  }
}

// The art's cell id is the key into the packs. Null means the position has no art or the shop
// lacks the pack; both are logged. The result points into the map, so callers copy what they keep.
const metagame::PurchasePackData* GemsPromotionViewController::FindPack(const metagame::PackMap& packs,
                                                                        const assets::ShopGemsAssets* art,
                                                                        const char* list, int64_t position) const {
  if (!art) {
    core::Logger::LogWarning("The gems promotion has no {List} pack at {Position}: left out", list, position);
    return nullptr;
  }
  const auto found = packs.find(art->cellId);
  if (found == packs.end()) {
    core::Logger::LogWarning("The shop holds no {List} pack {PackId}: left out of the gems promotion", list,
                             art->cellId);
    return nullptr;
  }
  return &found->second;
}

// Depends on the order of calls: for a shortfall of 100, cells of 80, 200 and 500 gems mark only
// the 200. The flag must be reset before each new set of cells.
ShopGemsInfo GemsPromotionViewController::Info(const metagame::PurchasePackData& pack,
                                               const assets::ShopGemsAssets& art, bool promotional,
                                               int32_t missingGems) {
  const int32_t gems = pack.Reward().HardCurrency();
  // Only the first cell that covers the shortfall carries the mark.
  const bool enough = !_enoughFound && gems >= missingGems;
  _enoughFound = _enoughFound || enough;
  return ShopGemsInfo(pack.Id(), Localized(_world, pack.NameKey()), gems, art.cellImage, "", true, promotional, enough);
}

std::vector<ShopGemsInfo> GemsPromotionViewController::GetCellsInfo(int32_t missingGems) {
  std::vector<ShopGemsInfo> infos;
  // Emptied before the configuration check, so a switched-off promotion leaves no pack from an
  // earlier setup to be reported.
  _shopPacks.clear();
  _promotionalPacks.clear();
  if (!_services.configuration.RemoteConfig()->EnableGemsPromotion()) return infos;
  const auto& shopArt = _services.shopGemsAssets.GetShopCellList();
  const auto& promotionArt = _services.gemsPromotionAssets.GetPromotionCellList();
  const metagame::PackMap& shopPacks = _services.shopCache.ShopGems();
  const metagame::PackMap& promotionPacks = _services.shopCache.GemsPromotions();
  // Positions can fall outside either list when the lists are short or differ in length; those
  // give null, which FindPack logs and skips.
  const auto at = [](const auto& list, int64_t position) -> const assets::ShopGemsAssets* {
    return position >= 0 && position < static_cast<int64_t>(list.size()) ? list[position].get() : nullptr;
  };

  const int64_t count = static_cast<int64_t>(shopArt.size());
  // The fallback is the last two shop cells. Signed arithmetic matters: an empty list gives -2,
  // the loop does not run, and every slot below comes out empty.
  int64_t p = count - 2;
  for (int64_t i = 0; i <= count - 3; ++i) {
    const metagame::PurchasePackData* pack = FindPack(shopPacks, at(shopArt, i), "shop", i);
    // Takes the first pack in list order that covers the shortfall. With shop packs of 50, 120,
    // 300, 700 and 1500 gems, a shortfall of 100 stops at position 1 and shows 120 and 300. A
    // shortfall of 1000 finds nothing in positions 0 to 2 and falls back to 700 and 1500.
    if (pack && pack->Reward().HardCurrency() >= missingGems) {
      p = i;
      break;
    }
  }

  _enoughFound = false;
  struct Slot {
    const metagame::PackMap& packs;
    const assets::ShopGemsAssets* art;
    const char* list;
    int64_t position;
    bool promotional;
  };
  // The slots run in the order the cells are created, which also decides which one gets the mark.
  // The promotional pack shares its position with the second shop pack, each in its own list.
  for (const Slot& slot : {Slot{shopPacks, at(shopArt, p), "shop", p, false},
                           Slot{promotionPacks, at(promotionArt, p + 1), "promotional", p + 1, true},
                           Slot{shopPacks, at(shopArt, p + 1), "shop", p + 1, false}}) {
    const metagame::PurchasePackData* pack = FindPack(slot.packs, slot.art, slot.list, slot.position);
    // A missing pack leaves its slot out without shifting the others to different positions.
    if (!pack) continue;
    infos.push_back(Info(*pack, *slot.art, slot.promotional, missingGems));
    (slot.promotional ? _promotionalPacks : _shopPacks).push_back(*pack);
  }
  return infos;
}

}  // namespace economy
