// The view builders of the character screens: the compare row, the
// portrait, the carousel's card, the character comparison and the
// character deck screen.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "platform/engine/material.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/attribute_compare_view.h"
#include "ui/screens/team/character_button_view.h"
#include "ui/screens/team/character_compare_view_controller.h"
#include "ui/screens/team/character_deck_card_view.h"
#include "ui/screens/team/character_deck_view_controller.h"
#include "ui/screens/team/character_deck_view_scroll.h"
#include "ui/screens/team/compare_player_view_controller.h"
#include "ui/screens/team/view_templates.h"

namespace team {

namespace {

// The picture-free text slots on the deck card and the compare-player screen share this size, so a
// change here reflows both screens.
constexpr engine::Vector2 kLabelSize{500.0f, 70.0f};
constexpr engine::Vector2 kButtonSize{380.0f, 140.0f};
// Sets the portrait's root size and also the end padding of the deck strip, which must agree for
// the end portraits to reach the middle. The portrait's inner pictures carry their own literal
// sizes and do not follow it.
constexpr float kCharacterButtonSize = 180.0f;

// Pictures made here do not catch touches, so they can lie over a button or tap area without
// stealing its input. Objects that must receive taps or drags add their ui::Image directly instead
// of coming through this helper.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  auto* image = shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// A player of one action scaling `target` from `from` to `to` in `seconds`.
framework::effects::FxActionPlayer* ScalePlayer(engine::GameObject& root, engine::GameObject& target,
                                                const std::string& name, engine::Vector3 from, engine::Vector3 to,
                                                float seconds) {
  // The effect is filled in completely before it is moved into the action; after the move `scale`
  // is empty and must not be touched.
  auto scale = std::make_shared<framework::effects::FxScaleEffect>();
  scale->StartScale = from;
  scale->FinalScale = to;
  // The straight curve from 0 to 1 makes progress equal to the elapsed fraction: a scale from 0.9
  // to 1 stands at 0.95 halfway through.
  scale->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  framework::effects::FxAction action;
  action.SingleEffect = std::move(scale);
  action.BoundTransform = &target;
  action.actionName = name;
  action.duration = seconds;
  // The player gets its own small object under `root`, not a place on the target. Switching the
  // target off, as is done with the arrows and the new tag, therefore leaves the player's object
  // active.
  auto* player = shared::UiChild(root, name + "Player", {0.0f, 0.0f}, {1.0f, 1.0f})
                     ->AddComponent<framework::effects::FxActionPlayer>();
  player->AddAction(std::move(action));
  return player;
}

// The gradient goes on the same object as the image it colours. The caller gets the gradient back
// and can still reach the image through that object.
framework::widgets::CustomRotatedGradient* GradientPicture(engine::GameObject& parent, const std::string& name,
                                                           engine::Vector2 position, engine::Vector2 size) {
  ui::Image* image = Picture(parent, name, position, size);
  return image->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
}

// Lays out a row as left panel, centre, right panel across 1000 units. The centre reaches 150 to
// either side; each side panel is 342 wide and centred at 329, so it runs from 158 to 500, leaving
// a gap of 8 and ending flush with the row's edge.
void BuildAttributeCompareView(engine::GameObject& root) {
  auto* main = shared::UiRect(root, {1000.0f, 120.0f});
  auto* row = root.AddComponent<AttributeCompareView>();
  row->_mainPanel = main;
  engine::GameObject* centre = shared::UiChild(root, "CompareCenter", {0.0f, 0.0f}, {300.0f, 120.0f});
  row->_centerPanel = ui::RectTransform::Of(*centre);
  row->_attributeName = shared::UiLabel(*centre, "CompareName", {0.0f, 0.0f}, {300.0f, 60.0f});
  row->_tooltipButton = shared::AddButton(*centre);
  // Stores the key of the tooltip's template; no tooltip is built along with the row.
  row->_tooltipTemplate = economy::kTooltipAttributeViewBuilder;
  row->_maxTextColor = engine::Color32{255, 200, 60, 255}.ToColor();
  // Fills one side of the row in place. The prefix goes into each object's name, so the left and
  // right trees can be told apart.
  const auto side = [&](AttributeCompareView::Side& s, const char* prefix, float x) {
    const std::string p = prefix;
    engine::GameObject* panel = shared::UiChild(root, p + "Panel", {x, 0.0f}, {342.0f, 120.0f});
    s.panel = ui::RectTransform::Of(*panel);
    s.icon = Picture(*panel, p + "Icon", {0.0f, 30.0f}, {60.0f, 60.0f});
    s.value = shared::UiLabel(*panel, p + "Value", {0.0f, 30.0f}, {200.0f, 60.0f});
    engine::GameObject* background = shared::UiChild(*panel, p + "BarBackground", {0.0f, -30.0f}, {334.0f, 20.0f});
    s.barBackground = ui::RectTransform::Of(*background);
    // The bar starts with no width inside its 334-wide track, so a row without values shows an
    // empty track instead of a full bar.
    s.bar = ui::RectTransform::Of(Picture(*background, p + "Bar", {0.0f, 0.0f}, {0.0f, 20.0f})->GetGameObject());
    // Created after the plain bar and from the same centre, so it draws over it. It stays switched
    // off until a maximum is to be shown.
    s.maxBar = Picture(*background, p + "MaxBar", {0.0f, 0.0f}, {0.0f, 20.0f});
    s.maxBar->GetGameObject().SetActive(false);
    s.arrow = Picture(*panel, p + "Arrow", {0.0f, 0.0f}, {40.0f, 40.0f});
    s.arrow->GetGameObject().SetActive(false);
    // A slight pop of the whole side panel, from nine tenths to full size. The arrow's player
    // below starts from zero instead, so the arrow grows out of nothing.
    s.panelEffect = ScalePlayer(root, *panel, p + "PanelEffect", {0.9f, 0.9f, 1.0f}, engine::Vector3::One(), 0.1f);
    s.arrowEffect = ScalePlayer(root, s.arrow->GetGameObject(), p + "ArrowEffect", engine::Vector3::Zero(),
                                engine::Vector3::One(), 0.1f);
  };
  side(row->_left, "CompareLeft", -329.0f);
  side(row->_right, "CompareRight", 329.0f);
}

// Builds the portrait used both inside other views and as the template of the deck's strip. The
// root carries the background and the button, and the layers above it are pictures that let
// touches through, so a tap on the art still lands on the root.
void BuildCharacterButtonView(engine::GameObject& root) {
  shared::UiRect(root, {kCharacterButtonSize, kCharacterButtonSize});
  auto* view = root.AddComponent<CharacterButtonView>();
  // Added directly and not through Picture, because this image is the button's target graphic and
  // has to stay touchable.
  auto* background = root.AddComponent<ui::Image>();
  view->_background = background;
  view->_backgroundGradient = root.AddComponent<framework::widgets::CustomRotatedGradient>();
  auto* button = root.AddComponent<framework::widgets::AnimatedButton>();
  button->SetTargetGraphic(background);
  view->_button = button;
  // The art is 170 wide in a 180 frame, leaving a border of 5 on each side for the stroke, which
  // is created next and so draws over the art.
  view->_characterImage = Picture(root, "CharacterButtonArt", {0.0f, 0.0f}, {170.0f, 170.0f});
  view->_strokeGradient = GradientPicture(root, "CharacterButtonStroke", {0.0f, 0.0f}, {180.0f, 180.0f});
  view->_upgradeGlow = &Picture(root, "CharacterButtonGlow", {0.0f, 0.0f}, {200.0f, 200.0f})->GetGameObject();
  view->_equippedMark = &Picture(root, "CharacterButtonEquipped", {60.0f, 60.0f}, {50.0f, 50.0f})->GetGameObject();
  engine::GameObject* tag = &Picture(root, "CharacterButtonNew", {-50.0f, 70.0f}, {80.0f, 40.0f})->GetGameObject();
  // The tag and its stroke start hidden together. The raw pointer is kept because both scale
  // players below are bound to this same object.
  view->_newTag = tag;
  view->_newTagStroke = &Picture(root, "CharacterButtonNewStroke", {0.0f, 0.0f}, {184.0f, 184.0f})->GetGameObject();
  tag->SetActive(false);
  view->_newTagStroke.Get()->SetActive(false);
  // The in and out players are mirror images on one tag, 0 to 1 and 1 to 0 in 0.2 seconds. They
  // write the same scale, so they should not run at the same time.
  view->_newTagIn =
      ScalePlayer(root, *tag, "CharacterButtonNewIn", engine::Vector3::Zero(), engine::Vector3::One(), 0.2f);
  view->_newTagOut =
      ScalePlayer(root, *tag, "CharacterButtonNewOut", engine::Vector3::One(), engine::Vector3::Zero(), 0.2f);
  view->_lockImage = &Picture(root, "CharacterButtonLock", {0.0f, 0.0f}, {80.0f, 80.0f})->GetGameObject();
  engine::GameObject* upgrade = shared::UiChild(root, "CharacterButtonUpgradeTag", {60.0f, -60.0f}, {50.0f, 50.0f});
  auto* upgradeTag = upgrade->AddComponent<economy::UpgradeTagView>();
  view->_upgradeTag = upgradeTag;
  // Both stroke looks are prepared here so that the view can swap gradients on the one stroke
  // picture. The upgrade pair uses the same greens as the card's upgrade-ready progress bar;
  // change the two together to keep them matching.
  view->_defaultStrokeGradient = shared::TwoColors({255, 255, 255, 255}, {200, 200, 200, 255});
  view->_upgradeStrokeGradient = shared::TwoColors({85, 254, 87, 255}, {18, 195, 18, 255});
  view->_greyscaleMaterial = engine::Material::Create(kGrayscaleMaterial);
}

// Makes a button and its caption and hands both back through the weak references, which do not own
// them. The caption sits 30 above the middle, filling 0 to 60, so a price line of the same height
// can be placed at -30 without overlapping it.
engine::GameObject* ActionButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                 engine::Weak<framework::widgets::AnimatedButton>& button,
                                 engine::Weak<ui::Text>& label) {
  framework::widgets::AnimatedButton* made = shared::UiButton(parent, name, position, kButtonSize);
  button = made;
  label = shared::UiLabel(made->GetGameObject(), name + "Label", {0.0f, 30.0f}, {340.0f, 60.0f});
  return &made->GetGameObject();
}

// The card is nested as root, scaling element, body, then content. Scaling and shrinking are tied
// to different levels, so their effects combine instead of overwriting one another. Sibling order
// matters throughout: what is created later draws on top and is touched first.
void BuildCharacterDeckCardView(engine::GameObject& root) {
  // The width comes from the carousel's own constant, so the card's footprint and the scroll's
  // idea of a card cannot drift apart. The visible body is a literal 860 and has to be adjusted by
  // hand.
  shared::UiRect(root, {CharacterDeckViewScroll::kCardWidth, kCharacterCardHeight});
  auto* card = root.AddComponent<CharacterDeckCardView>();
  engine::World& world = root.GetWorld();
  engine::GameObject* scale = shared::UiChild(root, "CharacterCardScale", {0.0f, 0.0f}, {860.0f, kCharacterCardHeight});
  card->_scalingElement = scale;
  engine::GameObject* body = shared::UiChild(*scale, "CharacterCardBody", {0.0f, 0.0f}, {860.0f, kCharacterCardHeight});
  // The tap area covers the whole card and is the body's first child. Buttons created after it lie
  // above and get their touches first, while touches on the art pass through to it.
  engine::GameObject* tap = shared::UiChild(*body, "CharacterCardTap", {0.0f, 0.0f}, {860.0f, kCharacterCardHeight});
  auto* trigger = tap->AddComponent<CharacterDeckEventTrigger>();
  trigger->SetTargetGraphic(tap->AddComponent<ui::Image>());
  // The trigger shrinks its parent, the body, so the whole card reacts to a press and not just the
  // tap area.
  trigger->_shrinkElement = body;
  card->_tapArea = trigger;
  card->_gradientImage = GradientPicture(*body, "CharacterCardGradient", {0.0f, 300.0f}, {860.0f, 800.0f});
  card->_characterImage = Picture(*body, "CharacterCardArt", {0.0f, 350.0f}, {700.0f, 700.0f});
  card->_nameText = shared::UiLabel(*body, "CharacterCardName", {-150.0f, 680.0f}, kLabelSize);
  card->_levelText = shared::UiLabel(*body, "CharacterCardLevel", {300.0f, 680.0f}, {200.0f, 70.0f});
  card->_playStyleText = shared::UiLabel(*body, "CharacterCardPlayStyle", {-150.0f, 610.0f}, kLabelSize);
  card->_descriptionText = shared::UiLabel(*body, "CharacterCardDescription", {0.0f, -80.0f}, {800.0f, 120.0f});
  card->_genderText = shared::UiLabel(*body, "CharacterCardGender", {-300.0f, 0.0f}, {180.0f, 50.0f});
  card->_ageText = shared::UiLabel(*body, "CharacterCardAge", {-100.0f, 0.0f}, {180.0f, 50.0f});
  card->_heightText = shared::UiLabel(*body, "CharacterCardHeight", {100.0f, 0.0f}, {180.0f, 50.0f});
  card->_handText = shared::UiLabel(*body, "CharacterCardHand", {300.0f, 0.0f}, {180.0f, 50.0f});
  // Built from the registered template, so the portrait's key must be known to the world before a
  // card is made. The instance is placed afterwards because the template does not know its
  // position.
  card->_characterButton = world.Instantiate<CharacterButtonView>(kCharacterButtonViewBuilder, body);
  ui::RectTransform::Of(card->_characterButton.Get()->GetGameObject())->SetAnchoredPosition({-330.0f, 500.0f});
  ui::Image* bar = Picture(*body, "CharacterCardProgressBar", {0.0f, 100.0f}, {600.0f, 40.0f});
  // A filled image shows progress by cropping, so the bar keeps its 600 width and its gradient is
  // not squeezed. The compare row's bars start at zero width instead.
  bar->SetType(ui::Image::Type::kFilled);
  bar->SetFillMethod(ui::Image::FillMethod::kHorizontal);
  card->_progressBar = bar;
  card->_progressBarGradient = bar->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  // Three looks for one bar: on the way, ready to upgrade, and last level. They are stored here
  // and swapped on the bar's gradient.
  card->_progressNormal = shared::TwoColors({90, 140, 255, 255}, {60, 100, 220, 255});
  card->_progressUpgradeReady = shared::TwoColors({85, 254, 87, 255}, {18, 195, 18, 255});
  card->_progressLastLevel = shared::TwoColors({255, 170, 60, 255}, {177, 87, 20, 255});
  card->_progressText = shared::UiLabel(*body, "CharacterCardProgress", {0.0f, 100.0f}, {300.0f, 50.0f});
  engine::GameObject* rows = shared::UiChild(*body, "CharacterCardAttributes", {0.0f, -360.0f}, {800.0f, 400.0f});
  // Rows run down from 160 in steps of 80: 160, 80, 0, -80, -160. Five rows fill the 400-high
  // group exactly; a sixth would be centred at -240, outside it. The order of `_attributeRows` is
  // the order from top to bottom.
  for (int i = 0; i < kCharacterCardRows; ++i) {
    auto* row = world.Instantiate<economy::UpgradeableAttributeView>(economy::kUpgradeableAttributeViewBuilder, rows);
    row->GetGameObject().SetName("CharacterCardAttribute" + std::to_string(i));
    ui::RectTransform::Of(row->GetGameObject())->SetAnchoredPosition({0.0f, 160.0f - 80.0f * static_cast<float>(i)});
    card->_attributeRows.emplace_back(row);
  }
  engine::GameObject* seeMax = shared::UiChild(*body, "CharacterCardSeeMax", {300.0f, -120.0f}, {200.0f, 80.0f});
  // A hold control needs a touchable graphic, so its image is added directly and not with Picture.
  auto* control = seeMax->AddComponent<HoldControl>();
  control->SetTargetGraphic(seeMax->AddComponent<ui::Image>());
  card->_seeMaxButton = control;
  card->_seeMaxLabel = shared::UiLabel(*seeMax, "CharacterCardSeeMaxLabel", {0.0f, 0.0f}, {180.0f, 60.0f});
  card->_maxLevelText = shared::UiLabel(*body, "CharacterCardMaxLevel", {-250.0f, -120.0f}, kLabelSize);
  // The action buttons are 140 high, so this one spans -850 to -710 and clears the row above it,
  // which spans -690 to -550, by 20.
  ActionButton(*body, "CharacterCardCompare", {220.0f, -780.0f}, card->_compareButton, card->_compareLabel);
  // The normal, disabled and last-level upgrade buttons lie at exactly the same place. They are
  // alternatives, so one should be active at a time; otherwise the one created last covers the
  // others.
  ActionButton(*body, "CharacterCardUpgrade", {-220.0f, -620.0f}, card->_upgradeButton, card->_upgradeLabel);
  // Must follow the ActionButton call, which sets `_upgradeButton`; the price hangs under that
  // button and so appears and vanishes with it.
  card->_upgradePriceText = shared::UiLabel(card->_upgradeButton.Get()->GetGameObject(), "CharacterCardPrice",
                                            {0.0f, -30.0f}, {300.0f, 60.0f});
  ActionButton(*body, "CharacterCardUpgradeDisabled", {-220.0f, -620.0f}, card->_upgradeButtonDisabled,
               card->_upgradeDisabledLabel);
  card->_upgradeDisabledPriceText = shared::UiLabel(card->_upgradeButtonDisabled.Get()->GetGameObject(),
                                                    "CharacterCardPriceDisabled", {0.0f, -30.0f}, {300.0f, 60.0f});
  ActionButton(*body, "CharacterCardUpgradeMax", {-220.0f, -620.0f}, card->_upgradeButtonLastLevel,
               card->_upgradeLastLevelLabel);
  // The right-hand slot holds three alternatives as well: equip, equip disabled and the selected
  // mark. They share one position and size and are meant to be shown one at a time.
  ActionButton(*body, "CharacterCardEquip", {220.0f, -620.0f}, card->_equipButton, card->_equipLabel);
  ActionButton(*body, "CharacterCardEquipDisabled", {220.0f, -620.0f}, card->_equipButtonDisabled,
               card->_equipDisabledLabel);
  // The selected mark is a picture, not a button, so it takes no touches itself; it only fills the
  // equip button's slot.
  ui::Image* selected = Picture(*body, "CharacterCardSelected", {220.0f, -620.0f}, kButtonSize);
  card->_selectedImage = selected;
  card->_selectedLabel =
      shared::UiLabel(selected->GetGameObject(), "CharacterCardSelectedLabel", {0.0f, 30.0f}, {340.0f, 60.0f});
  engine::GameObject* upgrade = shared::UiChild(*body, "CharacterCardUpgradeTag", {380.0f, 700.0f}, {60.0f, 60.0f});
  card->_upgradeTag = upgrade->AddComponent<economy::UpgradeTagView>();
  // The glow is larger than the 860-wide body and lies over the buttons already created, which
  // still work because a picture lets touches through.
  card->_upgradeGlow = &Picture(*body, "CharacterCardGlow", {0.0f, 0.0f}, {900.0f, 1700.0f})->GetGameObject();
  // The new tag and the equipped tag share the same spot. One shrinks away and the other grows in
  // over the same number of seconds, so the place can pass from one to the other.
  engine::GameObject* newTag = &Picture(*body, "CharacterCardNew", {-360.0f, 760.0f}, {140.0f, 60.0f})->GetGameObject();
  card->_newTag = newTag;
  card->_newTagExit = ScalePlayer(root, *newTag, "CharacterCardNewExit", engine::Vector3::One(),
                                  engine::Vector3::Zero(), kCharacterCardTagSeconds);
  engine::GameObject* equipped =
      &Picture(*body, "CharacterCardEquipped", {-360.0f, 760.0f}, {140.0f, 60.0f})->GetGameObject();
  card->_equippedTag = equipped;
  // Repeats the position the tag was built with, as its resting place. If the tag is moved above,
  // this value has to move with it.
  card->_equippedTagStart = {-360.0f, 760.0f};
  card->_equippedTagEnter = ScalePlayer(root, *equipped, "CharacterCardEquippedEnter", engine::Vector3::Zero(),
                                        engine::Vector3::One(), kCharacterCardTagSeconds);
  // The lock last, over the rest; it keeps its own look when the card greys.
  ui::Image* lock = Picture(*body, "CharacterCardLock", {0.0f, 350.0f}, {300.0f, 300.0f});
  card->_lockElement = &lock->GetGameObject();
  // The text is a child of the lock picture, so switching the lock element on or off takes the
  // text along.
  card->_lockTourText = shared::UiLabel(lock->GetGameObject(), "CharacterCardLockTour", {0.0f, -100.0f}, kLabelSize);
  card->_grayscaleMaterial = engine::Material::Create(kGrayscaleMaterial);
}

// A full-screen root with a smaller panel: two portrait columns at the top, the attribute rows
// below them and the hold control at the bottom. Portraits and rows come from their own templates,
// which must be registered first.
void BuildCharacterCompareView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<CharacterCompareView>();
  engine::World& world = root.GetWorld();
  engine::GameObject* panel = shared::UiChild(root, "CharacterComparePanel", {0.0f, 0.0f}, {1050.0f, 2000.0f});
  // The panel's image remains touchable, so touches on its empty parts stop here and do not reach
  // what lies behind.
  panel->AddComponent<ui::Image>();
  // Each column is 480 wide around x, so at 260 it runs from 20 to 500. That leaves 40 between the
  // columns and stays inside the panel's half width of 525.
  const auto side = [&](CharacterCompareView::Side& s, const char* prefix, float x) {
    const std::string p = prefix;
    auto* button = world.Instantiate<CharacterButtonView>(kCharacterButtonViewBuilder, panel);
    button->GetGameObject().SetName(p + "Portrait");
    ui::RectTransform::Of(button->GetGameObject())->SetAnchoredPosition({x, 800.0f});
    s.button = button;
    s.name = shared::UiLabel(*panel, p + "Name", {x, 650.0f}, {480.0f, 70.0f});
    s.description = shared::UiLabel(*panel, p + "Description", {x, 580.0f}, {480.0f, 60.0f});
  };
  side(view->_player, "ComparePlayer", -260.0f);
  side(view->_opponent, "CompareOpponent", 260.0f);
  // Rows are 120 high and step down by 150, starting at 350. A seventh would end at -610, still
  // above the hold control, whose top is at -700; an eighth, centred on -700, would run into it.
  for (int i = 0; i < kCharacterCompareRows; ++i) {
    auto* row = world.Instantiate<AttributeCompareView>(kAttributeCompareViewBuilder, panel);
    row->GetGameObject().SetName("CompareRow" + std::to_string(i));
    ui::RectTransform::Of(row->GetGameObject())->SetAnchoredPosition({0.0f, 350.0f - 150.0f * static_cast<float>(i)});
    view->_attributes.emplace_back(row);
  }
  // The same gold as the compare row's maximum text, so names and values agree while maximums are
  // shown.
  view->_maxNameColor = engine::Color32{255, 200, 60, 255}.ToColor();
  engine::GameObject* seeMax = shared::UiChild(*panel, "CompareSeeMax", {0.0f, -750.0f}, {300.0f, 100.0f});
  auto* control = seeMax->AddComponent<HoldControl>();
  control->SetTargetGraphic(seeMax->AddComponent<ui::Image>());
  view->_seeMaxControl = control;
  view->_closeButton = shared::UiButton(*panel, "CompareClose", {470.0f, 950.0f}, {110.0f, 110.0f});
  view->_enterEffect = shared::AddPopupEnterTransition(root, *panel, "CharacterCompareEnter");
}

