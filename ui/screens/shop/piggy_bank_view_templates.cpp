/*
 * Builds the object trees of the piggy-bank button, tutorial, slider and shop section in code.
 * Each builder sizes the root it is given, adds the view component, creates the children and
 * stores them in the view's public fields, which is how the view reaches its parts. Registration
 * must come before anything instantiates these names. The tutorial depends on a second template as
 * well, because its bullet group instantiates the bullet by name when the popup wakes.
 */
#include "ui/screens/shop/piggy_bank_view_templates.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/piggy_bank_button_view_controller.h"
#include "ui/screens/shop/piggy_bank_shop_view_controller.h"
#include "ui/screens/shop/piggy_bank_slider_view.h"
#include "ui/screens/shop/piggy_bank_tutorial_popup_view_controller.h"

namespace shop {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
// Also the size of the shop's price labels, so that a label covers its whole button.
constexpr engine::Vector2 kButtonSize{220.0f, 110.0f};

// The button comes back without a listener. The shop builder adds its own where one is needed,
// while the tutorial view binds its buttons in Awake.
ui::Button* PlainButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = shared::UiChild(parent, name, position, kButtonSize);
  object->AddComponent<ui::Image>();
  return shared::AddButton(*object);
}

void BuildPiggyBankButtonView(engine::GameObject& root) {
  shared::UiRect(root, {240.0f, 240.0f});
  auto* view = root.AddComponent<PiggyBankButtonView>();
  framework::widgets::AnimatedButton* button =
      shared::UiButton(root, "PiggyBankButton", {0.0f, 0.0f}, {240.0f, 240.0f});
  // The listener holds the view weakly, so a click after the view has gone does nothing. The
  // shop's listeners follow the same pattern.
  button->AddListener([weak = engine::Weak<PiggyBankButtonView>(view)] {
    if (PiggyBankButtonView* live = weak.Get()) live->OnClicked();
  });
  view->_remainingTime =
      shared::UiLabel(button->GetGameObject(), "PiggyBankButtonTime", {0.0f, -90.0f}, {240.0f, 50.0f});
}

void BuildPiggyBankTutorialBullet(engine::GameObject& root) {
  shared::UiRect(root, {40.0f, 40.0f});
  auto* bullet = root.AddComponent<BulletView>();
  // The two images share one spot and both start active. BulletGroupView calls SetOn(false) on
  // every bullet it makes, which leaves just the off image showing.
  engine::GameObject* on = shared::UiChild(root, "BulletOn", {0.0f, 0.0f}, {40.0f, 40.0f});
  on->AddComponent<ui::Image>();
  engine::GameObject* off = shared::UiChild(root, "BulletOff", {0.0f, 0.0f}, {40.0f, 40.0f});
  off->AddComponent<ui::Image>();
  bullet->_onState = on;
  bullet->_offState = off;
}

void BuildPiggyBankTutorialPopupView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<PiggyBankTutorialPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "PiggyBankTutorialPanel", {0.0f, 0.0f}, {1000.0f, 1500.0f});
  panel->AddComponent<ui::Image>();
  for (int i = 0; i < kPiggyBankTutorialPages; ++i) {
    engine::GameObject* page =
        shared::UiChild(*panel, "PiggyBankTutorialPage" + std::to_string(i), {0.0f, 200.0f}, {900.0f, 1000.0f});
    page->AddComponent<ui::Image>();
    // The pages are stacked in the same place with the first one active, to match the view's
    // initial _selectedPage of 0. SelectPage hides only the page it leaves, so a second active
    // page would stay on screen.
    page->SetActive(i == 0);
    view->_pages.emplace_back(page);
  }
  engine::GameObject* bullets = shared::UiChild(*panel, "PiggyBankTutorialBullets", {0.0f, -400.0f}, {400.0f, 40.0f});
  auto* group = bullets->AddComponent<BulletGroupView>();
  // Only the template's name is stored here. The bullets are made in the view's Awake, one for
  // each entry in _pages, so their number follows the pages added above.
  group->_bulletTemplate = kPiggyBankTutorialBulletBuilder;
  view->_bulletGroupView = group;
  // Back and its disabled look share one position, and so do next and finish, because one button
  // of each pair is shown at a time.
  view->_backButton = PlainButton(*panel, "PiggyBankTutorialBack", {-300.0f, -600.0f});
  view->_disabledBackButton = PlainButton(*panel, "PiggyBankTutorialBackDisabled", {-300.0f, -600.0f});
  view->_nextButton = PlainButton(*panel, "PiggyBankTutorialNext", {300.0f, -600.0f});
  view->_finishTutorialButton = PlainButton(*panel, "PiggyBankTutorialFinish", {300.0f, -600.0f});
  view->_closeButton = PlainButton(*panel, "PiggyBankTutorialClose", {420.0f, 680.0f});
  // The first page's look.
  view->_backButton.Get()->GetGameObject().SetActive(false);
  // Awake does not call UpdateButtons, which first runs on a page turn, so the builder has to
  // leave the buttons as page 0 needs them.
  view->_finishTutorialButton.Get()->GetGameObject().SetActive(false);
  // The controller's Present plays this effect forwards and its Dismiss plays it in reverse, so
  // one player serves both directions.
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "PiggyBankTutorialEnter");
}

