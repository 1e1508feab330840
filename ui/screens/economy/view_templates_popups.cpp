// The view builders of the wallet bar, the buy-coins popup and the upgrade
// result popup with its attribute row.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "platform/engine/camera.h"
#include "platform/engine/method_registry.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/purchase_loading_modal.h"
#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgrade_attribute_view.h"
#include "ui/screens/economy/upgrade_item_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/economy/wallet_view.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

using framework::effects::FxAction;
using framework::effects::FxActionPlayer;

// Size given to the root rect of the wallet, buy-coins, gems promotion and upgrade views, and to
// the backdrop and tap layers of the upgrade view, so those layers cover their root exactly.
constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kLabelSize{300.0f, 60.0f};

// Adds a child with an image that ignores taps, so decoration laid over a button does not swallow
// them. The popup panels skip this helper and add their image directly, which leaves their raycast
// setting untouched.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  auto* image = shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// ---- Wallet ----

void BuildWalletCoin(engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); }

// The camera is added to the same object as the behaviour. The two prefab fields receive template
// keys rather than objects, so both keys must be registered by the time a coin or gem is spawned.
void BuildWalletFlyIn(engine::GameObject& root) {
  auto* flyIn = root.AddComponent<framework::widgets::CurrencyAnimationBehaviour>();
  flyIn->camera = root.AddComponent<engine::Camera>();
  flyIn->coinPrefab = kWalletCoinBuilder;
  flyIn->gemPrefab = kWalletGemBuilder;
}

// Gives the wallet its own camera and canvas, then builds the bar and hands its parts to the view.
// The list of animated elements comes last because it reads fields filled in before it.
void BuildWalletView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  engine::World& world = root.GetWorld();
  engine::GameObject* cameraObject = world.CreateGameObject("WalletCamera", &root);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Clearing depth alone keeps the colours already on screen, so the wallet is drawn over them
  // instead of wiping them.
  camera->SetClearFlags(engine::CameraClearFlags::kDepth);
  auto* canvas = root.AddComponent<ui::Canvas>();
  // This mode renders the canvas through a camera, so it depends on the camera set on the next
  // line.
  canvas->SetRenderMode(ui::RenderMode::kScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  root.AddComponent<ui::GraphicRaycaster>();

  auto* view = root.AddComponent<WalletView>();
  view->camera = camera;
  view->currencyAnimationTemplate = kWalletFlyInBuilder;
  // Along the top edge of the screen.
  engine::GameObject* bar = shared::UiChild(root, "WalletBar", {0.0f, 0.0f}, {1125.0f, kWalletBarHeight});
  // Both anchors and the pivot sit at the top centre, so a zero offset puts the bar's top edge on
  // the screen's top edge and its height runs downwards. With a centred pivot, half of the bar
  // would lie above the screen.
  ui::RectTransform* background = ui::RectTransform::Of(*bar);
  background->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  background->SetPivot({0.5f, 1.0f});
  background->SetAnchoredPosition({0.0f, 0.0f});
  view->rectBackground = background;
  // The list order fixes the indices: WalletPanelLeft is panelImages[0] and WalletPanelRight is
  // panelImages[1]. They are created before the icons, labels and buttons, which therefore draw
  // over them.
  for (const char* panel : {"WalletPanelLeft", "WalletPanelRight"}) {
    view->panelImages.emplace_back(Picture(*bar, panel, {0.0f, 0.0f}, {560.0f, kWalletBarHeight}));
  }
  view->profileImage = Picture(*bar, "WalletAvatar", {-480.0f, 0.0f}, {140.0f, 140.0f});
  view->imageCoins = Picture(*bar, "WalletCoinsIcon", {-280.0f, 0.0f}, {70.0f, 70.0f});
  view->labelCoins = shared::UiLabel(*bar, "WalletCoins", {-150.0f, 0.0f}, {200.0f, 60.0f});
  view->imageGems = Picture(*bar, "WalletGemsIcon", {30.0f, 0.0f}, {70.0f, 70.0f});
  view->labelGems = shared::UiLabel(*bar, "WalletGems", {140.0f, 0.0f}, {160.0f, 60.0f});
  view->labelTrophies = shared::UiLabel(*bar, "WalletTrophies", {300.0f, 0.0f}, {140.0f, 60.0f});
  view->buttonSettings = shared::UiButton(*bar, "WalletSettings", {480.0f, 0.0f}, {100.0f, 100.0f});
  view->buttonBuyCoins = shared::UiButton(*bar, "WalletBuyCoins", {-60.0f, -60.0f}, {60.0f, 60.0f});
  view->buttonBuyGems = shared::UiButton(*bar, "WalletBuyGems", {220.0f, -60.0f}, {60.0f, 60.0f});
  view->buttonOpenRanking = shared::UiButton(*bar, "WalletRanking", {380.0f, -60.0f}, {60.0f, 60.0f});
  // These pointers are dereferenced here, so the loop must stay below the assignments above. The
  // list takes the avatar, three labels and the settings button; currency icons, buy buttons and
  // the ranking button are not in it.
  for (engine::GameObject* element :
       {&view->profileImage->GetGameObject(), &view->labelCoins->GetGameObject(), &view->labelGems->GetGameObject(),
        &view->labelTrophies->GetGameObject(), &view->buttonSettings->GetGameObject()}) {
    view->animatedTransforms.emplace_back(element);
  }
}

