/*
 * Builds the offer, section-title and piggy-bank views out of game objects and wires each part
 * into the underscored fields of its view component. The functions registered at the end receive a
 * root from the world and fill it, while the progress bar, miniature and summary builders are
 * called directly with a parent and return the part they made. Reward cells, skin cards and the
 * buy button are reached by template name, so those names must be registered by the time they are
 * instantiated. Later siblings lie over earlier ones, so the order of calls in a builder matters
 * for drawing and taps.
 */
#include "ui/screens/shop/offers_view_templates.h"

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/animated_clock.h"
#include "ui/framework/widgets/content_size_scaler.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/buy_button_view.h"
#include "ui/screens/shop/offer_button_view.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/piggy_bank_popup_view.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_skin_cards_view.h"
#include "ui/screens/shop/small_reward_view.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {

namespace {

using shared::UiChild;
using shared::UiLabel;

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kLabelSize{600.0f, 60.0f};
// The offer popup's back button sits under the wallet bar, which the popup shows over itself along the top edge
// and which would take the button's taps.
constexpr engine::Vector2 kOfferInfoBackSize{110.0f, 110.0f};
// Measured up from the screen's centre: the top edge is at 2436 / 2 = 1218, and taking off the
// wallet bar, half the button (55) and 10 leaves a 10-unit gap between the bar and the button.
constexpr float kOfferInfoBackY =
    kFullScreen.y / 2.0f - economy::kWalletBarHeight - kOfferInfoBackSize.y / 2.0f - 10.0f;

// A button that runs `method` of `view` while the view lives.
template <typename T>
void OnTap(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size, T* view,
           void (T::*method)()) {
  // The weak handle makes a tap after the view is gone do nothing. T is deduced from both `view`
  // and `method`, so the method must be declared in the view's own class; one inherited from a
  // base would not compile.
  shared::UiButton(parent, name, position, size)->AddListener([weak = engine::Weak<T>(view), method] {
    if (T* live = weak.Get()) (live->*method)();
  });
}

ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  return UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

framework::widgets::CustomRotatedGradient* UiGradient(engine::GameObject& parent, const std::string& name,
                                                      engine::Vector2 size) {
  ui::Image* image = UiImage(parent, name, {0.0f, 0.0f}, size);
  return image->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
}

// Shared by the plain and the clock bar: Title must be a component that has the underscored fields
// set below. It is returned so that the clock variant can add its own parts.
template <typename Title>
Title* BuildTitleBar(engine::GameObject& root) {
  ui::RectTransform* rect = shared::UiRect(root, {1125.0f, kSectionTitleHeight});
  rect->SetPivot({0.5f, 1.0f});
  // Gives a parent layout group the same height as the rect above, so the two must change
  // together.
  root.AddComponent<ui::LayoutElement>()->SetPreferredHeight(kSectionTitleHeight);
  auto* title = root.AddComponent<Title>();
  title->_backgroundGradient = UiGradient(root, "SectionBackground", {1125.0f, kSectionTitleHeight});
  title->_commonSectionGradient = shared::TwoColors(engine::Color32(40, 40, 70, 255), engine::Color32(20, 20, 40, 255));
  title->_commonTitleBackgroundColor = engine::Color(0.15f, 0.15f, 0.3f, 1.0f);
  ui::Image* band = UiImage(root, "SectionBand", {0.0f, -50.0f}, {1125.0f, 100.0f});
  title->_titleBackground = band;
  ui::Image* picture = UiImage(band->GetGameObject(), "SectionTitlePicture", {-480.0f, 0.0f}, {90.0f, 90.0f});
  // Starts inactive, so a bar that is given no picture shows no blank image.
  picture->GetGameObject().SetActive(false);
  title->_titleImage = picture;
  title->_labelSectionTitle = UiLabel(band->GetGameObject(), "SectionTitle", {0.0f, 0.0f}, {800.0f, 60.0f});
  title->_labelSectionDescription = UiLabel(root, "SectionDescription", {0.0f, -140.0f}, {800.0f, 50.0f});
  title->_transitionEnter = shared::AddPopupEnterTransition(root, band->GetGameObject(), "SectionTitleEnter");
  return title;
}

void BuildSectionTitle(engine::GameObject& root) { BuildTitleBar<ShopSectionTitle>(root); }

// Adds a time and an icon to the common bar, on the description's line. The icon is 50 wide at x
// 250 and the label 250 wide at x 400, so the icon ends at 275, just where the label begins.
void BuildSectionClockTitle(engine::GameObject& root) {
  auto* title = BuildTitleBar<ShopSectionClockTitle>(root);
  title->_labelSectionClockTitle = UiLabel(root, "SectionClock", {400.0f, -140.0f}, {250.0f, 50.0f});
  engine::GameObject* icon = UiChild(root, "SectionClockIcon", {250.0f, -140.0f}, {50.0f, 50.0f});
  auto* clock = icon->AddComponent<framework::widgets::AnimatedClock>();
  clock->_clockImage = icon->AddComponent<ui::Image>();
  title->_animatedClock = clock;
}

// Builds no cards: the view gets only the name of the cell builder, which
// RegisterOffersViewBuilders does not register. Cards have to become children of the grid for its
// layout group to place them.
void BuildShopSkinCardsView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 500.0f});
  auto* view = root.AddComponent<ShopSkinCardsView>();
  view->_cellTemplate = kShopSkinCardsViewCellBuilder;
  engine::GameObject* grid = UiChild(root, "ShopSkinCardsGrid", {0.0f, 0.0f}, {1125.0f, 500.0f});
  grid->AddComponent<ui::HorizontalLayoutGroup>();
  view->_gridLayout = grid;
}

