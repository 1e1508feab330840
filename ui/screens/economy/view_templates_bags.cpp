// The view builders of the bag popups (the bag information popup with its
// content panel, the full-slots warning) and of the double-loss offer's
// popup and home button.

#include <string>

#include "platform/ui/image.h"
#include "ui/screens/economy/bag_content_view.h"
#include "ui/screens/economy/bag_mini_view.h"
#include "ui/screens/economy/bag_slots_full_view_controller.h"
#include "ui/screens/economy/double_loss_offer_view_controller.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

// Root size of the popups below; the home button and the bag mini set their own smaller root
// rects.
constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kLabelSize{300.0f, 60.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};

// A button group of the popup running `method` of the view, named `name`.
engine::GameObject* ViewButton(engine::GameObject& parent, BagContentView& view, const std::string& name,
                               engine::Vector2 position, void (BagContentView::*method)()) {
  // The button gets the fixed kButtonSize, so controls of another size, such as the close cross,
  // are wired by hand.
  framework::widgets::AnimatedButton* button = shared::UiButton(parent, name, position, kButtonSize);
  // The listener holds a weak handle, so a click that arrives after the view is gone does nothing
  // instead of calling into a destroyed object.
  button->AddListener([weak = engine::Weak<BagContentView>(&view), method] {
    if (BagContentView* live = weak.Get()) (live->*method)();
  });
  // Returns the object rather than the button, since callers keep it in the view's fields and hang
  // price labels under it.
  return &button->GetGameObject();
}

// The wrapper gives the one-argument shape registration takes and puts the component on the root
// first, because BuildBagContentParts expects a view that is already there.
void BuildBagContentView(engine::GameObject& root) { BuildBagContentParts(root, *root.AddComponent<BagContentView>()); }

}  // namespace