// ---- Buy coins ----

void BuildBuyCoinsPopUpView(engine::GameObject& root) {
  // This builder attaches no listeners to the buy and back buttons; it stores them in the view's
  // fields.
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<BuyCoinsPopUpView>();
  engine::GameObject* panel = shared::UiChild(root, "BuyCoinsPanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  panel->AddComponent<ui::Image>();
  view->_coinsQuantity = shared::UiLabel(*panel, "BuyCoinsQuantity", {0.0f, 200.0f}, kLabelSize);
  view->_priceButton = shared::UiButton(*panel, "BuyCoinsBuy", {0.0f, -250.0f}, {400.0f, 140.0f});
  // The price is a child of the buy button, so it moves, scales and hides together with it.
  view->_price = shared::UiLabel(view->_priceButton->GetGameObject(), "BuyCoinsPrice", {0.0f, 0.0f}, kLabelSize);
  view->_backButton = shared::UiButton(*panel, "BuyCoinsBack", {380.0f, 380.0f}, {110.0f, 110.0f});
  view->_enterEffect = shared::AddPopupEnterTransition(root, *panel, "BuyCoinsEnter");
}

// ---- Gem packs ----

void BuildShopGemsViewCell(engine::GameObject& root) {
  // Root, panel and loading layer share the size 300 by 420, so the loading layer covers the pack
  // exactly.
  shared::UiRect(root, {300.0f, 420.0f});
  auto* cell = root.AddComponent<ShopGemsViewCell>();
  engine::GameObject* panel = shared::UiChild(root, "GemPackPanel", {0.0f, 0.0f}, {300.0f, 420.0f});
  panel->AddComponent<ui::Image>();
  cell->_image = Picture(*panel, "GemPackImage", {0.0f, 40.0f}, {240.0f, 240.0f});
  cell->_labelGemPackQnt = shared::UiLabel(*panel, "GemPackQuantity", {0.0f, -120.0f}, {260.0f, 50.0f});
  cell->_labelGemPackPrice = shared::UiLabel(*panel, "GemPackPrice", {0.0f, -180.0f}, {260.0f, 50.0f});
  cell->_specialOffer = shared::UiChild(*panel, "GemPackSpecialOffer", {0.0f, 190.0f}, {260.0f, 40.0f});
  cell->_enoughGems = shared::UiChild(*panel, "GemPackEnough", {100.0f, 170.0f}, {60.0f, 60.0f});
  // Created after the panel and under the root, so it draws above the pack's contents. The modal
  // component sits on this outer object, which stays active while the inner panel is switched off.
  engine::GameObject* loading = shared::UiChild(root, "GemPackLoading", {0.0f, 0.0f}, {300.0f, 420.0f});
  auto* modal = loading->AddComponent<framework::widgets::PurchaseLoadingModal>();
  engine::GameObject* loadingPanel = shared::UiChild(*loading, "GemPackLoadingPanel", {0.0f, 0.0f}, {300.0f, 420.0f});
  modal->_loadingPanel = loadingPanel;
  // The ball is a child of the loading panel, so switching that panel on or off shows or hides
  // both.
  modal->_ball = &Picture(*loadingPanel, "GemPackLoadingBall", {0.0f, 0.0f}, {80.0f, 80.0f})->GetGameObject();
  // A new cell starts with its loading layer hidden.
  loadingPanel->SetActive(false);
  cell->_loadingModal = modal;
  // The button goes on the panel itself, which makes the whole pack the tap area; the pack image
  // above it ignores raycasts.
  ui::Button* button = shared::AddButton(*panel);
  // The listener holds a weak reference, so a tap that arrives after the cell is destroyed finds
  // null and does nothing. A captured raw pointer would dangle there.
  button->AddListener([weak = engine::Weak<ShopGemsViewCell>(cell)] {
    if (auto* live = weak.Get()) live->Clicked();
  });
  cell->_cellButton = button;
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "GemPackEnter");
}