// Builds two scrollers that work side by side: the carousel of cards inside the holder and the
// strip of small portraits. Neither is filled here; each gets a template key from which its items
// are made.
void BuildCharacterDeckView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<CharacterDeckView>();
  // Hangs an object from the middle of its parent's top edge, so y counts down from the top: -200
  // puts its upper edge 200 below it, whatever the parent's height. The position is set last
  // because it is measured from the anchors and pivot.
  const auto topAnchored = [](engine::GameObject& object, float y) {
    ui::RectTransform* rect = ui::RectTransform::Of(object);
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, y});
    return rect;
  };
  engine::GameObject* holder = shared::UiChild(root, "CharacterDeckCardHolder", {0.0f, 0.0f}, {1125.0f, 1800.0f});
  view->_cardHolder = topAnchored(*holder, -200.0f);
  engine::GameObject* carousel = shared::UiChild(*holder, "CharacterDeckCarousel", {0.0f, 0.0f}, {1125.0f, 1800.0f});
  // Drags anywhere on the carousel move it.
  carousel->AddComponent<ui::Image>();
  // The content starts without size, since its extent depends on cards that do not exist yet.
  engine::GameObject* content = shared::UiChild(*carousel, "CharacterDeckCarouselContent", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* scrollRect = carousel->AddComponent<ui::ScrollRect>();
  scrollRect->SetContent(ui::RectTransform::Of(*content));
  scrollRect->SetVertical(false);
  // The scroll rect neither clamps nor springs back, which leaves the resting position to the
  // list's snapping.
  scrollRect->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
  auto* list = carousel->AddComponent<ui::RecyclingList>();
  list->SetDirection(ui::RecyclingList::Direction::kHorizontal);
  list->SetSnapOffsets(0.5f, 0.5f, 0.5f);
  auto* scroll = carousel->AddComponent<CharacterDeckViewScroll>();
  // The carousel object is its own viewport: scroll rect, list and scroll all sit on it, and the
  // content moves beneath it.
  scroll->_viewport = ui::RectTransform::Of(*carousel);
  scroll->_list = list;
  scroll->_cardTemplate = kCharacterDeckCardViewBuilder;
  view->_scroll = scroll;

  engine::GameObject* strip = shared::UiChild(root, "CharacterDeckStrip", {0.0f, 0.0f}, {1125.0f, 220.0f});
  strip->AddComponent<ui::Image>();
  view->_iconStripRect = topAnchored(*strip, kCharacterStripY);
  engine::GameObject* icons = shared::UiChild(*strip, "CharacterDeckStripContent", {0.0f, 0.0f}, {2000.0f, 220.0f});
  ui::RectTransform* iconsRect = ui::RectTransform::Of(*icons);
  // Anchor and pivot are at the left middle, so the content grows to the right as portraits are
  // added and its start stays in place.
  iconsRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  iconsRect->SetPivot({0.0f, 0.5f});
  auto* layout = icons->AddComponent<ui::HorizontalLayoutGroup>();
  // The layout may place the portraits but not resize them, so they keep the size their template
  // gives them.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildAlignment(ui::TextAnchor::kMiddleLeft);
  // Half the strip on both sides, so the first and the last portrait can stand in the middle.
  const float inset = 1125.0f * 0.5f - kCharacterButtonSize * 0.5f;
  // The inset is 562.5 - 90 = 472.5. With a single portrait the content is 472.5 + 180 + 472.5 =
  // 1125, exactly the strip's width, and the portrait stands at its middle. The 1125 repeats the
  // strip's width and must change with it.
  layout->SetPadding({inset, inset, 0.0f, 0.0f});
  // Replaces the starting width of 2000 with the padding plus the portraits, so the scroll range
  // follows the number of characters.
  icons->AddComponent<ui::ContentSizeFitter>()->SetHorizontalFit(ui::ContentSizeFitter::FitMode::kPreferredSize);
  auto* stripScroll = strip->AddComponent<ui::ScrollRect>();
  stripScroll->SetContent(iconsRect);
  stripScroll->SetVertical(false);
  view->_iconStrip = stripScroll;
  view->_buttonTemplate = kCharacterButtonViewBuilder;

  framework::widgets::AnimatedButton* close =
      shared::UiButton(root, "CharacterDeckClose", {480.0f, 1100.0f}, {110.0f, 110.0f});
  view->_closeButton = close;
  // The image is held apart from the button so that the view can change the look without going
  // through the control.
  view->_closeButtonImage = close->GetGameObject().GetComponent<ui::Image>();
  // The transition is given the card holder, so the strip and the close button, which hang from
  // the root, are not part of it.
  view->_enterEffect = shared::AddPopupEnterTransition(root, *holder, "CharacterDeckEnter");
}