void BuildPiggyBankSliderView(engine::GameObject& root) {
  ui::RectTransform* rect = shared::UiRect(root, {400.0f, 120.0f});
  // PiggyBankSliderView::Start reads this x as the place to slide back to, so it must be set while
  // building. Measured centre to centre, the 400 wide slider has its left edge at 900 - 200 = 700,
  // beyond 562.5, which is half the 1125 screen width.
  rect->SetAnchoredPosition({kPiggyBankSliderRestX, 0.0f});
  root.AddComponent<PiggyBankSliderView>()->_progressBar = BuildProgressBar(root, "PiggyBankSliderBar");
}

void BuildPiggyBankShopView(engine::GameObject& root, bool big) {
  // The two variants differ in height, 700 against 420, and the positions of the buy and info
  // buttons are worked out from it, so they follow a change of size.
  const engine::Vector2 size = big ? engine::Vector2{1040.0f, 700.0f} : engine::Vector2{1040.0f, 420.0f};
  shared::UiRect(root, size);
  auto* view = root.AddComponent<PiggyBankShopView>();
  engine::GameObject* panel = shared::UiChild(root, "PiggyBankShopPanel", {0.0f, 0.0f}, size);
  view->_background = panel->AddComponent<ui::Image>();
  // The whole panel is a button. The buy and info buttons are its children and have listeners of
  // their own.
  shared::AddButton(*panel)->AddListener([weak = engine::Weak<PiggyBankShopView>(view)] {
    if (PiggyBankShopView* live = weak.Get()) live->HandlePanelClick();
  });
  engine::GameObject* glow = shared::UiChild(*panel, "PiggyBankShopGlow", {-300.0f, 0.0f}, {360.0f, 360.0f});
  view->_glow = glow->AddComponent<ui::Image>();
  view->_piggyBankView = BuildPiggyBankMiniature(*panel, "PiggyBankShop", {-300.0f, 0.0f});
  // The big section has two rows of rewards and the small one has one. The item count is derived
  // from the rows, so the two arguments stay in step.
  const int rows = big ? 2 : 1;
  view->_rewardsSummaryView = BuildPiggyBankRewardsSummary(*panel, "PiggyBankShop", {200.0f, 40.0f}, rows,
                                                           rows * PiggyBankRewardsSummaryView::ItemsPerRow);
  // The centre lies 90 above the panel's bottom edge: y = -350 + 90 = -260 in the big section and
  // -210 + 90 = -120 in the small one. Half the button's height is 55, which leaves a gap of 35
  // below it.
  ui::Button* buy = PlainButton(*panel, "PiggyBankShopBuy", {330.0f, -size.y * 0.5f + 90.0f});
  buy->AddListener([weak = engine::Weak<PiggyBankShopView>(view)] {
    if (PiggyBankShopView* live = weak.Get()) live->HandleBuyClicked(nullptr);
  });
  view->_buyButton = &buy->GetGameObject();
  view->_price = shared::UiLabel(buy->GetGameObject(), "PiggyBankShopPrice", {0.0f, 0.0f}, kButtonSize);
  // The buy button has a transition of its own, apart from the panel's, so the view can play the
  // two independently.
  view->_buyButtonTransition = shared::AddPopupEnterTransition(root, buy->GetGameObject(), "PiggyBankShopBuyEnter");
  // The centre is 70 in from the top right corner on both axes: (450, 280) in the big section and
  // (450, 140) in the small one.
  ui::Button* info = PlainButton(*panel, "PiggyBankShopInfo", {size.x * 0.5f - 70.0f, size.y * 0.5f - 70.0f});
  info->AddListener([weak = engine::Weak<PiggyBankShopView>(view)] {
    if (PiggyBankShopView* live = weak.Get()) live->HandleInfoClicked();
  });
  // In the big section _disabledBuyButton and _disabledPrice stay unset, so code that uses them
  // must allow for that. In the small one the disabled button lies exactly over the buy button and
  // starts hidden, so a switch between them has to change both.
  if (!big) {
    ui::Button* disabled = PlainButton(*panel, "PiggyBankShopBuyDisabled", {330.0f, -size.y * 0.5f + 90.0f});
    view->_disabledBuyButton = &disabled->GetGameObject();
    view->_disabledPrice =
        shared::UiLabel(disabled->GetGameObject(), "PiggyBankShopDisabledPrice", {0.0f, 0.0f}, kButtonSize);
    disabled->GetGameObject().SetActive(false);
  }
  view->_enterTransition = shared::AddPopupEnterTransition(root, *panel, "PiggyBankShopEnter");
}

}  // namespace

void RegisterPiggyBankViewBuilders(engine::World& world) {
  // Both shop names lead to the same builder. A template builder takes just the root, so these
  // lambdas supply the size flag.
  world.RegisterTemplate(kBigPiggyBankShopViewBuilder,
                         [](engine::GameObject& root) { BuildPiggyBankShopView(root, true); });
  world.RegisterTemplate(kSmallPiggyBankShopViewBuilder,
                         [](engine::GameObject& root) { BuildPiggyBankShopView(root, false); });
  world.RegisterTemplate(kPiggyBankButtonViewBuilder, &BuildPiggyBankButtonView);
  world.RegisterTemplate(kPiggyBankTutorialBulletBuilder, &BuildPiggyBankTutorialBullet);
  world.RegisterTemplate(kPiggyBankTutorialPopupViewBuilder, &BuildPiggyBankTutorialPopupView);
  world.RegisterTemplate(kPiggyBankSliderViewBuilder, &BuildPiggyBankSliderView);
}

}  // namespace shop