void BuildGemsPromotionView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<GemsPromotionView>();
  engine::GameObject* panel = shared::UiChild(root, "GemsPromotionPanel", {0.0f, 0.0f}, {1000.0f, 1500.0f});
  panel->AddComponent<ui::Image>();
  view->_promotionImage = Picture(*panel, "GemsPromotionPicture", {0.0f, 400.0f}, {500.0f, 600.0f});
  // The holder is 960 wide, so three cells of 300 take 900 and fit, while a fourth would need
  // 1200.
  engine::GameObject* cells = shared::UiChild(*panel, "GemsPromotionCells", {0.0f, -350.0f}, {960.0f, 440.0f});
  auto* layout = cells->AddComponent<ui::HorizontalLayoutGroup>();
  // With child control off, the layout positions the cells but leaves them the size their own
  // builder gave them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_cellsHolder = cells;
  // This stores the key of the cell template; no cell is created while this view is being built.
  view->_cellTemplate = kShopGemsViewCellBuilder;
  view->_closeButton = shared::UiButton(*panel, "GemsPromotionClose", {440.0f, 700.0f}, {110.0f, 110.0f});
  view->_closeButton->AddListener([weak = engine::Weak<GemsPromotionView>(view)] {
    if (auto* live = weak.Get()) live->ClosePopup();
  });
  view->_enterEffect = shared::AddPopupEnterTransition(root, *panel, "GemsPromotionEnter");
}

// ---- Upgrade result ----

FxAction Action(std::shared_ptr<framework::effects::FxEffect> effect, engine::GameObject* bound, const char* name,
                double duration) {
  // The effect arrives by value and is moved into the action, so a caller that passes its own
  // shared pointer keeps a valid one.
  FxAction action;
  action.SingleEffect = std::move(effect);
  action.BoundTransform = bound;
  action.actionName = name;
  action.duration = duration;
  return action;
}

// An action that calls `method` of the row when it starts.
FxAction RowCall(UpgradeAttributeView& row, const char* method) {
  // The action has zero duration because it exists for its start event, and the method name
  // doubles as the action's name.
  FxAction action =
      Action(std::make_shared<framework::effects::FxEventStartEffect>(), &row.GetGameObject(), method, 0.0);
  // The listener is given a name, not a function pointer. The same string must be registered for
  // UpgradeAttributeView in RegisterPopupViewBuilders, so rename both together.
  action.onActionStartWithDelay->AddPersistentListener(&row, method);
  return action;
}