// The panel is left empty for the offer's layout. The back button is a child of the root, made
// after the panel, so it lies above the layout and stays apart from the panel's contents.
void BuildOfferInfoView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<OfferInfoView>();
  engine::GameObject* panel = UiChild(root, "OfferInfoPanel", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  OnTap(root, "OfferInfoBack", {-480.0f, kOfferInfoBackY}, kOfferInfoBackSize, view, &OfferInfoView::OnBackPressed);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "OfferInfoEnter");
}

// Stacks the icon, skin, racket and download panel on the same 200 by 200 spot. None is
// deactivated here, so choosing what shows is left to OfferButtonView.
void BuildOfferButtonView(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 300.0f});
  auto* view = root.AddComponent<OfferButtonView>();
  view->_background = UiImage(root, "OfferButtonBackground", {0.0f, 0.0f}, {300.0f, 300.0f});
  view->_title = UiLabel(root, "OfferButtonTitle", {0.0f, 120.0f}, {280.0f, 50.0f});
  view->_titleGradient = view->_title.Get()->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_remainingTime = UiLabel(root, "OfferButtonTime", {0.0f, -120.0f}, {280.0f, 50.0f});
  // The label is also the one entry in the timer list, so code that walks _timers reaches it too.
  view->_timers.emplace_back(view->_remainingTime.Get());
  view->_glows.emplace_back(UiImage(root, "OfferButtonGlow", {0.0f, 0.0f}, {300.0f, 300.0f}));
  engine::GameObject* icon = UiChild(root, "OfferButtonIcon", {0.0f, 0.0f}, {200.0f, 200.0f});
  view->_iconView = icon;
  view->_image = UiImage(*icon, "OfferButtonImage", {0.0f, 0.0f}, {200.0f, 200.0f});
  // The picture keeps its proportions when a layout resizes the icon's frame.
  icon->AddComponent<framework::widgets::ContentSizeScaler>()->_preserveAspectRatio = true;
  view->_fallbackIcon = engine::Sprite::Named("offer_button_fallback");
  engine::GameObject* skin = UiChild(root, "OfferButtonSkin", {0.0f, 0.0f}, {200.0f, 200.0f});
  view->_skinView = skin;
  view->_skinImage = UiImage(*skin, "OfferButtonSkinImage", {0.0f, 0.0f}, {200.0f, 200.0f});
  engine::GameObject* racket = UiChild(root, "OfferButtonRacket", {0.0f, 0.0f}, {200.0f, 200.0f});
  view->_racketView = racket;
  auto* builder = racket->AddComponent<framework::widgets::UIRacketBuilder>();
  builder->racketContainer = UiChild(*racket, "OfferButtonRacketMain", {0.0f, 0.0f}, {200.0f, 200.0f});
  builder->racketContainer2 = UiChild(*racket, "OfferButtonRacketAlternate", {0.0f, 0.0f}, {200.0f, 200.0f});
  view->_racket = builder;
  view->_downloadingPanel = UiChild(root, "OfferButtonDownload", {0.0f, 0.0f}, {200.0f, 200.0f});
  // Last, so that it lies over the pictures and takes the taps.
  OnTap(root, "OfferButton", {0.0f, 0.0f}, {300.0f, 300.0f}, view, &OfferButtonView::OnClicked);
}

