/*
 * Copies the bank's state into a view and turns its rewards into summary cells. The constructor
 * hands the art to the view and the summary, subscribes to the view's events and then runs Setup,
 * which reads the cache and goes through FillRewards and Fill to AddReward. Fill consumes its own
 * copies of the reward lists, while the summary's element count tells it when to stop. Nothing
 * here clears a summary, so running Setup again on one that holds cells adds more after them.
 */
#include "ui/screens/shop/piggy_bank_shop_view_controller.h"

#include <optional>
#include <utility>

#include "platform/ui/rect_transform.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"

namespace shop {

namespace {

constexpr const char* kGemsType = "hard";
constexpr const char* kStringType = "string";

// The first reward of `type`, taken out of `list`; none when it holds none.
std::optional<metagame::PiggyBankReward> TakeFirst(std::vector<metagame::PiggyBankReward>& list,
                                                   const std::string& type) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->Type != type) continue;
    // Moved out before the erase, which ends the element's place in the list. Because it is
    // removed, a second call for the same type finds the next reward: first "band", then "racket".
    metagame::PiggyBankReward reward = std::move(*it);
    list.erase(it);
    return reward;
  }
  return std::nullopt;
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// An entry yields at most one reward, so "string" stands twice to let two items in. With room for
// six, a bank holding every type gets as far as the second "string" and leaves out "soft" and
// "hard".
const std::array<const char*, 8> PiggyBankShopViewController::FullLayoutPriority = {
    "unique", "epic", "string", "rare", "common", "string", "soft", "hard"};
// One "string" moves to the front here. Fill skips the closing "hard", because FillRewards adds
// that reward itself.
const std::array<const char*, 8> PiggyBankShopViewController::NotFullLayoutPriority = {
    "string", "unique", "epic", "string", "rare", "common", "soft", "hard"};

// ---- The view ----

void PiggyBankShopView::SetPercentageFull(int32_t percentage) {
  if (IPiggyBankMiniature* miniature = WidgetOf<IPiggyBankMiniature>(_piggyBankView)) {
    miniature->SetPercentageFull(percentage);
  }
}

void PiggyBankShopView::SetLevel(int32_t level) {
  if (IPiggyBankMiniature* miniature = WidgetOf<IPiggyBankMiniature>(_piggyBankView)) miniature->SetLevel(level);
}

void PiggyBankShopView::SetState(metagame::PiggyBankState state) {
  const bool empty = state == metagame::PiggyBankState::Empty;
  if (ui::Image* glow = _glow.Get()) glow->GetGameObject().SetActive(!empty);
  SetShown(_buyButton, !empty);
  // A template without the disabled price keeps its disabled button as it stands.
  if (_disabledPrice.Get()) SetShown(_disabledBuyButton, empty);
  // Comes after the glow and the buttons, which have to follow the state even without art.
  if (!_piggyBankAssets) return;
  const assets::PiggyBankStateAssets& look = _piggyBankAssets->GetAssets(state);
  if (IPiggyBankMiniature* miniature = WidgetOf<IPiggyBankMiniature>(_piggyBankView)) {
    miniature->SetStateAssets({look.ProgressBarFill, look.ProgressBarOuterFill, look.ProgressBarOutermostFill});
  }
  // A state without a material of its own leaves the current background in place.
  if (ui::Image* background = _background.Get(); background && look.ShopBackground) {
    background->SetMaterial(look.ShopBackground);
  }
}

void PiggyBankShopView::SetPrice(int32_t price) {
  // Both labels get the text whatever the state, so the price does not depend on which button is
  // shown: 1250 reads "1,250".
  const std::string text = economy::GroupedNumber(GetWorld(), price);
  if (ui::Text* label = _price.Get()) label->SetText(text);
  if (ui::Text* label = _disabledPrice.Get()) label->SetText(text);
}

void PiggyBankShopView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::FxActionPlayer* enter = _enterTransition.Get();
  if (!enter) return;
  enter->Play(0.0, nullptr);
  if (framework::effects::FxActionPlayer* buy = _buyButtonTransition.Get()) {
    buy->Play(delay, std::move(onComplete));
  } else if (onComplete) {
    // Without a buy-button effect the callback runs at once, and `delay` is not applied.
    onComplete();
  }
}

engine::Vector3 PiggyBankShopView::GetCenter() const {
  const ui::Image* background = _background.Get();
  return background ? background->GetGameObject().GetTransform().Position() : engine::Vector3{};
}

float PiggyBankShopView::GetHeight() const {
  const ui::Image* background = _background.Get();
  const ui::RectTransform* rect = background ? ui::RectTransform::Of(background->GetGameObject()) : nullptr;
  return rect ? rect->GetRect().height : 0.0f;
}

// ---- The controller ----