// Lays out one attribute row, then prepares two players for it: one fades the parts in, drives the
// bar's progress and starts the number animation, the other holds just the call that skips the
// numbers.
void BuildUpgradeAttributeView(engine::GameObject& root) {
  shared::UiRect(root, {900.0f, 120.0f});
  auto* row = root.AddComponent<UpgradeAttributeView>();
  row->_imgAttributeIcon = Picture(root, "UpgradeRowIcon", {-390.0f, 0.0f}, {90.0f, 90.0f});
  row->_lblAttributeName = shared::UiLabel(root, "UpgradeRowName", {-160.0f, 30.0f}, {340.0f, 50.0f});
  row->_lblAttributeValue = shared::UiLabel(root, "UpgradeRowValue", {250.0f, 30.0f}, {140.0f, 50.0f});
  row->_lblAttributeIncrement = shared::UiLabel(root, "UpgradeRowIncrement", {380.0f, 30.0f}, {120.0f, 50.0f});
  ui::Image* background = Picture(root, "UpgradeRowBarBackground", {60.0f, -30.0f}, {kAttributeBarWidth, 24.0f});
  row->_imgProgressBarBg = ui::RectTransform::Of(background->GetGameObject());
  // The bar grows rightwards from the background's left edge.
  ui::Image* bar = Picture(background->GetGameObject(), "UpgradeRowBar", {0.0f, 0.0f}, {0.0f, 24.0f});
  ui::RectTransform* barRect = ui::RectTransform::Of(bar->GetGameObject());
  // With anchor and pivot at the left middle, a width of w covers 0 to w from the background's
  // left edge. A centred pivot would spread it by half of w to either side. The bar starts at
  // width 0.
  barRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  barRect->SetPivot({0.0f, 0.5f});
  barRect->SetAnchoredPosition({0.0f, 0.0f});
  row->_imgProgressBar = barRect;
  // This object has no size or graphic and serves as an animated number: its x scale starts at 0
  // and the grow action below takes it to 1. The view gets it as the interpolation parameter,
  // while the bar itself is not scaled.
  engine::GameObject* parameter = shared::UiChild(root, "UpgradeRowBarProgress", {0.0f, 0.0f}, {0.0f, 0.0f});
  parameter->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
  row->_imgProgressBarInterpolationParameter = ui::RectTransform::Of(*parameter);
  row->_tooltipTemplate = kTooltipAttributeViewBuilder;
  shared::AddButton(root)->AddListener([weak = engine::Weak<UpgradeAttributeView>(row)] {
    if (auto* live = weak.Get()) live->ShowTooltip();
  });

  // The curve runs from value 0 at time 0 to value 1 at time 1, so halfway through a fade the
  // alpha is 0.5.
  const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::GameObject& enterObject = *shared::UiChild(root, "UpgradeRowEnter", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* enter = enterObject.AddComponent<FxActionPlayer>();
  // Five parts get a fade. The bar's fill is not listed; it is a child of the faded background and
  // starts with no width.
  for (engine::GameObject* part : {&row->_imgAttributeIcon->GetGameObject(), &row->_lblAttributeName->GetGameObject(),
                                   &background->GetGameObject(), &row->_lblAttributeValue->GetGameObject(),
                                   &row->_lblAttributeIncrement->GetGameObject()}) {
    // A fresh effect is made per part, so changing one part's fade cannot alter another's.
    auto fade = std::make_shared<framework::effects::FxAlphaEffect>();
    fade->StartAlpha = 0.0f;
    fade->FinalAlpha = 1.0f;
    fade->EaseCurve = linear;
    enter->AddAction(Action(fade, part, "UpgradeRowFade", kUpgradeRowEnterSeconds));
  }
  auto grow = std::make_shared<framework::effects::FxScaleEffect>();
  // Only x differs between start and final scale, and the start matches the scale set when the
  // object was created, so there is no jump on the first frame.
  grow->StartScale = {0.0f, 1.0f, 1.0f};
  grow->FinalScale = engine::Vector3::One();
  grow->EaseCurve = linear;
  enter->AddAction(Action(grow, parameter, "UpgradeRowGrow", kUpgradeRowEnterSeconds));
  enter->AddAction(RowCall(*row, "AnimateNumbers"));
  row->_animationEnter = enter;
  // The skip player lives on its own child object, so it can be played independently of the enter
  // player.
  engine::GameObject& skipObject = *shared::UiChild(root, "UpgradeRowSkip", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* skip = skipObject.AddComponent<FxActionPlayer>();
  skip->AddAction(RowCall(*row, "AnimationSkipNumbers"));
  row->_animationSkip = skip;
}

// Parts are created from back to front, since later siblings draw over earlier ones: backdrop, tap
// layer, name, card, attribute rows, particles.
void BuildUpgradeItemView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<UpgradeItemView>();
  engine::GameObject* balls = shared::UiChild(root, "UpgradeItemBalls", {0.0f, 0.0f}, kFullScreen);
  view->_ballsBackground = balls->AddComponent<ui::RawImage>();
  view->_backgroundAnimSpeed = {0.05f, 0.1f};
  // The full-screen tap, under the parts drawn after it.
  shared::AddButton(*shared::UiChild(root, "UpgradeItemTap", {0.0f, 0.0f}, kFullScreen))
      ->AddListener([weak = engine::Weak<UpgradeItemView>(view)] {
        if (auto* live = weak.Get()) live->OnClick();
      });
  view->_itemName = shared::UiLabel(root, "UpgradeItemName", {0.0f, 900.0f}, {800.0f, 80.0f});
  engine::GameObject* holder = shared::UiChild(root, "UpgradeItemCardHolder", {0.0f, 300.0f}, {300.0f, 420.0f});
  view->_cardHolder = holder;
  // Inside the holder the order is glow, card, overlay. The glow is 420 by 560 around a 300 by 420
  // card, so it shows 60 at the left and right and 70 at the top and bottom.
  view->_cardGlow = Picture(*holder, "UpgradeItemCardGlow", {0.0f, 0.0f}, {420.0f, 560.0f});
  // The card is built right here, so its template must be registered before this view is
  // instantiated. The attribute rows differ: for them the view just gets a key.
  view->_itemCardView = root.GetWorld().Instantiate<ItemCardView>(kItemCardViewBuilder, holder);
  view->_cardOverlay = Picture(*holder, "UpgradeItemCardOverlay", {0.0f, 0.0f}, {300.0f, 420.0f});
  // White with alpha 0 leaves the overlay invisible until its alpha is raised.
  view->_cardOverlay->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  // The view keeps the label's object rather than its text, so it can switch the whole caption on
  // or off.
  view->_lblMaxUpgrade = &shared::UiLabel(root, "UpgradeItemMax", {0.0f, -100.0f}, {600.0f, 80.0f})->GetGameObject();
  // Rows are 120 high, so five take 600 of the 700 available and a sixth would reach 720.
  engine::GameObject* rows = shared::UiChild(root, "UpgradeItemAttributes", {0.0f, -500.0f}, {900.0f, 700.0f});
  auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  view->_attributeHolder = rows;
  view->_attributeTemplate = kUpgradeAttributeViewBuilder;
  engine::GameObject* particle = shared::UiChild(root, "UpgradeItemParticle", {0.0f, 0.0f}, {0.0f, 0.0f});
  view->_particle = particle->AddComponent<ui::ParticleSystem>();
  // Particles start switched off, so they do not show as soon as the popup is created.
  particle->SetActive(false);
}

}  // namespace