// Holds both forms of a cell, one icon or two, and leaves both active for SmallRewardView to
// choose from. The paired icons are 120 wide at -50 and 50, so they span -110 to 10 and -10 to 110
// and overlap by 20, the right one on top.
void BuildSmallRewardView(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 300.0f});
  auto* cell = root.AddComponent<SmallRewardView>();
  engine::GameObject* single = UiChild(root, "SmallRewardSingle", {0.0f, 20.0f}, {160.0f, 160.0f});
  cell->_singleRewardsRoot = single;
  cell->_singleRewardIcon = UiImage(*single, "SmallRewardIcon", {0.0f, 0.0f}, {160.0f, 160.0f});
  engine::GameObject* pair = UiChild(root, "SmallRewardDouble", {0.0f, 20.0f}, {200.0f, 160.0f});
  cell->_doubleRewardsRoot = pair;
  cell->_doubleRewardIconLeft = UiImage(*pair, "SmallRewardIconLeft", {-50.0f, 0.0f}, {120.0f, 120.0f});
  cell->_doubleRewardIconRight = UiImage(*pair, "SmallRewardIconRight", {50.0f, 0.0f}, {120.0f, 120.0f});
  cell->_rewardAmount = UiLabel(root, "SmallRewardAmount", {0.0f, -110.0f}, {280.0f, 50.0f});
  ui::Text* title = UiLabel(root, "SmallRewardTitle", {0.0f, 120.0f}, {280.0f, 50.0f});
  cell->_title = title;
  cell->_gradient = title->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
}

}  // namespace

// The picture spans y -150 to 250. BuildProgressBar puts its bar at -200 with a height of 60, so
// it spans -230 to -170 and sits 20 units below the picture.
PiggyBankMiniatureView* BuildPiggyBankMiniature(engine::GameObject& parent, const std::string& prefix,
                                                engine::Vector2 position) {
  engine::GameObject* root = UiChild(parent, prefix + "Miniature", position, {600.0f, 500.0f});
  auto* miniature = root->AddComponent<PiggyBankMiniatureView>();
  miniature->_piggyBankImage = UiImage(*root, prefix + "Picture", {0.0f, 50.0f}, {400.0f, 400.0f});
  miniature->_level = UiLabel(*root, prefix + "Level", {0.0f, 230.0f}, kLabelSize);
  miniature->_progressBar = BuildProgressBar(*root, prefix + "Bar");
  return miniature;
}

// Allows 320 units of height per row of 300, so 3 rows make 960. `maxElements` is only stored for
// the view and does not affect how many rows are made.
PiggyBankRewardsSummaryView* BuildPiggyBankRewardsSummary(engine::GameObject& parent, const std::string& prefix,
                                                          engine::Vector2 position, int rows, int maxElements) {
  engine::GameObject* root =
      UiChild(parent, prefix + "Summary", position, {1000.0f, 320.0f * static_cast<float>(rows)});
  auto* summary = root->AddComponent<PiggyBankRewardsSummaryView>();
  summary->_cellTemplate = kSmallRewardViewBuilder;
  summary->_maxElements = maxElements;
  summary->_vlg = root->AddComponent<ui::VerticalLayoutGroup>();
  for (int i = 0; i < rows; ++i) {
    // Rows can start at the origin, since the vertical layout group places them in the order they
    // are added.
    engine::GameObject* row = UiChild(*root, prefix + "Row" + std::to_string(i), {0.0f, 0.0f}, {1000.0f, 300.0f});
    row->AddComponent<ui::HorizontalLayoutGroup>();
    // An inactive row takes no space in the layout group, so unused rows leave no gap.
    row->SetActive(false);
    summary->_rows.emplace_back(row);
  }
  return summary;
}