// Fills one player's half; the two calls differ in name prefix and in the sign of x. The
// backgrounds of character and string are created before what stands on them, because later
// siblings draw on top.
void BuildComparePlayerSide(ComparePlayerView::Side& side, engine::GameObject& root, const std::string& name, float x) {
  side.winner = &shared::UiLabel(root, name + "Winner", {x, 1100.0f}, kLabelSize)->GetGameObject();
  // Hidden at first, so neither side is marked as winner before a result is known.
  side.winner.Get()->SetActive(false);
  side.avatar = Picture(root, name + "Avatar", {x, 800.0f}, {240.0f, 240.0f});
  side.characterGradient = GradientPicture(root, name + "CharacterBackground", {x, 400.0f}, {300.0f, 500.0f});
  side.character = Picture(root, name + "Character", {x, 400.0f}, {300.0f, 500.0f});
  side.name = shared::UiLabel(root, name + "Name", {x, 1000.0f}, kLabelSize);
  // The trophies get a group of their own, so the number and whatever else is added there can be
  // hidden as one.
  engine::GameObject* trophies = shared::UiChild(root, name + "TrophiesGroup", {x, 100.0f}, kLabelSize);
  side.trophiesGroup = trophies;
  side.trophies = shared::UiLabel(*trophies, name + "Trophies", {0.0f, 0.0f}, kLabelSize);
  side.stringGradient = GradientPicture(root, name + "StringColors", {x, 0.0f}, {400.0f, 80.0f});
  side.stringName = shared::UiLabel(root, name + "StringName", {x, 0.0f}, kLabelSize);
  side.stringIcon = Picture(root, name + "StringIcon", {x, -100.0f}, {100.0f, 100.0f});
}

