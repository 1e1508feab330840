/*
 * Builds the object trees of the economy screens in code and registers each builder under a
 * template key. A builder gets a bare root object, adds the view component, creates child parts
 * through the small Part helpers and stores pointers to them in the view's fields. Nested views
 * are either instantiated at once or kept as a template key for the view to use later, so a nested
 * template must be registered by the time the outer one is built. Parts are drawn in the order
 * they are added, which also decides which button gets a tap. Timelines and listeners reach their
 * views through weak references, and the reveals and the bag share the events that BagEvents keeps
 * for the world.
 */
#include "ui/screens/economy/view_templates.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/scriptable_event.h"
#include "ui/framework/smart_text.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/bag_open_view.h"
#include "ui/screens/economy/bag_presenter.h"
#include "ui/screens/economy/card_animation_tweener.h"
#include "ui/screens/economy/card_spawner.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/new_card_timeline_player.h"
#include "ui/screens/economy/new_character_timeline_player.h"
#include "ui/screens/economy/prize_reroll.h"
#include "ui/screens/economy/prize_summary.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {

namespace {

using gameplay_data::ItemRarity;

// Why these sizes: a card is laid out at 300 x 420 on the reference screen.
constexpr engine::Vector2 kCardSize{300.0f, 420.0f};
// Leaves 10 units free on each side of a 300 wide card.
constexpr engine::Vector2 kLabelSize{280.0f, 50.0f};
// Read as an offset from the card's centre, a tag at (-100, 190) covers x from -145 to -55 and y
// from 170 to 210, so it ends level with the card's top edge at 420 / 2 = 210.
constexpr engine::Vector2 kTagSize{90.0f, 40.0f};

// The root of a template is sized like a part.
void SizeRoot(engine::GameObject& root, engine::Vector2 size) {
  // The root may already carry a RectTransform, for example when it was made as a UI object, so
  // one is added only when none is found.
  ui::RectTransform* rect = ui::RectTransform::Of(root);
  if (!rect) rect = root.AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
}

// Creates a child of `parent` and returns it without handing over ownership; the world keeps it.
// Later siblings are drawn over earlier ones, so the order of calls in a builder is part of its
// layout. The size is a size delta, which equals the real size only while the anchors meet in one
// point.
engine::GameObject* Part(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size) {
  engine::GameObject* object = ui::CreateUiObject(parent.GetWorld(), name, &parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

ui::Image* PartImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                     engine::Vector2 size) {
  auto* image = Part(parent, name, position, size)->AddComponent<ui::Image>();
  // Images are decoration. If they took touches, those laid over a card's button would swallow its
  // taps.
  image->SetRaycastTarget(false);
  return image;
}

ui::Text* PartText(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size = kLabelSize) {
  // A language-aware label, as every template's.
  auto* text = Part(parent, name, position, size)->AddComponent<framework::SmartText>();
  // The card's button under a label takes its touches.
  text->SetRaycastTarget(false);
  return text;
}

// A button filling `parent`, drawn under the parts added after it.
ui::Button* PartButton(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  engine::GameObject* object = Part(parent, name, {0.0f, 0.0f}, size);
  // Touch handling is left on here, unlike in PartImage: this image is what receives the tap for
  // the button, and also the graphic the button tints for its states.
  auto* image = object->AddComponent<ui::Image>();
  auto* button = object->AddComponent<ui::Button>();
  button->SetTargetGraphic(image);
  return button;
}

// The loader sits 40 above the centre, where the item card has its picture. The fill is a child of
// the loader, so switching the loader's object shows or hides both. It starts switched off.
framework::widgets::CircularLoaderView* PartLoader(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* object = Part(parent, name, {0.0f, 40.0f}, {80.0f, 80.0f});
  auto* loader = object->AddComponent<framework::widgets::CircularLoaderView>();
  loader->_loadingFill = PartImage(*object, name + "Fill", {0.0f, 0.0f}, {80.0f, 80.0f});
  object->SetActive(false);
  return loader;
}

// The part has no size because it only carries the player component and draws nothing itself.
framework::effects::FxActionPlayer* PartPlayer(engine::GameObject& parent, const std::string& name) {
  return Part(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f})->AddComponent<framework::effects::FxActionPlayer>();
}

// Collects the look of one rarity: the card sprite at full card size and three shades of the
// rarity's colour, the plain one for the texts, the strong one for the bottom text and the border
// one for the attributes.
ItemCardRarityInfo RarityInfo(ItemRarity rarity, const char* sprite) {
  ItemCardRarityInfo info;
  info._sprite = engine::Sprite::Named(sprite, kCardSize.x, kCardSize.y);
  info._textColor = shared::UIExtensions::GetUIColor(rarity);
  info._bottomTextColor = shared::UIExtensions::GetUIStrongColor(rarity);
  info._attributesColor = shared::UIExtensions::GetUIBorderColor(rarity);
  return info;
}

void BuildItemCardAttributeView(engine::GameObject& root) {
  SizeRoot(root, {80.0f, 80.0f});
  auto* chip = root.AddComponent<ItemCardAttributeView>();
  chip->_attributeIcon = PartImage(root, "ItemCardAttributeIcon", {0.0f, 10.0f}, {60.0f, 60.0f});
  // The value text hangs under its own holder, so switching the holder off removes the value and
  // leaves the icon in place.
  engine::GameObject* holder = Part(root, "ItemCardAttributeValueHolder", {0.0f, -30.0f}, {80.0f, 30.0f});
  chip->_attributeValueHolder = holder;
  chip->_attributeValue = PartText(*holder, "ItemCardAttributeValue", {0.0f, 0.0f}, {80.0f, 30.0f});
}

// The card's parts under `root` (the card's own object, or a body under it).
void BuildItemCardParts(ItemCardView* card, engine::GameObject& root) {
  // The button goes in first and so lies under everything else. The images and labels added over
  // it take no touches, which keeps the whole card tappable.
  card->_button = PartButton(root, "ItemCardButton", kCardSize);
  card->_cardBackgroundImage = PartImage(root, "ItemCardBackground", {0.0f, 0.0f}, kCardSize);
  card->_cardHighlightImage = PartImage(root, "ItemCardHighlight", {0.0f, 0.0f}, kCardSize);
  card->_cardHighlightImage->GetGameObject().SetActive(false);
  card->_cardImage = PartImage(root, "ItemCardImage", {0.0f, 40.0f}, {240.0f, 240.0f});
  card->_loaderView = PartLoader(root, "ItemCardLoader");
  card->_nameLabel = PartText(root, "ItemCardName", {0.0f, 180.0f});
  // The bottom label and the progress group below share the same spot (y = -185), so they are
  // alternatives: with both active they would overlap.
  card->_bottomLabel = PartText(root, "ItemCardBottom", {0.0f, -185.0f});

  engine::GameObject* progress = Part(root, "ItemCardProgress", {0.0f, -185.0f}, {280.0f, 40.0f});
  card->_cardProgress = progress;
  card->_levelLabel = PartText(*progress, "ItemCardLevel", {-120.0f, 0.0f}, {40.0f, 40.0f});
  // The three backgrounds and the fill use one rectangle, centred at x = 20 and 220 wide, so from
  // -90 to 130. The level label covers -140 to -100, which leaves a gap of 10. All three are
  // active when the card is built.
  card->_normalProgressBarBackground = Part(*progress, "ItemCardNormalBar", {20.0f, 0.0f}, {220.0f, 30.0f});
  card->_upgradeProgressBarBackground = Part(*progress, "ItemCardUpgradeBar", {20.0f, 0.0f}, {220.0f, 30.0f});
  card->_maxProgressBarBackground = Part(*progress, "ItemCardMaxBar", {20.0f, 0.0f}, {220.0f, 30.0f});
  ui::Image* bar = PartImage(*progress, "ItemCardProgressFill", {20.0f, 0.0f}, {220.0f, 30.0f});
  // A filled image shows progress through its fill amount and keeps its rectangle, so the
  // rectangle stored in _progressBarRect keeps the full bar width as a measure.
  bar->SetType(ui::Image::Type::kFilled);
  bar->SetFillMethod(ui::Image::FillMethod::kHorizontal);
  card->_progressBarImage = bar;
  card->_progressBarRect = ui::RectTransform::Of(bar->GetGameObject());
  // The link hangs under the progress group beside the fill, not inside it, so its position is
  // measured in the group's space. The group is reached as the parent of the bar.
  card->_progressBarLink = ui::RectTransform::Of(
      *Part(*bar->GetGameObject().Parent(), "ItemCardProgressLink", {0.0f, 0.0f}, {10.0f, 30.0f}));
  card->_progressLabel = PartText(*progress, "ItemCardProgressLabel", {20.0f, 0.0f}, {220.0f, 30.0f});

  // Added before the chips' holder so that it is drawn behind them. Both use the same rectangle.
  card->_attributesBackgroundImage = PartImage(root, "ItemCardAttributesBackground", {0.0f, -120.0f}, {280.0f, 90.0f});
  engine::GameObject* chips = Part(root, "ItemCardAttributes", {0.0f, -120.0f}, {280.0f, 90.0f});
  auto* row = chips->AddComponent<ui::HorizontalLayoutGroup>();
  // With child control off, the group places the chips but leaves each at its own 80 x 80 size.
  // Three chips take 240 of the 280 units before any spacing.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  card->_attributesHolder = chips;
  // Only the key is stored. The card starts without chips, and the template has to be registered
  // before the view creates one.
  card->_attributeTemplate = kItemCardAttributeViewBuilder;

  // The new tag and the equipped tag share the left corner, so showing both would stack them. The
  // free gift tag has the right corner to itself and starts hidden.
  card->_newTag = PartImage(root, "ItemCardNewTag", {-100.0f, 190.0f}, kTagSize);
  card->_equippedTag = PartImage(root, "ItemCardEquippedTag", {-100.0f, 190.0f}, kTagSize);
  card->_freeGiftTag = PartImage(root, "ItemCardFreeGiftTag", {100.0f, 190.0f}, kTagSize);
  card->_freeGiftTag->GetGameObject().SetActive(false);
  engine::GameObject* tag_object = Part(root, "ItemCardUpgradeTag", {110.0f, -150.0f}, {60.0f, 60.0f});
  auto* tag = tag_object->AddComponent<UpgradeTagView>();
  tag->_upgradeArrowPlayer = PartPlayer(*tag_object, "ItemCardUpgradeArrows");
  tag->_upgradeArrowIntroPlayer = PartPlayer(*tag_object, "ItemCardUpgradeIntro");
  card->_upgradeTag = tag;
  card->_upgradeBg = Part(root, "ItemCardUpgradeGlow", {0.0f, 0.0f}, kCardSize);
  // Comes after the picture, texts and tags and is therefore drawn over them. Its label is a
  // child, so one switch shows or hides the overlay and the tour text together.
  engine::GameObject* locked = Part(root, "ItemCardLocked", {0.0f, 0.0f}, kCardSize);
  card->_lockedOverlay = locked;
  card->_lockedTourLabel = PartText(*locked, "ItemCardLockedTour", {0.0f, 0.0f});

  // Hangs over the card's corner on purpose of its numbers: x runs from 105 to 155 against a card
  // edge at 150, y from 175 to 225 against 210.
  engine::GameObject* badge_object = Part(root, "ItemCardBadge", {130.0f, 200.0f}, {50.0f, 50.0f});
  auto* badge = badge_object->AddComponent<LineupViewCardBadge>();
  badge->imageBadge = PartImage(*badge_object, "ItemCardBadgeImage", {0.0f, 0.0f}, {50.0f, 50.0f});
  // The text is attached to the image's parent, the badge object, so it is a sibling of the image.
  // Switching the image off does not take the text with it; switching the badge object off hides
  // both.
  badge->textBadge =
      PartText(*badge->imageBadge->GetGameObject().Parent(), "ItemCardBadgeText", {0.0f, 0.0f}, {50.0f, 50.0f});
  badge->imageBadgeRed = engine::Sprite::Named("badge_red", 50.0f, 50.0f);
  badge->imageBadgeGreen = engine::Sprite::Named("badge_green", 50.0f, 50.0f);
  card->_badge = badge;

  // One entry for each rarity the card can draw. A new rarity needs a field in the view, a sprite
  // and colours in UIExtensions.
  card->_commonRarityInfo = RarityInfo(ItemRarity::COMMON, "card_common");
  card->_rareRarityInfo = RarityInfo(ItemRarity::RARE, "card_rare");
  card->_epicRarityInfo = RarityInfo(ItemRarity::EPIC, "card_epic");
  card->_uniqueRarityInfo = RarityInfo(ItemRarity::UNIQUE, "card_unique");
  card->_cardLevelUpgradePlayer = PartPlayer(root, "ItemCardReadyEffect");
}

void BuildItemCardView(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  // View and parts share the root here. The reroll card calls the same function with a separate
  // body object instead, so BuildItemCardParts must not assume that `root` carries the view.
  BuildItemCardParts(root.AddComponent<ItemCardView>(), root);
}

void BuildTooltipAttributeView(engine::GameObject& root) {
  SizeRoot(root, {360.0f, 220.0f});
  auto* tooltip = root.AddComponent<framework::widgets::TooltipAttributeView>();
  engine::GameObject* bubble = Part(root, "AttributeTooltipBubble", {0.0f, 0.0f}, {360.0f, 200.0f});
  // Touch handling keeps its default here, because the image is added directly and not through
  // PartImage.
  bubble->AddComponent<ui::Image>();
  tooltip->_tooltip = bubble;
  tooltip->_tooltipBody = ui::RectTransform::Of(*bubble);
  // The pointer is a child of the root, not of the bubble, so the tooltip can move the two in
  // opposite directions for its side anchors. By default it sits right below: the bubble ends at y
  // = -100 and the pointer covers -100 to -120.
  tooltip->_tooltipTriangle =
      ui::RectTransform::Of(*Part(root, "AttributeTooltipPointer", {0.0f, -110.0f}, {30.0f, 20.0f}));
  // The same object as the triangle, seen as a game object, so deactivating one deactivates the
  // other.
  tooltip->_bottomArrow = &tooltip->_tooltipTriangle->GetGameObject();
  tooltip->_attributeIcon = PartImage(*bubble, "AttributeTooltipIcon", {-140.0f, 60.0f}, {60.0f, 60.0f});
  tooltip->_attributeName = PartText(*bubble, "AttributeTooltipName", {40.0f, 60.0f}, {260.0f, 50.0f});
  tooltip->_tooltipText = PartText(*bubble, "AttributeTooltipText", {0.0f, -30.0f}, {340.0f, 120.0f});
}

void BuildUpgradeableAttributeView(engine::GameObject& root) {
  SizeRoot(root, {700.0f, 90.0f});
  auto* row = root.AddComponent<UpgradeableAttributeView>();
  row->_attributeIcon = PartImage(root, "AttributeIcon", {-300.0f, 0.0f}, {70.0f, 70.0f});
  row->_attributeName = PartText(root, "AttributeName", {-120.0f, 25.0f}, {280.0f, 40.0f});
  row->_attributeValueText = PartText(root, "AttributeValue", {250.0f, 25.0f}, {140.0f, 40.0f});
  row->_attributeImprovementText = PartText(root, "AttributeImprovement", {250.0f, -25.0f}, {140.0f, 40.0f});
  // The base bar has no image. It supplies the full width that the view multiplies by a normalized
  // value, and it is the parent of both coloured bars.
  engine::GameObject* base = Part(root, "AttributeBaseBar", {0.0f, -25.0f}, {kAttributeBarWidth, 20.0f});
  row->_attributeBaseBar = ui::RectTransform::Of(*base);
  // The two bars grow rightwards from the base bar's left edge.
  for (auto [field, name] : {std::pair{&row->_attributeImprovementBar, "AttributeImprovementBar"},
                             std::pair{&row->_attributeProgressBar, "AttributeProgressBar"}}) {
    // Both bars start with no width until the view is set up. The improvement bar is first in the
    // list so that the progress bar covers it: with values 0.4 and 0.6 only the stretch between
    // them remains visible.
    ui::Image* bar = PartImage(*base, name, {0.0f, 0.0f}, {0.0f, 20.0f});
    ui::RectTransform* rect = ui::RectTransform::Of(bar->GetGameObject());
    // Anchors and pivot both lie at the middle of the left edge, so a wider size extends to the
    // right only; with a centred pivot the bar would grow both ways. The position is set last
    // because it is measured from these anchors.
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    *field = bar;
  }
  row->_attributeImprovementIcon = PartImage(root, "AttributeArrow", {320.0f, -25.0f}, {30.0f, 30.0f});
  row->_attributeIncreasingColor = {0.30f, 0.85f, 0.25f, 1.0f};
  row->_attributeDecreasingColor = {0.90f, 0.25f, 0.20f, 1.0f};
  row->_attributeMaxColor = {1.0f, 0.75f, 0.10f, 1.0f};
  // Both fields get the same template: the tooltip's anchor, not a different tree, makes the
  // difference between the plain and the side tooltip.
  row->_tooltipTemplate = kTooltipAttributeViewBuilder;
  row->_tooltipSideTemplate = kTooltipAttributeViewBuilder;
  // The button sits on the root itself, with an image that catches the touches. All children of
  // the row ignore touches, so a tap anywhere on its 700 x 90 area opens the tooltip.
  auto* button = root.AddComponent<ui::Button>();
  button->SetTargetGraphic(root.AddComponent<ui::Image>());
  // The listener holds the row weakly, so a click that arrives after the row is destroyed does
  // nothing.
  button->AddListener([weak = engine::Weak<UpgradeableAttributeView>(row)] {
    if (auto* view = weak.Get()) view->TooltipShow();
  });
}

void BuildConsumableCardView(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  auto* card = root.AddComponent<ConsumableCardView>();
  card->_button = PartButton(root, "StringCardButton", kCardSize);
  card->_cardBackground = PartImage(root, "StringCardBackground", {0.0f, 0.0f}, kCardSize);
  card->_cardHighlightImage = PartImage(root, "StringCardHighlight", {0.0f, 0.0f}, kCardSize);
  card->_cardHighlightImage->GetGameObject().SetActive(false);
  card->_cardBlueBackground = engine::Sprite::Named("string_card_blue", kCardSize.x, kCardSize.y);
  card->_cardGreenBackground = engine::Sprite::Named("string_card_green", kCardSize.x, kCardSize.y);
  // The racket, the perspective string and the regular string overlap around the same centre, each
  // in its own field so that the view can switch them separately.
  card->_racketImage = PartImage(root, "StringCardRacket", {0.0f, 30.0f}, {220.0f, 260.0f});
  card->_stringPerspectiveImage = PartImage(root, "StringCardPerspectiveIcon", {0.0f, 30.0f}, {220.0f, 260.0f});
  card->_stringRegularImage = PartImage(root, "StringCardIcon", {0.0f, 30.0f}, {200.0f, 200.0f});
  card->_loaderView = PartLoader(root, "StringCardLoader");
  card->_defaultBorder = Part(root, "StringCardBorder", {0.0f, 0.0f}, kCardSize);
  card->_borderWithBottom = Part(root, "StringCardBorderWithBottom", {0.0f, 0.0f}, kCardSize);
  card->_topLabel = PartText(root, "StringCardTop", {0.0f, 180.0f});
  // The gradient component goes on the label's own object, since it colours the graphic it shares
  // an object with.
  card->_topTextGradient = card->_topLabel->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  card->_bottomLabel = PartText(root, "StringCardBottom", {0.0f, -185.0f});

  // The count exists twice, once near the top and once near the bottom. In each group the number's
  // holder and the infinity sign lie on the same centre, so only one of the two is meant to be
  // active at a time, and the group object switches both.
  engine::GameObject* top = Part(root, "StringCardTopCountGroup", {0.0f, 130.0f}, {200.0f, 40.0f});
  card->_quantityTopGeralHolder = top;
  card->_quantityTopHolder = Part(*top, "StringCardTopCountHolder", {0.0f, 0.0f}, {200.0f, 40.0f});
  // Reading the holder back through its weak field is fine at this point: it was created one line
  // earlier and its parent keeps it alive.
  card->_quantityTopLabel = PartText(*card->_quantityTopHolder.Get(), "StringCardTopCount", {0.0f, 0.0f});
  card->_infinityTopHolder = Part(*top, "StringCardTopInfinity", {0.0f, 0.0f}, {60.0f, 40.0f});
  engine::GameObject* bottom = Part(root, "StringCardBottomCountGroup", {0.0f, -140.0f}, {200.0f, 40.0f});
  card->_quantityBottomGeralHolder = bottom;
  card->_quantityBottomHolder = Part(*bottom, "StringCardBottomCountHolder", {0.0f, 0.0f}, {200.0f, 40.0f});
  card->_quantityBottomLabel = PartText(*card->_quantityBottomHolder.Get(), "StringCardBottomCount", {0.0f, 0.0f});
  card->_infinityBottomHolder = Part(*bottom, "StringCardBottomInfinity", {0.0f, 0.0f}, {60.0f, 40.0f});

  // Three tags on one spot in the left corner. They start active, and the last one added lies on
  // top.
  card->_equippedTag = PartImage(root, "StringCardEquippedTag", {-100.0f, 190.0f}, kTagSize);
  card->_equippedZeroTag = PartImage(root, "StringCardEquippedZeroTag", {-100.0f, 190.0f}, kTagSize);
  card->_recommendedTag = PartImage(root, "StringCardRecommendedTag", {-100.0f, 190.0f}, kTagSize);
  // White leaves the tag's sprite as drawn, since an image's colour is multiplied into it; the
  // other colour tints the same tag red.
  card->_equippedDefaultColor = engine::Color::White();
  card->_equippedZeroColor = {0.90f, 0.25f, 0.20f, 1.0f};
  card->_transitionEnter = PartPlayer(root, "StringCardEnter");
}

void BuildConsumableAttributeView(engine::GameObject& root) {
  SizeRoot(root, {300.0f, 120.0f});
  auto* chip = root.AddComponent<ConsumableAttributeView>();
  chip->_attributeButton = PartButton(root, "StringAttributeButton", {300.0f, 120.0f});
  // The border is 300 x 120 and the layers over it are 290 x 110, so a rim of 5 units stays
  // visible all round. Adding the border after the background would cover it.
  chip->CardBorderRotatedGradient = PartImage(root, "StringAttributeBorder", {0.0f, 0.0f}, {300.0f, 120.0f})
                                        ->GetGameObject()
                                        .AddComponent<framework::widgets::CustomRotatedGradient>();
  chip->CardBackgroundRotatedGradient = PartImage(root, "StringAttributeBackground", {0.0f, 0.0f}, {290.0f, 110.0f})
                                            ->GetGameObject()
                                            .AddComponent<framework::widgets::CustomRotatedGradient>();
  chip->CardSpeedlineRotatedGradient = PartImage(root, "StringAttributeSpeedline", {0.0f, 0.0f}, {290.0f, 110.0f})
                                           ->GetGameObject()
                                           .AddComponent<framework::widgets::CustomRotatedGradient>();
  chip->_attributeIcon = PartImage(root, "StringAttributeIcon", {-110.0f, 0.0f}, {70.0f, 70.0f});
  chip->_attributeName = PartText(root, "StringAttributeName", {40.0f, 20.0f}, {200.0f, 40.0f});
  chip->_attributeTier = PartText(root, "StringAttributeTier", {40.0f, -25.0f}, {200.0f, 40.0f});
  chip->_tooltipTemplate = kTooltipAttributeViewBuilder;
  chip->_transitionEnter = PartPlayer(root, "StringAttributeEnter");
  // One row for each tier, with the gradient's start colour first and its end colour second.
  const engine::Color tiers[3][2] = {{{0.55f, 0.55f, 0.60f, 1.0f}, {0.75f, 0.75f, 0.80f, 1.0f}},
                                     {{0.20f, 0.45f, 0.90f, 1.0f}, {0.45f, 0.70f, 1.00f, 1.0f}},
                                     {{0.60f, 0.25f, 0.85f, 1.0f}, {0.85f, 0.50f, 1.00f, 1.0f}}};
  // The rows must be in the same tier order as the colours above, because one index walks both
  // tables. The pointers lead into the chip's own fields and are used only in the loop below.
  engine::Gradient* fields[3][3] = {
      {&chip->Tier1BorderRotatedGradient, &chip->Tier1BackgroundRotatedGradient, &chip->Tier1SpeedlineRotatedGradient},
      {&chip->Tier2BorderRotatedGradient, &chip->Tier2BackgroundRotatedGradient, &chip->Tier2SpeedlineRotatedGradient},
      {&chip->Tier3BorderRotatedGradient, &chip->Tier3BackgroundRotatedGradient, &chip->Tier3SpeedlineRotatedGradient}};
  for (int tier = 0; tier < 3; ++tier) {
    for (engine::Gradient* gradient : fields[tier]) {
      // Border, background and speed lines of a tier get the same two colours, from key 0 to key
      // 1, fully opaque throughout. Tier 1, for instance, runs from (0.55, 0.55, 0.60) to (0.75,
      // 0.75, 0.80).
      gradient->SetKeys({{tiers[tier][0], 0.0f}, {tiers[tier][1], 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    }
  }
}

void BuildCurrencyCardView(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  auto* card = root.AddComponent<CurrencyCardView>();
  card->_button = PartButton(root, "CurrencyCardButton", kCardSize);
  card->_cardHighlightImage = PartImage(root, "CurrencyCardHighlight", {0.0f, 0.0f}, kCardSize);
  card->_cardHighlightImage->GetGameObject().SetActive(false);
  card->_currencyImage = PartImage(root, "CurrencyCardImage", {0.0f, 40.0f}, {220.0f, 220.0f});
  card->_currencyIcon = PartImage(root, "CurrencyCardIcon", {-90.0f, -160.0f}, {50.0f, 50.0f});
  card->_currencyQuantity = PartText(root, "CurrencyCardQuantity", {30.0f, -160.0f}, {200.0f, 50.0f});
  // Both currency sprites are loaded into fields up front, and neither is assigned to an image
  // here.
  card->_coinSprite = engine::Sprite::Named("icon_coin", 50.0f, 50.0f);
  card->_gemSprite = engine::Sprite::Named("icon_gem", 50.0f, 50.0f);
  card->_transitionEnter = PartPlayer(root, "CurrencyCardEnter");
}

// ---- The bag's prize scenes ----

engine::GameObject* Hidden(engine::GameObject* object) {
  // Returns its argument so that a part can be created, hidden and stored in one expression.
  // Children can still be added afterwards; they appear once this object is activated.
  object->SetActive(false);
  return object;
}

// A timeline that fires `markers` (time, entry point) and ends at the last.
ui::SequenceDirector* RevealTimeline(engine::GameObject& root,
                                     std::vector<std::pair<double, std::function<void()>>> markers) {
  auto* director = root.AddComponent<ui::SequenceDirector>();
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = root.Name() + "Timeline";
  ui::SequenceTrack track;
  track.name = "Markers";
  track.kind = ui::TrackKind::kSignal;
  for (size_t i = 0; i < markers.size(); ++i) {
    // Handlers are looked up by method name, so the index gives each marker a name of its own:
    // Marker0, Marker1 and so on. Two markers with one name would share one handler.
    const std::string method = "Marker" + std::to_string(i);
    ui::SequenceMarker marker;
    marker.time = markers[i].first;
    marker.method = method;
    track.markers.push_back(std::move(marker));
    // The action is copied into the handler because `markers` is gone once this function returns,
    // while the timeline fires later.
    director->SetMarkerHandler(method, [action = markers[i].second](const ui::SequenceMarker&) { action(); });
    // The timeline runs 0.1 seconds past its latest marker, so that this marker lies inside it and
    // not on its very end. Markers at 2.0 and 5.0 give 5.1. Taking the maximum means the list need
    // not be sorted.
    asset->duration = std::max(asset->duration, markers[i].first + 0.1);
  }
  asset->tracks.push_back(std::move(track));
  director->SetAsset(std::move(asset));
  // Playback begins as soon as the template is built, so the handlers and the asset have to be in
  // place before this call.
  director->Play();
  return director;
}

// The parts both reveals share under their own full-screen canvas, which it returns.
engine::GameObject& BuildRevealStage(RevealTimelinePlayer& player, engine::GameObject& root,
                                     const std::string& prefix) {
  engine::GameObject* canvas = ui::CreateUiObject(root.GetWorld(), prefix + "Canvas", &root);
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::GraphicRaycaster>();
  player.whiteFlash =
      Hidden(&PartImage(*canvas, prefix + "WhiteFlash", {0.0f, 0.0f}, {1125.0f, 2436.0f})->GetGameObject());
  // The camera is a plain world object under the root, outside the canvas. It is hidden at first
  // so that it does not render before the reveal switches it on.
  engine::GameObject* camera = root.GetWorld().CreateGameObject(prefix + "Camera", &root);
  camera->AddComponent<engine::Camera>();
  player.cameraObj = Hidden(camera);
  player.cardToBallVFX = root.GetWorld().CreateGameObject(prefix + "ToBallEffect", &root);
  // An empty object used as a flag: the timeline's last marker activates it through FinishReveal,
  // and until then it is inactive.
  player.finishedAnimating = Hidden(root.GetWorld().CreateGameObject(prefix + "Finished", &root));
  return *canvas;
}

// The reveal's own button, over everything it shows.
void AddRevealButton(RevealTimelinePlayer& player, engine::GameObject& canvas, const std::string& prefix) {
  // Call this after every other part of the canvas has been added. As the last sibling the button
  // lies over the whole reveal, including the card's own button, and takes the taps. It starts
  // inactive, so early taps do not reach it.
  player.fullScreenButton = PartButton(canvas, prefix + "Button", {1125.0f, 2436.0f});
  player.fullScreenButton->GetGameObject().SetActive(false);
}

// Runs from a timeline marker, when the player may already be destroyed; in that case nothing
// happens.
void FinishReveal(const engine::Weak<RevealTimelinePlayer>& player) {
  if (RevealTimelinePlayer* live = player.Get()) SetVisible(live->finishedAnimating, true);
}

void BuildNewCardTimelinePlayer(engine::GameObject& root) {
  auto* player = root.AddComponent<NewCardTimelinePlayer>();
  engine::GameObject& canvas = BuildRevealStage(*player, root, "NewCard");
  // The card is instantiated right away from its template, so it is a full item card with its own
  // button, under the reveal's canvas.
  player->cardCell = root.GetWorld().Instantiate<ItemCardView>(kItemCardViewBuilder, &canvas);
  player->cardName = PartText(canvas, "NewCardName", {0.0f, 400.0f}, {800.0f, 80.0f});
  AddRevealButton(*player, canvas, "NewCard");
  // The same event the bag presenter's listener is attached to, taken from the world's BagEvents.
  // This is how dismissing a reveal lets the bag go on.
  player->onNewCardDismiss = BagEvents::Of(root.GetWorld()).onNewCardDismiss;
  engine::Weak<RevealTimelinePlayer> weak(player);
  RevealTimeline(root, {{kRevealFinishedSeconds, [weak] { FinishReveal(weak); }}});
}

void BuildNewCharacterTimelinePlayer(engine::GameObject& root) {
  auto* player = root.AddComponent<NewCharacterTimelinePlayer>();
  engine::GameObject& canvas = BuildRevealStage(*player, root, "NewCharacter");
  player->cardName = PartText(canvas, "NewCharacterName", {0.0f, 600.0f}, {800.0f, 80.0f});
  player->cardSubtitle = PartText(canvas, "NewCharacterPlayStyle", {0.0f, 520.0f}, {800.0f, 60.0f});
  player->unlockText = PartText(canvas, "NewCharacterUnlock", {0.0f, 800.0f}, {800.0f, 80.0f});
  // The ghost has the same place and size as the unlock text and is drawn over it, since it is
  // added second.
  player->unlockTextGhost = PartText(canvas, "NewCharacterUnlockGhost", {0.0f, 800.0f}, {800.0f, 80.0f});
  AddRevealButton(*player, canvas, "NewCharacter");
  player->onNewCardDismiss = BagEvents::Of(root.GetWorld()).onNewCardDismiss;
  player->bgCharacterMaterial = engine::Material::Create("NewCharacterGhost");
  // The two spots for the character models are world objects under the root, not canvas parts, so
  // they take no part in the UI layout.
  player->characterSpot = root.GetWorld().CreateGameObject("NewCharacterSpot", &root);
  player->bgCharacterSpot = root.GetWorld().CreateGameObject("NewCharacterGhostSpot", &root);
  // Typed as the character player, since RevealCharacter belongs to it; FinishReveal takes it as
  // the base type.
  engine::Weak<NewCharacterTimelinePlayer> weak(player);
  // Two markers: the first brings in the character, the second activates the finished flag. Both
  // do nothing once the player is gone.
  RevealTimeline(root, {{kRevealCharacterSeconds,
                         [weak] {
                           if (auto* live = weak.Get()) live->RevealCharacter();
                         }},
                        {kRevealFinishedSeconds, [weak] { FinishReveal(weak); }}});
}

void BuildCardAnimationTweener(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  auto* card = root.AddComponent<CardAnimationTweener>();
  card->cardCanvasGroup = root.AddComponent<ui::CanvasGroup>();
  // The three curves are straight lines from 0 to 1, so progress passes through unchanged: a
  // quarter of the time gives a quarter of the way.
  card->translationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  card->textureOffsetCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  card->cardToBallCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  ui::Image* ball = PartImage(root, "FlyingCardBall", {0.0f, 0.0f}, {200.0f, 200.0f});
  ball->SetMaterial(engine::Material::Create("CardToBall"));
  card->cardToBallImage = ball;
  // The container holds both kinds of card and the three labels, and starts hidden. Only the ball
  // image and the effects lie outside it, directly under the root.
  engine::GameObject* container = Hidden(Part(root, "FlyingCardContainer", {0.0f, 0.0f}, kCardSize));
  card->bagCardContainer = container;
  engine::World& world = root.GetWorld();
  // Both card types are created for each flying card, on the same spot. The view can then pick the
  // one that fits its prize without instantiating anything in flight.
  card->cardCell = world.Instantiate<ItemCardView>(kItemCardViewBuilder, container);
  card->consumableCardCell = world.Instantiate<ConsumableCardView>(kConsumableCardViewBuilder, container);
  card->cardReceivedAmount = PartText(*container, "FlyingCardAmount", {0.0f, -260.0f});
  card->labelName = PartText(*container, "FlyingCardName", {0.0f, 260.0f});
  card->labelRarity = PartText(*container, "FlyingCardRarity", {0.0f, 320.0f});
  // The effects hang under the root and not under the container, so hiding the card does not stop
  // them from showing. Coming last, they are drawn over the card. Each starts hidden.
  for (auto [field, name] :
       {std::pair{&card->newCardFX, "FlyingCardNewEffect"},
        std::pair{&card->newCharacterFX, "FlyingCardNewCharacterEffect"},
        std::pair{&card->stringFX, "FlyingCardStringEffect"}, std::pair{&card->commonCardFX, "FlyingCardCommonEffect"},
        std::pair{&card->rareCardFX, "FlyingCardRareEffect"}, std::pair{&card->epicCardFX, "FlyingCardEpicEffect"}}) {
    *field = Hidden(Part(root, name, {0.0f, 0.0f}, kCardSize));
  }
}

void BuildCardSpawner(engine::GameObject& root) {
  SizeRoot(root, {1125.0f, 2436.0f});
  auto* spawner = root.AddComponent<CardSpawner>();
  spawner->_canvas = root.AddComponent<ui::Canvas>();
  // The flying card and the two reveals are stored as keys only; creating a spawner does not
  // create any of them.
  spawner->flyingCardTemplate = kCardAnimationTweenerBuilder;
  spawner->newCardTemplate = kNewCardTimelinePlayerBuilder;
  spawner->newCharacterTemplate = kNewCharacterTimelinePlayerBuilder;
  // A straight path up the screen: from y = -900 to y = 200 is 1100 units with no sideways shift.
  // Both ends are parts without size, used only for their position.
  spawner->startPosition = Part(root, "CardSpawnerStart", {0.0f, -900.0f}, {0.0f, 0.0f});
  spawner->endPosition = ui::RectTransform::Of(*Part(root, "CardSpawnerEnd", {0.0f, 200.0f}, {0.0f, 0.0f}));
  spawner->goldCardImage = engine::Sprite::Named("prize_card_coins", kCardSize.x, kCardSize.y);
  spawner->diamondsCardImage = engine::Sprite::Named("prize_card_gems", kCardSize.x, kCardSize.y);
  spawner->singleDiamondCardImage = engine::Sprite::Named("prize_card_gem", kCardSize.x, kCardSize.y);
  // The panel is hidden, not the label, so activating the panel is enough to show the text. The
  // card count below is built the same way.
  engine::GameObject* perk = Hidden(Part(root, "CardSpawnerLeaguePerk", {0.0f, 1000.0f}, {800.0f, 80.0f}));
  spawner->_panelLeaguePerk = perk;
  spawner->_labelLeaguePerk = PartText(*perk, "CardSpawnerLeaguePerkLabel", {0.0f, 0.0f}, {800.0f, 80.0f});
  engine::GameObject* count = Hidden(Part(root, "CardSpawnerCount", {300.0f, -900.0f}, {120.0f, 80.0f}));
  spawner->_panelCardCount = count;
  spawner->_labelCardCount = PartText(*count, "CardSpawnerCountLabel", {0.0f, 0.0f}, {120.0f, 80.0f});
}

// A grid of `kPrizeGridColumns` columns, shown once it holds cards.
ui::GridLayoutGroup* PartGrid(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = Hidden(Part(parent, name, position, {1000.0f, 1400.0f}));
  auto* grid = object->AddComponent<ui::GridLayoutGroup>();
  // The column count is fixed, so the number of rows follows from the number of cards. Cell size
  // and spacing are not set here; they come with the layout configs in BuildPrizeGrid.
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(kPrizeGridColumns);
  return grid;
}

// The part that the summary and the reroll view share: it sizes the root to the full screen and
// fills the fields of their common base. The last row has a grid of its own, 800 units below the
// main one, apart from the main grid's columns.
void BuildPrizeGrid(PrizeGridView& view, engine::GameObject& root, const std::string& prefix) {
  SizeRoot(root, {1125.0f, 2436.0f});
  view._gridContainer = PartGrid(root, prefix + "Grid", {0.0f, 200.0f});
  view._lastRowContainer = PartGrid(root, prefix + "LastRow", {0.0f, -600.0f});
  // Three full-size cards take 3 x 300 + 2 x 30 = 960, which fits the 1000 wide grid; a fourth
  // would need 1290.
  view._defaultLayoutConfig = {.ColumnCount = 3, .CellSize = kCardSize, .Spacing = {30.0f, 30.0f}};
  // The cells are the card scaled by 0.8 (300 to 240 and 420 to 336), so cards keep their
  // proportions when the tighter layout is used. A change to the card size should be carried over
  // here by hand.
  view._adaptativeLayoutConfig = {
      .ColumnCount = kPrizeGridColumns, .CellSize = {240.0f, 336.0f}, .Spacing = {16.0f, 16.0f}};
}

void BuildPrizeSummary(engine::GameObject& root) {
  auto* summary = root.AddComponent<PrizeSummary>();
  BuildPrizeGrid(*summary, root, "PrizeSummary");
  summary->_itemCardTemplate = kItemCardViewBuilder;
  summary->_consumableCardTemplate = kConsumableCardViewBuilder;
  // Title and tap hint start hidden; their whole objects are stored, so the summary switches them
  // by activation.
  summary->_summaryTitle = Hidden(&PartText(root, "PrizeSummaryTitle", {0.0f, 1000.0f})->GetGameObject());
  summary->_tapToContinue = Hidden(&PartText(root, "PrizeSummaryTapToContinue", {0.0f, -1000.0f})->GetGameObject());
  // The same three sprite names as in BuildCardSpawner, so a currency prize looks alike in flight
  // and in the summary. Change them together.
  summary->goldCardImage = engine::Sprite::Named("prize_card_coins", kCardSize.x, kCardSize.y);
  summary->diamondsCardImage = engine::Sprite::Named("prize_card_gems", kCardSize.x, kCardSize.y);
  summary->singleDiamondCardImage = engine::Sprite::Named("prize_card_gem", kCardSize.x, kCardSize.y);
}

void BuildPrizeRerollCard(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  auto* card = root.AddComponent<ItemCardView>();
  auto* animator = root.AddComponent<ui::Animator>();
  // The clips have a name, a length and a loop but no curves, so by themselves they move nothing;
  // they let the states be played by name. The state is registered under its full path, such as
  // "Base Layer.shake1", while the clip keeps the short name.
  for (const char* state : {"Idle", "shake1", "shake2"}) {
    ui::AnimationClip clip;
    clip.name = state;
    clip.length = 0.5f;
    clip.loop = true;
    animator->AddState(std::string("Base Layer.") + state, std::move(clip));
  }
  // Off until something enables it, so the states do not run while the card just lies in the grid.
  animator->SetEnabled(false);
  // The view and the animator stay on the root, while the parts go under a body of their own. The
  // body can thus be moved or scaled without touching the root, which the grid positions.
  BuildItemCardParts(card, *Part(root, "PrizeRerollCardBody", {0.0f, 0.0f}, kCardSize));
}

// Shared by the ball trail, the speed lines and the card burn: a particle system without looping,
// so each plays through once.
void BuildRerollEffect(engine::GameObject& root) {
  SizeRoot(root, {0.0f, 0.0f});
  root.AddComponent<ui::ParticleSystem>()->SetLoop(false);
}

void BuildRerollCardShadow(engine::GameObject& root) {
  SizeRoot(root, kCardSize);
  // The shadow covers a whole card, so it must not take touches meant for what lies under it.
  root.AddComponent<ui::Image>()->SetRaycastTarget(false);
}

void BuildPrizeReroll(engine::GameObject& root) {
  auto* reroll = root.AddComponent<PrizeReroll>();
  BuildPrizeGrid(*reroll, root, "PrizeReroll");
  // The reroll's own card template, not the plain item card: only this one has the animator with
  // the shake states.
  reroll->_itemCardTemplate = kPrizeRerollCardBuilder;
  engine::GameObject* left = Hidden(Part(root, "PrizeRerollLeft", {0.0f, 1000.0f}, {800.0f, 80.0f}));
  reroll->_rerollsLeftContainer = left;
  reroll->_rerollsLeftTitle = PartText(*left, "PrizeRerollLeftTitle", {0.0f, 0.0f}, {800.0f, 80.0f});
  // The title is switched off in addition to its container, so both must be activated before the
  // text can be seen.
  reroll->_rerollsLeftTitle->GetGameObject().SetActive(false);
  // Added after the two grids, so it covers them, and before the buttons, so they stay above it.
  reroll->_backgroundMask = Hidden(Part(root, "PrizeRerollMask", {0.0f, 0.0f}, {1125.0f, 2436.0f}));
  reroll->_cardShadowTemplate = kRerollCardShadowBuilder;
  reroll->_ballTrailTemplate = kRerollBallTrailBuilder;
  reroll->_speedLinesTemplate = kRerollSpeedLinesBuilder;
  reroll->_cardBurnTemplate = kRerollCardBurnBuilder;
  ui::Button* skip = PartButton(root, "PrizeRerollSkip", {300.0f, 100.0f});
  // PartButton always places a button at the centre, so it has to be moved afterwards. The skip
  // button covers y from -1050 to -950 and the confirm button from -1170 to -1070, which leaves 20
  // between them.
  ui::RectTransform::Of(skip->GetGameObject())->SetAnchoredPosition({0.0f, -1000.0f});
  reroll->skipRerollButtons = {skip};
  // The image PartButton added to the same object. The list has the same order and length as
  // skipRerollButtons, so a second skip button needs an entry in both.
  reroll->skipButtonBackgrounds = {skip->GetGameObject().GetComponent<ui::Image>()};
  reroll->skipButtonDisabledMaterial = engine::Material::Create("SkipDisabled");
  ui::Button* confirm = PartButton(root, "PrizeRerollSkipConfirm", {300.0f, 100.0f});
  ui::RectTransform::Of(confirm->GetGameObject())->SetAnchoredPosition({0.0f, -1120.0f});
  reroll->skipRerollConfirmButton = confirm;
  reroll->_transitionEnter = PartPlayer(root, "PrizeRerollEnter");
  reroll->_transitionExit = PartPlayer(root, "PrizeRerollExit");
  engine::GameObject* camera = Part(root, "PrizeRerollBallCamera", {0.0f, 0.0f}, {0.0f, 0.0f});
  reroll->ballEffectReRollCamera = camera->AddComponent<engine::Camera>();
  reroll->_rerollAnimationTime = kRerollAnimationSeconds;
}

void BuildBagOpenView(engine::GameObject& root) { root.AddComponent<BagOpenView>(); }

// The bag timeline: its markers call the presenter while it lives.
ui::SequenceDirector* BagTimeline(engine::GameObject& root, BagPresenter& presenter) {
  auto* director = root.AddComponent<ui::SequenceDirector>();
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = "BagTimeline";
  ui::SequenceTrack track;
  track.name = kBagMarkerTrack;
  track.kind = ui::TrackKind::kSignal;
  // End of the segment that begins at `start`. All segments count as equally long.
  const auto end = [](float start) { return static_cast<double>(start + kBagSegmentSeconds); };
  // clang-format off
  const std::pair<double, const char*> markers[] = {
      {kBagClosedIdleStart, "CheckStateChange"},                     // the fall ends
      {end(kBagClosedIdleStart), "CheckIdleLoop"},
      {kBagOpenStart + kBagOpeningPrizeSeconds, "OnPrizeShown"},
      {end(kBagOpenStart), "CheckStateChange"},                      // the opening ends
      {end(kBagOpenIdleStart), "CheckIdleLoop"},
      {kBagMoreCardsStart + kBagThrowPrizeSeconds, "OnPrizeShown"},
      {end(kBagMoreCardsStart), "CheckStateChange"},                 // the throw ends
      {end(kBagEmptyIdleStart), "CheckIdleLoop"},
  };
  // clang-format on
  for (const auto& [time, method] : markers) {
    // Several markers name the same method here, and one handler serves them all.
    // CheckStateChange, for example, fires at the end of the fall, of the opening and of the
    // throw.
    ui::SequenceMarker marker;
    marker.time = time;
    marker.method = method;
    track.markers.push_back(std::move(marker));
  }
  // The timeline ends exactly on its last marker, the idle check of the empty bag.
  asset->duration = end(kBagEmptyIdleStart);
  asset->tracks.push_back(std::move(track));
  director->SetAsset(std::move(asset));
  // Holding keeps the timeline on its last frame when it reaches the end, so the empty bag's pose
  // stays. Unlike RevealTimeline, this function does not start playback.
  director->SetWrapMode(ui::DirectorWrapMode::kHold);
  const engine::Weak<BagPresenter> weak(&presenter);
  // Every method named in the marker table needs an entry here, with the same spelling, or its
  // markers find no handler.
  const std::pair<const char*, void (BagPresenter::*)()> entries[] = {
      {"CheckStateChange", &BagPresenter::CheckStateChange},
      {"CheckIdleLoop", &BagPresenter::CheckIdleLoop},
      {"OnPrizeShown", &BagPresenter::OnPrizeShown}};
  for (const auto& [method, entry] : entries) {
    // The handler keeps a weak reference and a member pointer, both by value, so it outlives this
    // function and does nothing once the presenter is gone.
    director->SetMarkerHandler(method, [weak, entry](const ui::SequenceMarker&) {
      if (BagPresenter* live = weak.Get()) (live->*entry)();
    });
  }
  return director;
}

void BuildBagTimelineTemplate(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  auto* presenter = root.AddComponent<BagPresenter>();
  // The presenter has to exist before the timeline is made, because the marker handlers take a
  // reference to it.
  presenter->director = BagTimeline(root, *presenter);
  // These are the constants that also place the markers in BagTimeline, so a jump to one of these
  // times lands at the start of the matching segment. Giving the presenter other values would
  // separate it from its markers.
  presenter->closedIdleStartTime = kBagClosedIdleStart;
  presenter->openStartTime = kBagOpenStart;
  presenter->openIdleStartTime = kBagOpenIdleStart;
  presenter->moreCardsStartTime = kBagMoreCardsStart;
  presenter->emptyIdleStartTime = kBagEmptyIdleStart;
  const BagEvents& events = BagEvents::Of(world);
  presenter->onBagShowEvent = events.onBagShow;
  presenter->onBagDismissEvent = events.onBagDismiss;
  const engine::Weak<BagPresenter> weak(presenter);
  // Closes the loop with the reveals: they are given the same event as their dismiss event, and
  // raising it calls OnNewCardDismissed on the presenter if it still lives.
  root.AddComponent<framework::ScriptableEventListener>(events.onNewCardDismiss,
                                                        framework::ScriptableEventListener::Response{[weak] {
                                                          if (BagPresenter* live = weak.Get())
                                                            live->OnNewCardDismissed();
                                                        }});

  // The camera hangs under a rig, so a movement of the rig and one of the camera itself add up.
  engine::GameObject* rig = world.CreateGameObject("BagCameraRig", &root);
  engine::GameObject* bagCamera = world.CreateGameObject("BagCamera", rig);
  presenter->bagCamera = bagCamera;
  presenter->bagCameraComponent = bagCamera->AddComponent<engine::Camera>();
  presenter->cardCameraComponent = world.CreateGameObject("BagCardCamera", &root)->AddComponent<engine::Camera>();
  engine::GameObject* model = world.CreateGameObject("BagModel", &root);
  // The mesh is a child of the model object, so moving the model moves the mesh with it.
  world.CreateGameObject("BagMesh", model)
      ->AddComponent<engine::SkinnedMeshRenderer>()
      ->SetSharedMaterial(engine::Material::Create("BagWood"));
  presenter->bagModel = model;
  presenter->bagShadow = world.CreateGameObject("BagShadow", &root);
  // A child of the model, so the point where cards appear follows the bag. The shadow hangs under
  // the root and does not follow.
  presenter->cardSpawnPosition = world.CreateGameObject("BagCardSpawn", model);

  engine::GameObject* canvas = ui::CreateUiObject(world, "BagCanvas", &root);
  SizeRoot(*canvas, {1125.0f, 2436.0f});
  // Over the screen it opens on (a hub's canvases keep the default order), at the order of its card spawner.
  auto* bagCanvas = canvas->AddComponent<ui::Canvas>();
  // Without the override a canvas nested under another takes its parent's order, and the sorting
  // order set next would have no effect.
  bagCanvas->SetOverrideSorting(true);
  bagCanvas->SetSortingOrder(BagPresenter::kViewSortingOrder);
  // Buttons under a canvas get touches only through a raycaster on that canvas, so the tap area
  // depends on this one.
  canvas->AddComponent<ui::GraphicRaycaster>();
  // The tap area lies over the cards and the summary, under the reroll view's cards.
  presenter->cardSpawner = world.Instantiate<CardSpawner>(kCardSpawnerBuilder, canvas);
  presenter->prizeSummary = world.Instantiate<PrizeSummary>(kPrizeSummaryBuilder, canvas);
  engine::GameObject* tapArea = Part(*canvas, "BagTapArea", {0.0f, 0.0f}, {1125.0f, 2436.0f});
  presenter->tapObject = tapArea;
  presenter->bagNextButton = PartButton(*tapArea, "BagNextButton", {1125.0f, 2436.0f});
  // A label that takes no touches, so a tap on the indicator goes through to the tap area beneath
  // it.
  presenter->tapIndicator =
      ui::RectTransform::Of(PartText(*canvas, "BagTapIndicator", {0.0f, -900.0f})->GetGameObject());
  // Instantiated last to end up over the tap area; if it were created earlier, the tap area would
  // take the touches meant for its skip buttons.
  presenter->prizeReroll = world.Instantiate<PrizeReroll>(kPrizeRerollBuilder, canvas);
}

}  // namespace

// Has to run once for a world before anything instantiates one of these templates there. The order
// of the calls is free, because a builder looks up nested templates only when it runs.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kBagOpenViewBuilder, &BuildBagOpenView);
  world.RegisterTemplate(kBagTimelineBuilder, &BuildBagTimelineTemplate);
  world.RegisterTemplate(kItemCardViewBuilder, &BuildItemCardView);
  world.RegisterTemplate(kItemCardAttributeViewBuilder, &BuildItemCardAttributeView);
  world.RegisterTemplate(kUpgradeableAttributeViewBuilder, &BuildUpgradeableAttributeView);
  world.RegisterTemplate(kTooltipAttributeViewBuilder, &BuildTooltipAttributeView);
  world.RegisterTemplate(kConsumableCardViewBuilder, &BuildConsumableCardView);
  world.RegisterTemplate(kConsumableAttributeViewBuilder, &BuildConsumableAttributeView);
  world.RegisterTemplate(kCurrencyCardViewBuilder, &BuildCurrencyCardView);
  world.RegisterTemplate(kNewCardTimelinePlayerBuilder, &BuildNewCardTimelinePlayer);
  world.RegisterTemplate(kNewCharacterTimelinePlayerBuilder, &BuildNewCharacterTimelinePlayer);
  world.RegisterTemplate(kCardAnimationTweenerBuilder, &BuildCardAnimationTweener);
  world.RegisterTemplate(kCardSpawnerBuilder, &BuildCardSpawner);
  world.RegisterTemplate(kPrizeSummaryBuilder, &BuildPrizeSummary);
  world.RegisterTemplate(kPrizeRerollBuilder, &BuildPrizeReroll);
  world.RegisterTemplate(kPrizeRerollCardBuilder, &BuildPrizeRerollCard);
  // Three keys share one builder, so each effect can later get a tree of its own without a change
  // to the reroll view.
  for (const char* effect : {kRerollBallTrailBuilder, kRerollSpeedLinesBuilder, kRerollCardBurnBuilder}) {
    world.RegisterTemplate(effect, &BuildRerollEffect);
  }
  world.RegisterTemplate(kRerollCardShadowBuilder, &BuildRerollCardShadow);
  // This template is built by a static function of the view class itself, not by a builder in the
  // namespace above.
  world.RegisterTemplate(kTooltipBagContentViewBuilder, &TooltipBagContentView::BuildTemplate);
  // The remaining groups register their own templates, so a caller needs only this one function
  // for all of them.
  RegisterPopupViewBuilders(world);
  RegisterBagViewBuilders(world);
  RegisterStringPopupViewBuilders(world);
  RegisterTradeViewBuilders(world);
  RegisterSkinViewBuilders(world);
}

}  // namespace economy