namespace {

// Fills a 1000 by 2000 panel from the top down: miniature, max-rewards switch, summary, buy button
// or hint, countdown. The miniature and the summary can share the prefix "PiggyBank" because their
// suffixes differ.
void BuildPiggyBankPopupView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<PiggyBankPopupView>();
  view->_background = UiImage(root, "PiggyBankBackground", {0.0f, 0.0f}, kFullScreen);
  engine::GameObject* panel = UiChild(root, "PiggyBankPanel", {0.0f, 0.0f}, {1000.0f, 2000.0f});
  view->_miniature = BuildPiggyBankMiniature(*panel, "PiggyBank", {0.0f, 650.0f});
  // Placed where the miniature is and switched off below together with the animation, so the still
  // picture shows first. It is made before the animation and so lies under it.
  view->_animationRenderTexture =
      &UiImage(*panel, "PiggyBankRenderTexture", {0.0f, 650.0f}, {400.0f, 400.0f})->GetGameObject();
  view->_animation = UiChild(*panel, "PiggyBankAnimation", {0.0f, 650.0f}, {400.0f, 400.0f});
  view->_animation.Get()->SetActive(false);
  view->_animationRenderTexture.Get()->SetActive(false);
  PiggyBankRewardsSummaryView* summary = BuildPiggyBankRewardsSummary(
      *panel, "PiggyBank", {0.0f, 0.0f}, kPiggyBankSummaryRows, kPiggyBankSummaryMaxElements);
  // Set here and not in the shared builder, so that other summaries keep their own values.
  summary->_showTitle = true;
  summary->_manyElementsSpacing = 10.0f;
  view->_rewardsSummary = summary;
  // The button comes from its own template, which must be registered before the popup is built. If
  // the result is null, naming and placing are skipped and _buyButton is set to null.
  auto* buy = root.GetWorld().Instantiate<BuyButtonView>(kBuyButtonViewBuilder, panel);
  if (buy) {
    buy->GetGameObject().SetName("PiggyBankBuy");
    ui::RectTransform::Of(buy->GetGameObject())->SetAnchoredPosition({0.0f, -600.0f});
  }
  view->_buyButton = buy;
  engine::GameObject* timer = UiChild(*panel, "PiggyBankTimer", {0.0f, -750.0f}, {600.0f, 60.0f});
  timer->SetActive(false);
  view->_timer = timer;
  view->_expiresIn = UiLabel(*timer, "PiggyBankExpiresIn", {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* max = UiChild(*panel, "PiggyBankMaxRewards", {0.0f, 450.0f}, {300.0f, 80.0f});
  view->_maxRewards = max;
  // Each look holds its own button: a tap on Off runs HandleShowMaxRewards and a tap on On runs
  // HandleOnHideMaxRewards. They share one place, and On starts hidden, so the popup opens in the
  // Off look.
  engine::GameObject* off = UiChild(*max, "PiggyBankMaxRewardsOff", {0.0f, 0.0f}, {300.0f, 80.0f});
  engine::GameObject* on = UiChild(*max, "PiggyBankMaxRewardsOn", {0.0f, 0.0f}, {300.0f, 80.0f});
  OnTap(*off, "PiggyBankShowMaxRewards", {0.0f, 0.0f}, {300.0f, 80.0f}, view,
        &PiggyBankPopupView::HandleShowMaxRewards);
  OnTap(*on, "PiggyBankHideMaxRewards", {0.0f, 0.0f}, {300.0f, 80.0f}, view,
        &PiggyBankPopupView::HandleOnHideMaxRewards);
  on->SetActive(false);
  view->_maxRewardsOff = off;
  view->_maxRewardsOn = on;
  // Shares its position with the buy button and also starts active, so showing just one of them is
  // up to the view. The object is kept, not the text, so that it can be toggled whole.
  view->_fillPiggyHint = &UiLabel(*panel, "PiggyBankFillHint", {0.0f, -600.0f}, kLabelSize)->GetGameObject();
  OnTap(*panel, "PiggyBankClose", {430.0f, 950.0f}, {110.0f, 110.0f}, view, &PiggyBankPopupView::HandleClose);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "PiggyBankEnter");
}

}  // namespace

// Stacked from back to front: a 500 by 60 frame, two 490 by 50 gradients, a 480 by 40 fill and the
// text. Each step in size leaves a 5-unit border on every side. The offset of -200 is fixed, so a
// parent must have room there.
ProgressBarView* BuildProgressBar(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* root = UiChild(parent, name, {0.0f, -200.0f}, {500.0f, 60.0f});
  auto* bar = root->AddComponent<ProgressBarView>();
  bar->_outermostGradient = UiGradient(*root, name + "Outermost", {500.0f, 60.0f});
  bar->_outGradientBg = UiGradient(*root, name + "OutBackground", {490.0f, 50.0f});
  bar->_outGradient = UiGradient(*root, name + "Out", {490.0f, 50.0f});
  ui::Image* fill = UiImage(*root, name + "Fill", {0.0f, 0.0f}, {480.0f, 40.0f});
  // Filled and horizontal together reveal the image along its width by the fill amount: at 0.25,
  // 120 of the 480 units show.
  fill->SetType(ui::Image::Type::kFilled);
  fill->SetFillMethod(ui::Image::FillMethod::kHorizontal);
  bar->_fill = fill;
  bar->_fillGradient = fill->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  bar->_percentage = UiLabel(*root, name + "Percentage", {0.0f, 0.0f}, {480.0f, 40.0f});
  return bar;
}

// Only ties names to functions, which run when the world instantiates a template, so the order of
// these calls does not matter. The summary's cells come from kSmallRewardViewBuilder, registered
// here.
void RegisterOffersViewBuilders(engine::World& world) {
  world.RegisterTemplate(kShopSectionTitleBuilder, &BuildSectionTitle);
  world.RegisterTemplate(kShopSectionClockTitleBuilder, &BuildSectionClockTitle);
  world.RegisterTemplate(kShopSkinCardsViewBuilder, &BuildShopSkinCardsView);
  world.RegisterTemplate(kOfferInfoViewBuilder, &BuildOfferInfoView);
  world.RegisterTemplate(kOfferButtonViewBuilder, &BuildOfferButtonView);
  world.RegisterTemplate(kSmallRewardViewBuilder, &BuildSmallRewardView);
  world.RegisterTemplate(kPiggyBankPopupViewBuilder, &BuildPiggyBankPopupView);
}

}  // namespace shop