// Creates the tree under the root and stores each part the view works with in its fields. It adds
// children without looking for existing ones, so call it once per root; a second call would build
// a second panel and repoint the fields to it.
void BuildBagContentParts(engine::GameObject& root, BagContentView& bagView) {
  BagContentView* view = &bagView;
  shared::UiRect(root, kFullScreen);
  engine::GameObject* panel = shared::UiChild(root, "BagContentPanel", {0.0f, 0.0f}, {1000.0f, 1600.0f});
  panel->AddComponent<ui::Image>();
  view->_panelPopupContent = panel;
  view->_labelBagName = shared::UiLabel(*panel, "BagContentName", {0.0f, 700.0f}, {900.0f, 80.0f});
  view->_bagGlowObject = shared::UiChild(*panel, "BagContentGlow", {0.0f, 400.0f}, {500.0f, 500.0f});
  view->_bagImage =
      shared::UiChild(*panel, "BagContentImage", {0.0f, 400.0f}, {400.0f, 400.0f})->AddComponent<ui::Image>();
  framework::widgets::AnimatedButton* close =
      shared::UiButton(*panel, "BagContentClose", {440.0f, 740.0f}, {110.0f, 110.0f});
  close->AddListener([weak = engine::Weak<BagContentView>(view)] {
    if (BagContentView* live = weak.Get()) live->CloseClicked();
  });
  // No Image is added to the close button here, so this field relies on the one UiButton puts on
  // the button's own object.
  view->_closeButton = close->GetGameObject().GetComponent<ui::Image>();

  // The prefix goes into the names of the count parts, which is how they become "BagContentTotal",
  // "BagContentRare" and so on; changing it breaks lookups by those names.
  view->_bagContent = BagContentPanel::BuildTemplate(
      *shared::UiChild(*panel, "BagContentCounts", {0.0f, 50.0f}, {900.0f, 300.0f}), "BagContent");

  // The description sits at the same y of 400 as the bag picture and takes its place when shown,
  // so it starts hidden.
  engine::GameObject* description = shared::UiChild(*panel, "BagContentDescription", {0.0f, 400.0f}, {800.0f, 400.0f});
  auto* describer = description->AddComponent<BagContentDescriptionView>();
  describer->bagDescriptionImage =
      shared::UiChild(*description, "BagContentDescriptionImage", {0.0f, 80.0f}, {300.0f, 300.0f})
          ->AddComponent<ui::Image>();
  describer->bagDescriptionText =
      shared::UiLabel(*description, "BagContentDescriptionText", {0.0f, -150.0f}, {800.0f, 80.0f});
  description->SetActive(false);
  view->_bagDescriptionView = describer;
  // This glow is a child of the panel, not of the description, so hiding the description leaves it
  // visible. It needs its own SetActive here and whenever the two are switched.
  view->_descriptionBagGlowObject =
      shared::UiChild(*panel, "BagContentDescriptionGlow", {0.0f, 400.0f}, {500.0f, 500.0f});
  view->_descriptionBagGlowObject->SetActive(false);

  // The labels and the clock hand share one parent, so a single switch on the container shows or
  // hides the whole row.
  engine::GameObject* unlock = shared::UiChild(*panel, "BagContentUnlockLabels", {0.0f, -200.0f}, {900.0f, 120.0f});
  view->_unlockLabelContainer = unlock;
  view->_unlockTakesLabel = shared::UiLabel(*unlock, "BagContentUnlockTakes", {-200.0f, 0.0f}, kLabelSize);
  view->_timeRemainingLabel = shared::UiLabel(*unlock, "BagContentTimeRemaining", {150.0f, 0.0f}, kLabelSize);
  view->_imageClockPointer = shared::UiChild(*unlock, "BagContentClockHand", {-400.0f, 0.0f}, {10.0f, 60.0f});

  // With centre-based positions this button spans x -420 to -20 and the open-now button 20 to 420,
  // leaving a gap of 40. The shop button spans -200 to 200 in the same row and overlaps both, so
  // it is an alternative to the pair. The builder leaves them all active; choosing which to show
  // is left to the view.
  view->_rectStartUnlocking =
      ViewButton(*panel, *view, "BagContentStartUnlocking", {-220.0f, -500.0f}, &BagContentView::StartUnlockingClicked);
  // Occupies exactly the start button's place as its alternative. It is a plain child with no
  // listener, so it only informs.
  engine::GameObject* another = shared::UiChild(*panel, "BagContentAnotherInProgress", {-220.0f, -500.0f}, kButtonSize);
  shared::UiLabel(*another, "BagContentAnotherInProgressText", {0.0f, 0.0f}, kButtonSize);
  view->_rectAnotherBagInProgress = another;
  engine::GameObject* openNow =
      ViewButton(*panel, *view, "BagContentOpenNow", {220.0f, -500.0f}, &BagContentView::OpenNowClicked);
  view->_rectForceOpenNow = openNow;
  // The price hangs under its button, so hiding the button hides the price as well.
  view->_labelTotalGemsToForceOpen = shared::UiLabel(*openNow, "BagContentOpenNowPrice", {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* shop =
      ViewButton(*panel, *view, "BagContentShopBuy", {0.0f, -500.0f}, &BagContentView::BuyOnShopClicked);
  view->_rectButtonShop = shop;
  view->_labelShopGemsCost = shared::UiLabel(*shop, "BagContentShopPrice", {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* speedUp =
      ViewButton(*panel, *view, "BagContentSpeedUp", {0.0f, -680.0f}, &BagContentView::SpeedUpClicked);
  view->_rectSpeedUp = speedUp;
  view->_speedUpMinutes = shared::UiLabel(*speedUp, "BagContentSpeedUpMinutes", {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* league = shared::UiChild(*panel, "BagContentLeagueBonus", {0.0f, -320.0f}, {900.0f, 80.0f});
  view->_panelLeagueBonus = league;
  view->_labelLeagueBonus = shared::UiLabel(*league, "BagContentLeagueBonusText", {0.0f, 0.0f}, {900.0f, 80.0f});

  // The effect is given the panel, which holds the whole content, so new parts belong under the
  // panel rather than the root to enter with it.
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "BagContentEnter");
}

namespace {

// Wires its buttons directly because ViewButton accepts only methods of BagContentView. The text
// label isn't handed to the view.
void BuildBagSlotsFullView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<BagSlotsFullView>();
  engine::GameObject* panel = shared::UiChild(root, "BagSlotsFullPanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  panel->AddComponent<ui::Image>();
  shared::UiLabel(*panel, "BagSlotsFullText", {0.0f, 150.0f}, {800.0f, 300.0f});
  shared::UiButton(*panel, "BagSlotsFullYes", {0.0f, -300.0f}, kButtonSize)
      ->AddListener([weak = engine::Weak<BagSlotsFullView>(view)] {
        if (BagSlotsFullView* live = weak.Get()) live->OnYesClicked();
      });
  shared::UiButton(*panel, "BagSlotsFullClose", {380.0f, 380.0f}, {110.0f, 110.0f})
      ->AddListener([weak = engine::Weak<BagSlotsFullView>(view)] {
        if (BagSlotsFullView* live = weak.Get()) live->OnCloseClicked();
      });
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "BagSlotsFullEnter");
}

void BuildDoubleLossOfferView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<DoubleLossOfferView>();
  engine::GameObject* panel = shared::UiChild(root, "DoubleLossPanel", {0.0f, 0.0f}, {900.0f, 1200.0f});
  panel->AddComponent<ui::Image>();
  view->_tourNumber = shared::UiLabel(*panel, "DoubleLossTourNumber", {0.0f, 500.0f}, kLabelSize);
  view->_popupText = shared::UiLabel(*panel, "DoubleLossText", {0.0f, 380.0f}, {800.0f, 120.0f});
  // Coins, old price and percentage are grouped apart from the panel's other parts so that they
  // can have an enter effect of their own.
  engine::GameObject* content = shared::UiChild(*panel, "DoubleLossContent", {0.0f, 0.0f}, {800.0f, 500.0f});
  view->_coins = shared::UiLabel(*content, "DoubleLossCoins", {0.0f, 150.0f}, kLabelSize);
  view->_oldPrice = shared::UiLabel(*content, "DoubleLossOldPrice", {-200.0f, 0.0f}, kLabelSize);
  view->_percentage = shared::UiLabel(*content, "DoubleLossPercentage", {200.0f, 0.0f}, kLabelSize);
  // Kept in a variable because the new price is placed on the button before the listener is added.
  framework::widgets::AnimatedButton* buy = shared::UiButton(*panel, "DoubleLossBuy", {0.0f, -450.0f}, kButtonSize);
  view->_newPrice = shared::UiLabel(buy->GetGameObject(), "DoubleLossNewPrice", {0.0f, 0.0f}, kLabelSize);
  buy->AddListener([weak = engine::Weak<DoubleLossOfferView>(view)] {
    if (DoubleLossOfferView* live = weak.Get()) live->ClickedBuy();
  });
  shared::UiButton(*panel, "DoubleLossClose", {380.0f, 530.0f}, {110.0f, 110.0f})
      ->AddListener([weak = engine::Weak<DoubleLossOfferView>(view)] {
        if (DoubleLossOfferView* live = weak.Get()) live->ClickedClose();
      });
  view->_enterEffect = shared::AddPopupEnterTransition(root, *panel, "DoubleLossEnter");
  // The content is passed as both arguments, where the popup's effect takes the root and the
  // panel. The view thus holds two separate effects and can play this one without replaying the
  // whole popup's.
  view->_contentEffect = shared::AddPopupEnterTransition(*content, *content, "DoubleLossContentEnter");
}

// The button fills the whole 300 by 300 root, and the picture and both labels are its children.
// Measured from centres, the 60-high labels cover y -30 to -90 and -90 to -150, ending exactly at
// the lower edge, so a taller label would overlap or stick out.
void BuildDoubleLossOfferButtonView(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 300.0f});
  auto* view = root.AddComponent<DoubleLossOfferButtonView>();
  framework::widgets::AnimatedButton* button =
      shared::UiButton(root, "DoubleLossButton", {0.0f, 0.0f}, {300.0f, 300.0f});
  button->AddListener([weak = engine::Weak<DoubleLossOfferButtonView>(view)] {
    if (DoubleLossOfferButtonView* live = weak.Get()) live->OnClicked();
  });
  view->_picture = shared::UiChild(button->GetGameObject(), "DoubleLossButtonPicture", {0.0f, 40.0f}, {200.0f, 200.0f})
                       ->AddComponent<ui::Image>();
  view->_coins = shared::UiLabel(button->GetGameObject(), "DoubleLossButtonCoins", {0.0f, -60.0f}, kLabelSize);
  view->_gems = shared::UiLabel(button->GetGameObject(), "DoubleLossButtonGems", {0.0f, -120.0f}, kLabelSize);
}

void BuildBagMiniView(engine::GameObject& root) {
  shared::UiRect(root, {160.0f, 200.0f});
  auto* mini = root.AddComponent<BagMiniView>();
  mini->_image = shared::UiChild(root, "BagMiniImage", {0.0f, 20.0f}, {140.0f, 140.0f})->AddComponent<ui::Image>();
  mini->_amount = shared::UiLabel(root, "BagMiniAmount", {0.0f, -80.0f}, {160.0f, 40.0f});
  // A zero-sized anchor for tooltips, 200 above the icon's origin and so beyond the root's half
  // height of 100.
  mini->_tooltipHolder = shared::UiChild(root, "BagMiniTooltips", {0.0f, 200.0f}, {0.0f, 0.0f});
  // Only the builder's name is stored and no tooltip is created here; that name must be registered
  // with the world by the time one is made from it.
  mini->_tooltipTemplate = kTooltipBagContentViewBuilder;
  // AddButton works on the root itself rather than creating a child, so a tap on the count works
  // as well as one on the picture.
  shared::AddButton(root)->AddListener([weak = engine::Weak<BagMiniView>(mini)] {
    if (BagMiniView* live = weak.Get()) live->OnClick();
  });
}

}  // namespace

// Stores function pointers under their names and builds nothing yet. A new builder in this file
// needs its line here, or its name can't be resolved to it.
void RegisterBagViewBuilders(engine::World& world) {
  world.RegisterTemplate(kBagContentViewBuilder, &BuildBagContentView);
  world.RegisterTemplate(kBagSlotsFullViewBuilder, &BuildBagSlotsFullView);
  world.RegisterTemplate(kBagMiniViewBuilder, &BuildBagMiniView);
  world.RegisterTemplate(kDoubleLossOfferViewBuilder, &BuildDoubleLossOfferView);
  world.RegisterTemplate(kDoubleLossOfferButtonViewBuilder, &BuildDoubleLossOfferButtonView);
}

}  // namespace economy