void BuildComparePlayerView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<ComparePlayerView>();
  // Created before the result and score texts so that it stays behind them.
  view->_scoreBackground = Picture(root, "CompareScoreBackground", {0.0f, 1200.0f}, {400.0f, 120.0f});
  view->_resultText = shared::UiLabel(root, "CompareResult", {0.0f, 1260.0f}, kLabelSize);
  view->_scoreText = shared::UiLabel(root, "CompareScore", {0.0f, 1190.0f}, kLabelSize);
  BuildComparePlayerSide(view->_player, root, "ComparePlayer", -280.0f);
  BuildComparePlayerSide(view->_opponent, root, "CompareOpponent", 280.0f);
  engine::GameObject* panel = shared::UiChild(root, "CompareStats", {0.0f, -500.0f}, {1000.0f, 900.0f});
  // The stats panel is a component of its own. Its fields are wired here because this builder
  // creates the objects they point to, and the finished component is then handed to the view.
  auto* stats = panel->AddComponent<framework::widgets::PanelCompareStatsView>();
  engine::GameObject* power = shared::UiChild(*panel, "CompareDeckPower", {0.0f, 400.0f}, {1000.0f, 100.0f});
  stats->_pnDeckPower = power;
  stats->_imgPlayerPower = Picture(*power, "ComparePlayerPower", {-300.0f, 0.0f}, {200.0f, 80.0f});
  stats->_imgOpponentPower = Picture(*power, "CompareOpponentPower", {300.0f, 0.0f}, {200.0f, 80.0f});
  stats->_lblPlayerPower = shared::UiLabel(*power, "ComparePlayerPowerValue", {-300.0f, 0.0f}, {200.0f, 80.0f});
  stats->_lblOpponentPower = shared::UiLabel(*power, "CompareOpponentPowerValue", {300.0f, 0.0f}, {200.0f, 80.0f});
  // Rows step down by 130 and are 120 high, leaving 10 between them. From 250, the fifth is
  // centred at -270 and ends at -330; a sixth would reach -460 and pass the panel's lower edge at
  // -450.
  for (int i = 0; i < kComparePlayerRows; ++i) {
    auto* row = root.GetWorld().Instantiate<AttributeCompareView>(kAttributeCompareViewBuilder, panel);
    row->GetGameObject().SetName("CompareStatsRow" + std::to_string(i));
    ui::RectTransform::Of(row->GetGameObject())->SetAnchoredPosition({0.0f, 250.0f - 130.0f * static_cast<float>(i)});
    stats->_compareView.emplace_back(row);
  }
  view->_stats = stats;
  view->_tournamentCap = &Picture(root, "CompareTournamentCap", {0.0f, 1350.0f}, {240.0f, 240.0f})->GetGameObject();
  view->_closeButton = shared::UiButton(root, "CompareClose", {450.0f, 1150.0f}, {120.0f, 120.0f});
  view->_enterAnimation = shared::AddPopupEnterTransition(root, *panel, "ComparePlayerEnter");
}

}  // namespace

// Must run before any of these views is instantiated. The deck card and both comparison views look
// up other keys while they are being built, so the portrait and compare row have to be registered
// too, as does the economy attribute row, which is not registered here.
void RegisterCharacterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kAttributeCompareViewBuilder, BuildAttributeCompareView);
  world.RegisterTemplate(kCharacterButtonViewBuilder, BuildCharacterButtonView);
  world.RegisterTemplate(kCharacterDeckCardViewBuilder, BuildCharacterDeckCardView);
  world.RegisterTemplate(kCharacterCompareViewBuilder, BuildCharacterCompareView);
  world.RegisterTemplate(kCharacterDeckViewBuilder, BuildCharacterDeckView);
  world.RegisterTemplate(kComparePlayerViewBuilder, BuildComparePlayerView);
}

}  // namespace team