PiggyBankShopViewController::PiggyBankShopViewController(engine::World& world, const std::string& viewTemplate,
                                                         PiggyBankShopServices services)
    : ViewControllerImplementation(world, viewTemplate), _services(services) {
  // The art has to be in place before Setup at the end, where SetState and the summary's lookup by
  // type read it.
  PiggyBankShopView* view = TView();
  if (_services.assets) {
    view->_piggyBankAssets = _services.assets;
    // Asks for the concrete class because the art is a field of it; the rest of the controller
    // uses the interface.
    if (auto* summary = WidgetOf<PiggyBankRewardsSummaryView>(view->_rewardsSummaryView)) {
      summary->_piggyBankAssets = _services.assets;
    }
  }
  // The owner's handler is read at the click, so it can be assigned after construction; without
  // one the click is still reported.
  _buy = view->OnBuyClicked.Subscribe([this](main_hub::IPiggyBankPopupViewController* popup) {
    _services.analytics.PiggyBankClickSuccess(Type, Location);
    if (OnBuyClicked) OnBuyClicked(popup);
  });
  _panel = view->OnPanelClick.Subscribe([this] {
    _services.analytics.PiggyBankClickSuccess(Type, Location);
    if (OnPanelClick) OnPanelClick();
  });
  _info = view->OnInfoClicked.Subscribe([this] {
    if (OnInfoClicked) OnInfoClicked();
  });
  Setup();
}

void PiggyBankShopViewController::Setup() {
  PiggyBankShopView* view = TView();
  if (!view) return;
  const metagame::IPiggyBankCacheReadonly& piggy = _services.piggyBankCache;
  view->SetState(piggy.GetState());
  view->SetLevel(piggy.Level());
  view->SetPercentageFull(piggy.GetPercentageFull());
  view->SetPrice(piggy.GetCostToOpen());
  if (IPiggyBankRewardsSummary* summary = view->RewardsSummary()) FillRewards(*summary);
}

void PiggyBankShopViewController::FillRewards(IPiggyBankRewardsSummary& summary) {
  const metagame::IPiggyBankCacheReadonly& piggy = _services.piggyBankCache;
  std::vector<metagame::PiggyBankReward> current = piggy.GetCurrentRewards();
  if (piggy.IsFull()) {
    Fill(summary, std::move(current), piggy.GetMaxRewards(), FullLayoutPriority, summary.MaxElements(), nullptr);
    return;
  }
  // Passes a copy of `current`, so the gems are still in it for the next line. One place is held
  // back: with a capacity of 6, the priority order fills up to five cells and the gems take the
  // next.
  Fill(summary, current, piggy.GetMaxRewards(), NotFullLayoutPriority, summary.MaxElements() - 1, kGemsType);
  if (const std::optional<metagame::PiggyBankReward> gems = TakeFirst(current, kGemsType)) AddReward(summary, *gems);
  summary.AddExtraPrizesLabel();
}

void PiggyBankShopViewController::Fill(IPiggyBankRewardsSummary& summary,
                                       std::vector<metagame::PiggyBankReward> current,
                                       std::vector<metagame::PiggyBankReward> max,
                                       const std::array<const char*, 8>& priority, int32_t room, const char* skipped) {
  for (const char* type : priority) {
    if (summary.ElementsCount() >= room || max.empty()) return;
    // Compared as text, since comparing two `const char*` would compare addresses.
    if (skipped && std::string(type) == skipped) continue;
    // Both lists give up their reward even when no cell follows, which keeps the second "string"
    // of one paired with the second of the other.
    const std::optional<metagame::PiggyBankReward> full = TakeFirst(max, type);
    std::optional<metagame::PiggyBankReward> now = TakeFirst(current, type);
    if (!full || full->Amount == 0) continue;
    // A reward the bank can hold but does not hold yet is shown with amount 0 and the sub-type of
    // its maximum.
    AddReward(summary, now ? *now : metagame::PiggyBankReward{full->Type, full->SubType, 0});
  }
}

void PiggyBankShopViewController::AddReward(IPiggyBankRewardsSummary& summary,
                                            const metagame::PiggyBankReward& reward) {
  // Items share the one type "string", so their icon and name come from the item id in SubType;
  // the other types rely on the summary's art.
  if (reward.Type == kStringType) {
    const std::string itemId = reward.SubType.value_or("");
    assets::IBasicItemAssetFactory& items = _services.basicItemAssetFactory;
    summary.AddRewardOfType(reward.Type, reward.SubType, reward.Amount, items.GetItemSprite(itemId),
                            items.GetItemNameKey(itemId));
  } else {
    summary.AddRewardOfType(reward.Type, reward.SubType, reward.Amount);
  }
}

void PiggyBankShopViewController::Present() {
  if (PiggyBankShopView* view = TView()) view->TransitionEnter(0.0, nullptr);
  _services.analytics.PiggyBankShow(Type, Location);
}

engine::Vector2 PiggyBankShopViewController::GetCurrencySpawnPoint() const {
  const PiggyBankShopView* view = TView();
  if (!view) return {};
  const engine::Vector3 center = view->GetCenter();
  // A centre at y 100 with a height of 80 gives 120. Without a background, centre and height are
  // both zero and so is the point.
  return {center.x, center.y + view->GetHeight() / 4.0f};
}

}  // namespace shop