// Must run before any of these views is instantiated. It ties keys to builder functions and builds
// nothing itself, so views may refer to each other's keys whatever the order of these lines.
void RegisterPopupViewBuilders(engine::World& world) {
  world.RegisterTemplate(kWalletViewBuilder, &BuildWalletView);
  world.RegisterTemplate(kWalletFlyInBuilder, &BuildWalletFlyIn);
  world.RegisterTemplate(kWalletCoinBuilder, &BuildWalletCoin);
  // Gems use the coin builder too, so at creation the two differ by key alone.
  world.RegisterTemplate(kWalletGemBuilder, &BuildWalletCoin);
  world.RegisterTemplate(kBuyCoinsPopUpViewBuilder, &BuildBuyCoinsPopUpView);
  world.RegisterTemplate(kShopGemsViewCellBuilder, &BuildShopGemsViewCell);
  world.RegisterTemplate(kGemsPromotionViewBuilder, &BuildGemsPromotionView);
  world.RegisterTemplate(kUpgradeItemViewBuilder, &BuildUpgradeItemView);
  world.RegisterTemplate(kUpgradeAttributeViewBuilder, &BuildUpgradeAttributeView);
  engine::MethodRegistry& methods = engine::MethodRegistry::Of(world);
  // These class and method names are what the listeners made by RowCall refer to; a mismatch in
  // spelling would still compile.
  methods.Register<UpgradeAttributeView>("UpgradeAttributeView", "AnimateNumbers",
                                         &UpgradeAttributeView::AnimateNumbers);
  methods.Register<UpgradeAttributeView>("UpgradeAttributeView", "AnimationSkipNumbers",
                                         &UpgradeAttributeView::AnimationSkipNumbers);
}

}  // namespace economy
