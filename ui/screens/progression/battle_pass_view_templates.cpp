/*
 * Builds the battle pass views in code: the main screen, its tab cell and progress bar, the reward
 * track with its rows, and the season, subscriber and info popups. A builder receives an empty
 * root object, adds the view component, creates named children and stores pointers to them in the
 * view's fields, so that controllers can reach the parts without searching. Small helpers create
 * the recurring pieces such as images, buttons, gradients and season blocks.
 * RegisterBattlePassViewBuilders ties the builders to their template keys, and it must run on a
 * world before a screen or list asks that world for one of these keys.
 */
#include "ui/screens/progression/battle_pass_view_templates.h"

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/effects/backdrop_input_block.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/screens/economy/tooltip_bag_content_view.h"
#include "ui/screens/progression/battle_pass_best_next_prize.h"
#include "ui/screens/progression/battle_pass_info_popup_view_controller.h"
#include "ui/screens/progression/battle_pass_progress_bar_view.h"
#include "ui/screens/progression/battle_pass_season_popup_view.h"
#include "ui/screens/progression/battle_pass_subscriber_popup_view_controller.h"
#include "ui/screens/progression/battle_pass_view.h"
#include "ui/screens/progression/reward_track_cells.h"
#include "ui/screens/progression/reward_track_tab_item_view.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {

namespace {

using shared::UiChild;
using shared::UiLabel;

// Shared by the bar, its holder, the progress text and the finished state, so that they keep one
// height.
constexpr float kBarHeight = 60.0f;

// The image sits at position zero of its parent and there is no argument to move it. A caller that
// needs it elsewhere wraps it in a placed child, as the clock hand does.
ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  return UiChild(parent, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
}

// The button and its target graphic share one object. No label is added; a caller that wants text
// hangs a label under the button's object.
ui::Button* UiPlainButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size) {
  engine::GameObject* object = UiChild(parent, name, position, size);
  auto* button = object->AddComponent<ui::Button>();
  button->SetTargetGraphic(object->AddComponent<ui::Image>());
  return button;
}

// An image coloured by a gradient.
framework::widgets::CustomRotatedGradient* UiGradient(engine::GameObject& parent, const std::string& name,
                                                      engine::Vector2 size) {
  ui::Image* image = UiImage(parent, name, size);
  // The gradient is added to the image's own object, so GetGameObject on the returned component
  // also leads to the image's rect. The tab cell uses this to find the rects it stores.
  return image->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
}

// Both variants get the same place and size and differ in the character image. Without it
// `_characterImage` stays unset, so code that draws a header has to allow for that. The name is
// the prefix of the children, which gives "BattlePassHeaderNumber" and
// "BattlePassHeaderPlainNumber" for the two season numbers.
BattlePassHeaderSubView* Header(engine::GameObject& root, const std::string& name, bool with_character) {
  engine::GameObject* object = UiChild(root, name, {0.0f, 1000.0f}, {1125.0f, 300.0f});
  auto* header = object->AddComponent<BattlePassHeaderSubView>();
  header->_leftBarGradient = UiGradient(*object, name + "LeftBar", {40.0f, 300.0f});
  if (with_character) header->_characterImage = UiImage(*object, name + "Character", {300.0f, 300.0f});
  header->_seasonLogo = UiImage(*object, name + "Logo", {300.0f, 120.0f});
  header->_seasonNumber = UiLabel(*object, name + "Number", {0.0f, -60.0f}, {400.0f, 60.0f});
  header->_seasonName = UiLabel(*object, name + "Name", {0.0f, 20.0f}, {400.0f, 60.0f});
  return header;
}

// The season block "<prefix>Season" at `position` of `parent`: the labels "<prefix>Number", "<prefix>Name" and
// "<prefix>Time", the images "<prefix>Background", "<prefix>BackgroundColor", "<prefix>Character" and
// "<prefix>Logo", and the gradients "<prefix>Gradient" and "<prefix>LeftBar".
BattlePassPopupView* SeasonBlock(engine::GameObject& parent, const std::string& prefix, engine::Vector2 position) {
  engine::GameObject* season = UiChild(parent, prefix + "Season", position, {1000.0f, 900.0f});
  auto* block = season->AddComponent<BattlePassPopupView>();
  block->_backgroundColorImage = UiImage(*season, prefix + "BackgroundColor", {1000.0f, 900.0f});
  block->_backgroundImage = UiImage(*season, prefix + "Background", {1000.0f, 900.0f});
  block->_backgroundGradient = UiGradient(*season, prefix + "Gradient", {1000.0f, 900.0f});
  block->_leftBarGradient = UiGradient(*season, prefix + "LeftBar", {40.0f, 900.0f});
  block->_characterImage = UiImage(*season, prefix + "Character", {500.0f, 700.0f});
  block->_seasonLogo = UiImage(*season, prefix + "Logo", {500.0f, 200.0f});
  block->_seasonNumber = UiLabel(*season, prefix + "Number", {0.0f, 380.0f}, {800.0f, 60.0f});
  block->_seasonName = UiLabel(*season, prefix + "Name", {0.0f, 300.0f}, {800.0f, 80.0f});
  block->_remainingTime = UiLabel(*season, prefix + "Time", {0.0f, -380.0f}, {800.0f, 60.0f});
  // Groups the labels by the colour role they take: titles here, clock elements next.
  // `_normalTexts` is left to the calling popup, because those labels lie outside the block and
  // are created after it.
  block->_titleTexts = {block->_seasonNumber.Get(), block->_seasonName.Get()};
  block->_clockElements = {block->_remainingTime.Get()};
  return block;
}

// The season popup's layout under a View of that kind.
template <typename View>
void BuildSeasonPopup(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  // View is used through its field names alone, so a type fits when it has the fields assigned
  // below. The two season popups thereby share one tree and the same object names, and differ in
  // the component on the root.
  auto* view = root.AddComponent<View>();
  engine::GameObject* panel = UiChild(root, "SeasonPopupPanel", {0.0f, 0.0f}, {1000.0f, 1600.0f});
  panel->AddComponent<ui::Image>();
  // Positions count from the panel's centre, and the panel reaches from -800 to 800. The block,
  // 900 high at 300, covers -150 to 750, which leaves the lower part to the message and the
  // continue button.
  BattlePassPopupView* block = SeasonBlock(*panel, "SeasonPopup", {0.0f, 300.0f});
  view->_seasonView = block;
  view->_messageLabel = UiLabel(*panel, "SeasonPopupMessage", {0.0f, -300.0f}, {900.0f, 200.0f});
  // Completes the block's text groups, which can happen only now that the message label exists.
  block->_normalTexts = {view->_messageLabel.Get()};
  view->_continueButton = UiPlainButton(*panel, "SeasonPopupContinue", {0.0f, -600.0f}, {500.0f, 140.0f});
  // A child of the button with the button's own size, so the text moves and hides together with
  // it.
  view->_buttonLabel =
      UiLabel(view->_continueButton.Get()->GetGameObject(), "SeasonPopupContinueLabel", {0.0f, 0.0f}, {500.0f, 140.0f});
  view->_closeButton = UiPlainButton(*panel, "SeasonPopupClose", {440.0f, 740.0f}, {110.0f, 110.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "SeasonPopupEnter");
}

}  // namespace

void BuildBattlePassView(engine::GameObject& root) {
  auto* view = root.AddComponent<BattlePassView>();
  root.AddComponent<ui::Image>()->SetColor(engine::Color32{20, 28, 70, 255}.ToColor());
  view->_background = UiImage(root, "BattlePassBackground", {1125.0f, 2436.0f});
  view->_backgroundGradient = UiGradient(root, "BattlePassBackgroundGradient", {1125.0f, 2436.0f});
  view->_contentBackground = UiImage(root, "BattlePassContentBackground", {1125.0f, 1600.0f});
  // The two headers occupy the same place, so one of them has to be off. The one with a character
  // starts visible, and the hub changes over when the season look brings no character.
  view->_headerWithCharacter = Header(root, "BattlePassHeader", true);
  view->_headerWithoutCharacter = Header(root, "BattlePassHeaderPlain", false);
  view->_headerWithoutCharacter.Get()->GetGameObject().SetActive(false);
  view->_seasonEndsText = UiLabel(root, "BattlePassSeasonEnds", {-200.0f, 820.0f}, {300.0f, 50.0f});
  view->_seasonTimeText = UiLabel(root, "BattlePassSeasonTime", {100.0f, 820.0f}, {300.0f, 50.0f});
  // Time and clock start hidden, so an ended season does not show them for a moment. The hub turns
  // them on while the season is running.
  view->_seasonTimeText.Get()->GetGameObject().SetActive(false);
  view->_clockBorder = UiImage(root, "BattlePassClock", {60.0f, 60.0f});
  view->_clockBorder.Get()->GetGameObject().SetActive(false);
  // The holder carries the position, as UiImage would put the hand at zero. It also leaves the
  // hand's own rect free to turn around the holder's centre.
  view->_clockHand = UiImage(*UiChild(root, "BattlePassClockHandHolder", {-300.0f, 820.0f}, {60.0f, 60.0f}),
                             "BattlePassClockHand", {10.0f, 40.0f});
  engine::GameObject* bar =
      UiChild(root, "BattlePassScoreBar", {0.0f, 700.0f}, {kBattlePassBarWidth, kBattlePassBadgeWidth});
  // The same function is registered as a template of its own, so a change to the bar reaches both
  // uses. It returns nothing, which is why the view is fetched from the object on the next line.
  BuildBattlePassProgressBarView(*bar);
  view->_progressBar = bar->GetComponent<BattlePassProgressBarView>();
  engine::GameObject* tabs = UiChild(root, "BattlePassTabs", {0.0f, 560.0f}, {1125.0f, 100.0f});
  auto* tab_bar = tabs->AddComponent<BattlePassTabView>();
  tab_bar->_tabHolder = UiChild(*tabs, "BattlePassTabHolder", {0.0f, 0.0f}, {1125.0f, 100.0f});
  // Stores the key alone; no cell is created here. The key must be registered in the same world
  // before the tab bar makes its first cell.
  tab_bar->_tabCellTemplate = kBattlePassTabCellViewBuilder;
  tab_bar->_progressHolderGradient = UiGradient(*tabs, "BattlePassTabProgressHolder", {1125.0f, 20.0f});
  tab_bar->_progressHolderBorder = UiImage(*tabs, "BattlePassTabProgressBorder", {1125.0f, 4.0f});
  view->_battlePassTab = tab_bar;
  // The two containers are separate objects with equal rects. A change to the position or size of
  // one has to be repeated on the other if they are to stay aligned.
  view->_tabs = UiChild(root, "BattlePassTabContainer", {0.0f, -300.0f}, {1125.0f, 1600.0f});
  view->_tabContentHolder = UiChild(root, "BattlePassTabContent", {0.0f, -300.0f}, {1125.0f, 1600.0f});
  // Skip and back share one position and both start active. They rely on the hub to hide one: skip
  // is shown for a pending season, back in normal mode.
  view->_skipButton = UiPlainButton(root, "BattlePassSkip", {-470.0f, 1120.0f}, {200.0f, 100.0f});
  view->_backButton = UiPlainButton(root, "BattlePassBack", {-470.0f, 1120.0f}, {110.0f, 110.0f});
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
  engine::GameObject* playable = UiChild(root, "BattlePassPlayable", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* screen_animation = playable->AddComponent<PlayableView>();
  screen_animation->_director = playable->AddComponent<ui::SequenceDirector>();
  // The sequence gets a name and no content here, so the director has nothing to move when it
  // plays it.
  screen_animation->_screenAnimation = std::make_shared<ui::SequenceAsset>();
  screen_animation->_screenAnimation->name = "BattlePassEnter";
  view->_playableView = screen_animation;
}

void BuildBattlePassTabCellView(engine::GameObject& root) {
  constexpr engine::Vector2 kCellSize{500.0f, 100.0f};
  // A root may come without a rect, and setting the size below would then go through a null
  // pointer. The check also avoids a second rect on a root that has one.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  ui::RectTransform::Of(root)->SetSizeDelta(kCellSize);
  auto* cell = root.AddComponent<BattlePassTabCellView>();
  auto* button = root.AddComponent<ui::Button>();
  // Button and click image belong to the root and not to the two sides, so the cell can be pressed
  // whichever side is showing.
  button->SetTargetGraphic(root.AddComponent<ui::Image>());
  cell->_button = button;
  engine::GameObject* off = UiChild(root, "BattlePassTabOff", {0.0f, 0.0f}, kCellSize);
  cell->_inactiveTab = off;
  cell->_inactiveGradient = UiGradient(*off, "BattlePassTabOffGradient", kCellSize);
  // This is the rect of the gradient image and not of the whole side. Widening it at the end of
  // the bar stretches the colour, while the label and the click area stay where they are.
  cell->_inactiveRect = ui::RectTransform::Of(cell->_inactiveGradient.Get()->GetGameObject());
  cell->_inactiveLabel = UiLabel(*off, "BattlePassTabLabel", {0.0f, 0.0f}, kCellSize);
  // The active side covers the same area as the inactive one. Both are left on, so the cell has to
  // be set to one state before it is shown.
  engine::GameObject* on = UiChild(root, "BattlePassTabOn", {0.0f, 0.0f}, kCellSize);
  cell->_activeTab = on;
  cell->_activeGradient = UiGradient(*on, "BattlePassTabOnGradient", kCellSize);
  cell->_activeRect = ui::RectTransform::Of(cell->_activeGradient.Get()->GetGameObject());
  cell->_activeBorder = UiImage(*on, "BattlePassTabOnBorder", {kCellSize.x, 6.0f});
  cell->_activeLabel = UiLabel(*on, "BattlePassTabActiveLabel", {0.0f, 0.0f}, kCellSize);
  // At 220 with a width of 60 the badge ends at 250, exactly the right edge of the 500 wide cell.
  // Its top at 70 stands 20 above the cell's upper edge.
  engine::GameObject* badge = UiChild(root, "BattlePassTabBadge", {220.0f, 40.0f}, {60.0f, 60.0f});
  badge->AddComponent<ui::Image>()->SetColor(engine::Color32{230, 40, 40, 255}.ToColor());
  // `_badges` and `_badgeLabels` run in parallel: the label at an index belongs to the badge at
  // the same index, so entries must be added to both.
  cell->_badges.emplace_back(badge);
  cell->_badgeLabels.emplace_back(UiLabel(*badge, "BattlePassTabBadgeCount", {0.0f, 0.0f}, {60.0f, 60.0f}));
  // Hidden until a count arrives. The label is a child of the badge and disappears with it.
  badge->SetActive(false);
}

void BuildBattlePassProgressBarView(engine::GameObject& root) {
  auto* view = root.AddComponent<BattlePassProgressBarView>();
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  ui::RectTransform::Of(root)->SetSizeDelta({kBattlePassBarWidth, kBattlePassBadgeWidth});
  engine::GameObject* holder = UiChild(root, "BattlePassBarHolder", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  view->_barHolder = ui::RectTransform::Of(*holder);
  // Width zero means an empty bar. The holder above it has the full width, which makes it the
  // measure for a complete bar.
  engine::GameObject* bar = UiChild(*holder, "BattlePassBar", {0.0f, 0.0f}, {0.0f, kBarHeight});
  bar->AddComponent<ui::Image>()->SetColor(engine::Color32{255, 200, 40, 255}.ToColor());
  view->_bar = ui::RectTransform::Of(*bar);
  // Half the difference of the widths puts the badge's right edge on the bar's right end. With a
  // bar of 900 and a badge of 100, for instance, the centre is at 400 and the edge at 450, half
  // the bar.
  engine::GameObject* badge =
      UiChild(root, "BattlePassBadgeHolder", {(kBattlePassBarWidth - kBattlePassBadgeWidth) / 2, 0.0f},
              {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  view->_badgeHolder = ui::RectTransform::Of(*badge);
  // A canvas of its own, so that the badge can draw above its siblings.
  engine::GameObject* art =
      UiChild(*badge, "BattlePassBadgeCanvas", {0.0f, 0.0f}, {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  view->_badgeCanvas = art->AddComponent<ui::Canvas>();
  view->_singleTierBadge = UiImage(*art, "BattlePassBadge", {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  engine::GameObject* upgrade =
      UiChild(*art, "BattlePassTierUpgrade", {0.0f, 0.0f}, {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  const engine::Vector2 badge_size{kBattlePassBadgeWidth, kBattlePassBadgeWidth};
  // The layers of the tier change have the same size and position, so they cover each other
  // exactly. A new badge size has to reach them together, which `badge_size` takes care of.
  view->_tierUpgradeBefore = UiImage(*upgrade, "BattlePassTierBefore", badge_size);
  view->_tierUpgradeAfter = UiImage(*upgrade, "BattlePassTierAfter", badge_size);
  view->_tierUpgradeMask = UiImage(*upgrade, "BattlePassTierMask", badge_size);
  view->_tierUpgradeBeforeAdditive = UiImage(*upgrade, "BattlePassTierBeforeAdditive", badge_size);
  view->_tierUpgradeAfterAdditive = UiImage(*upgrade, "BattlePassTierAfterAdditive", badge_size);
  view->_tierUpgradeMaskAdditive = UiImage(*upgrade, "BattlePassTierMaskAdditive", badge_size);
  // This director sits on the upgrade object, which is switched off right after. The object has to
  // be activated before the animation can show anything. The director for the badge as a whole is
  // on the badge holder and does not depend on that.
  view->_tierUpBadgeAnimation = upgrade->AddComponent<ui::SequenceDirector>();
  upgrade->SetActive(false);
  view->_tierUpgradeHolder = upgrade;
  view->_tierUpAnimation = badge->AddComponent<ui::SequenceDirector>();
  // Hangs under the badge holder and not under the upgrade object, so the level stays visible
  // while the tier images are hidden.
  view->_currentLevelText = UiLabel(*badge, "BattlePassCurrentLevel", {0.0f, 0.0f}, badge_size);
  engine::GameObject* progress = UiChild(root, "BattlePassInProgress", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  view->_progress = progress;
  view->_progressText = UiLabel(*progress, "BattlePassProgress", {0.0f, 0.0f}, {400.0f, kBarHeight});
  // Half the bar plus half the label's 80 units, to the left: the label's right edge meets the
  // bar's left end. For a bar of 900 the centre is at -490 and the edge at -450.
  view->_previousLevelText =
      UiLabel(*progress, "BattlePassPreviousLevel", {-(kBattlePassBarWidth + 80.0f) / 2, 0.0f}, {80.0f, kBarHeight});
  // The counterpart to the progress object, with the same rect. It starts hidden because the two
  // are meant as alternatives, and showing both would lay one over the other.
  engine::GameObject* done = UiChild(root, "BattlePassAllDone", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  done->SetActive(false);
  view->_allDone = done;
  view->_pointsIcon = ui::RectTransform::Of(*UiChild(*badge, "BattlePassPointsIcon", {0.0f, -50.0f}, {40.0f, 40.0f}));
}

namespace {

// Equal to the width of the screen's tab container, so a row fills it from side to side.
constexpr float kTrackRowWidth = 1125.0f;
constexpr engine::Vector2 kSubCellSize{420.0f, 260.0f};

// Builds one half of a prize row; free and premium use the same layout and differ in name and x.
// `name` prefixes the children as well, which keeps the objects of the two halves apart.
TrackPrizeSubCellView* PrizeSide(engine::GameObject& row, const std::string& name, float x) {
  engine::GameObject* object = UiChild(row, name, {x, 0.0f}, kSubCellSize);
  auto* side = object->AddComponent<TrackPrizeSubCellView>();
  side->_button = shared::AddButton(*object);
  side->_backgroundGlow = UiChild(*object, name + "Glow", {0.0f, 0.0f}, kSubCellSize);
  // Image, loader and reference rects are children of this holder, so moving or scaling it takes
  // them along in one step.
  engine::GameObject* holder = UiChild(*object, name + "ImageHolder", {0.0f, 30.0f}, {240.0f, 180.0f});
  side->_prizeImageHolder = ui::RectTransform::Of(*holder);
  side->_prizeImage = UiImage(*holder, name + "Image", {160.0f, 160.0f});
  engine::GameObject* loader = UiChild(*holder, name + "Loader", {0.0f, 0.0f}, {80.0f, 80.0f});
  auto* circle = loader->AddComponent<framework::widgets::CircularLoaderView>();
  // The fill image is on the loader object itself, so switching that object off hides the view and
  // its fill together.
  circle->_loadingFill = loader->AddComponent<ui::Image>();
  loader->SetActive(false);
  side->_loaderView = circle;
  // The three reference rects have no graphic and draw nothing. They hold a position and a size,
  // which differ for skin, chest and soft currency, so each kind can be adjusted here without
  // touching the others.
  side->_skinReference =
      ui::RectTransform::Of(*UiChild(*holder, name + "SkinReference", {0.0f, 10.0f}, {200.0f, 200.0f}));
  side->_chestReference =
      ui::RectTransform::Of(*UiChild(*holder, name + "ChestReference", {0.0f, 0.0f}, {220.0f, 180.0f}));
  side->_softCurrencyReference =
      ui::RectTransform::Of(*UiChild(*holder, name + "SoftCurrencyReference", {0.0f, 0.0f}, {180.0f, 150.0f}));
  side->_title = UiLabel(*object, name + "Title", {0.0f, -90.0f}, {380.0f, 50.0f});
  side->_subtitle = UiLabel(*object, name + "Subtitle", {0.0f, -125.0f}, {380.0f, 30.0f});
  side->_currencyIcon = UiImage(*object, name + "Currency", {40.0f, 40.0f});
  engine::GameObject* rerolls = UiChild(*object, name + "Rerolls", {150.0f, 100.0f}, {100.0f, 50.0f});
  side->_rerollsHolder = rerolls;
  side->_rerollsLabel = UiLabel(*rerolls, name + "RerollsLabel", {0.0f, 0.0f}, {100.0f, 50.0f});
  side->_claimedCheck = UiChild(*object, name + "Claimed", {150.0f, -60.0f}, {70.0f, 70.0f});
  engine::GameObject* ripple_holder = UiChild(*object, name + "Ripple", {0.0f, 0.0f}, kSubCellSize);
  side->_rippleHolder = ui::RectTransform::Of(*ripple_holder);
  side->_ripple = ui::RectTransform::Of(*UiChild(*ripple_holder, name + "RippleWave", {0.0f, 0.0f}, kSubCellSize));
  side->_rippleAnimation = ripple_holder->AddComponent<ui::SequenceDirector>();
  side->_animation = object->AddComponent<ui::SequenceDirector>();
  // Switched off last, after the wave and the director are in place. Playing the ripple requires
  // turning the holder on first, while `_animation` sits on the side itself and is not affected.
  ripple_holder->SetActive(false);
  return side;
}

}  // namespace

void BuildRewardTrackTabItemView(engine::GameObject& root) {
  shared::UiRect(root, {kTrackRowWidth, kRewardTrackHeight});
  auto* view = root.AddComponent<RewardTrackTabItemView>();
  view->_titleCellTemplate = kTrackTitleCellViewBuilder;
  view->_prizeCellTemplate = kTrackPrizeCellViewBuilder;
  view->_bottomCellTemplate = kTrackBottomCellViewBuilder;
  // The same constants size the rows in BuildTrackTitleCellView and BuildTrackPrizeCellView. If
  // the values given to the list differed from those, rows would overlap or leave gaps.
  view->_titleRowHeight = kTrackTitleRowHeight;
  view->_prizeRowHeight = kTrackPrizeRowHeight;
  view->_hardCurrencyIcon = engine::Sprite::Named("icon_gems");
  view->_softCurrencyIcon = engine::Sprite::Named("icon_coins");
  // This key belongs to the economy screens and is not among those registered at the end of this
  // file, so its template needs its own registration.
  view->_bagTooltipTemplate = economy::kTooltipBagContentViewBuilder;
  view->_inputBlockTemplate = kRewardTrackInputBlockBuilder;
  engine::GameObject* area = UiChild(root, "RewardTrackList", {0.0f, 0.0f}, {kTrackRowWidth, kRewardTrackHeight});
  view->_scroller = shared::VerticalList(*area, "RewardTrackList");
  // Half the track's height down and 120 up again: with a height of 240 the card's lower edge
  // meets the track's lower edge. For a track of 1600 the centre is at -680 and the edge at -800.
  engine::GameObject* card = UiChild(root, "NextBestPrize", {0.0f, -kRewardTrackHeight / 2 + 120.0f}, {900.0f, 240.0f});
  auto* teaser = card->AddComponent<BattlePassBestNextPrize>();
  engine::GameObject* holder = UiChild(*card, "NextBestPrizeHolder", {0.0f, 0.0f}, {900.0f, 240.0f});
  teaser->_cardHolder = ui::RectTransform::Of(*holder);
  teaser->_button = shared::AddButton(*holder);
  // Spacer and bag holder start with the same rect, but the image and the loader hang under the
  // bag holder alone. The spacer therefore keeps its place when the bag holder is moved.
  engine::GameObject* spacer = UiChild(*holder, "NextBestPrizeBagSpacer", {-330.0f, 0.0f}, {200.0f, 200.0f});
  teaser->_bagSpacer = ui::RectTransform::Of(*spacer);
  engine::GameObject* bag = UiChild(*holder, "NextBestPrizeBagHolder", {-330.0f, 0.0f}, {200.0f, 200.0f});
  teaser->_bagHolder = ui::RectTransform::Of(*bag);
  teaser->_prizeImage = UiImage(*bag, "NextBestPrizeImage", {180.0f, 180.0f});
  engine::GameObject* loader = UiChild(*bag, "NextBestPrizeLoader", {0.0f, 0.0f}, {80.0f, 80.0f});
  auto* circle = loader->AddComponent<framework::widgets::CircularLoaderView>();
  circle->_loadingFill = loader->AddComponent<ui::Image>();
  loader->SetActive(false);
  teaser->_loaderView = circle;
  teaser->_prizeLabel = UiLabel(*holder, "NextBestPrizeLabel", {100.0f, 0.0f}, {600.0f, 200.0f});
  // The teaser component is on the card itself, so the card has to be activated before anything of
  // the teaser can be seen.
  card->SetActive(false);
  view->_nextBestPrize = teaser;
}

void BuildTrackTitleCellView(engine::GameObject& root) {
  shared::UiRect(root, {kTrackRowWidth, kTrackTitleRowHeight});
  auto* cell = root.AddComponent<TrackTitleCellView>();
  cell->_backgroundImage = root.AddComponent<ui::Image>();
  cell->_divisionBar = UiImage(root, "TrackTitleDivision", {8.0f, kTrackTitleRowHeight});
  // Centred on the row's lower edge, so with a height of 16 it reaches 8 units into this row and 8
  // units beyond it.
  cell->_lockBar = UiChild(root, "TrackTitleLockBar", {0.0f, -kTrackTitleRowHeight / 2}, {kTrackRowWidth, 16.0f});
}

void BuildTrackPrizeCellView(engine::GameObject& root) {
  shared::UiRect(root, {kTrackRowWidth, kTrackPrizeRowHeight});
  auto* cell = root.AddComponent<TrackPrizeCellView>();
  cell->_backgroundImage = root.AddComponent<ui::Image>();
  cell->_divisionBar = UiImage(root, "TrackDivision", {8.0f, kTrackPrizeRowHeight});
  // Level, bonus icon and tier badge share the centre of the row. The builder leaves them all
  // active, so the cell has to hide what a given level does not use.
  cell->_levelLabel = UiLabel(root, "TrackLevel", {0.0f, 0.0f}, {100.0f, 60.0f});
  cell->_bonusMilestoneIcon = UiChild(root, "TrackBonus", {0.0f, 0.0f}, {80.0f, 80.0f});
  cell->_tierBadge = UiImage(root, "TrackTierBadge", {120.0f, 120.0f});
  cell->_lockBar = UiChild(root, "TrackLockBar", {0.0f, -kTrackPrizeRowHeight / 2}, {kTrackRowWidth, 16.0f});
  cell->_unlockAnimation = root.AddComponent<ui::SequenceDirector>();
  // The halves are 420 wide and stand 330 from the centre, so each covers 120 to 540 on its side.
  // That leaves 240 in the middle for the level and the badge, and stays inside the half row of
  // 562.5.
  cell->_free = PrizeSide(root, "TrackFree", -330.0f);
  cell->_premium = PrizeSide(root, "TrackPro", 330.0f);
}

void BuildTrackBottomCellView(engine::GameObject& root) {
  // Height zero: as built, the row takes no space, and neither does its division bar. A visible
  // size has to be set on both afterwards.
  shared::UiRect(root, {kTrackRowWidth, 0.0f});
  auto* cell = root.AddComponent<TrackBottomCellView>();
  cell->_backgroundImage = root.AddComponent<ui::Image>();
  cell->_divisionBar = UiImage(root, "TrackBottomDivision", {8.0f, 0.0f});
}

void BuildBattlePassSeasonPopupView(engine::GameObject& root) { BuildSeasonPopup<BattlePassSeasonPopupView>(root); }

void BuildBattlePassSubscriberPopupView(engine::GameObject& root) {
  BuildSeasonPopup<BattlePassSubscriberPopupView>(root);
}

void BuildBattlePassInfoPopupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<BattlePassInfoPopupView>();
  engine::GameObject* panel = UiChild(root, "InfoPopupPanel", {0.0f, 0.0f}, {1000.0f, 1800.0f});
  panel->AddComponent<ui::Image>();
  BattlePassPopupView* block = SeasonBlock(*panel, "InfoPopup", {0.0f, 500.0f});
  view->_seasonView = block;
  engine::GameObject* perks = UiChild(*panel, "InfoPopupPerks", {0.0f, -250.0f}, {900.0f, 600.0f});
  // Makes one perk row and returns the row, not the icon, so hiding a perk removes its icon and
  // label together. The rows are 100 high and placed 120 apart, which leaves gaps of 20.
  const auto perk = [&](const std::string& name, float y) {
    engine::GameObject* row = UiChild(*perks, name, {0.0f, y}, {900.0f, 100.0f});
    UiImage(*row, name + "Icon", {90.0f, 90.0f});
    return row;
  };
  view->_freeEntryPerk = perk("InfoPopupFreeEntryPerk", 240.0f);
  // Needs the perk row assigned just above, because the label is created under it. The extra deck
  // label depends on its row in the same way.
  view->_freeEntryTicketsLabel =
      UiLabel(*view->_freeEntryPerk.Get(), "InfoPopupFreeEntryTickets", {350.0f, 0.0f}, {150.0f, 80.0f});
  view->_bagRerollPerk = perk("InfoPopupBagRerollPerk", 120.0f);
  view->_questRerollPerk = perk("InfoPopupQuestRerollPerk", 0.0f);
  view->_premiumQuestPerk = perk("InfoPopupPremiumQuestPerk", -120.0f);
  view->_extraDeckPerk = perk("InfoPopupExtraDeckPerk", -240.0f);
  view->_extraDecksLabel = UiLabel(*view->_extraDeckPerk.Get(), "InfoPopupExtraDecks", {350.0f, 0.0f}, {150.0f, 80.0f});
  view->_freeRewardsLabel = UiLabel(*panel, "InfoPopupFreeRewards", {-250.0f, -650.0f}, {400.0f, 100.0f});
  view->_premiumRewardsLabel = UiLabel(*panel, "InfoPopupPremiumRewards", {250.0f, -650.0f}, {400.0f, 100.0f});
  // Collects the labels that take the normal text colour. It has to come after they are created,
  // and a new label in this popup should be added here to follow the season's colours.
  block->_normalTexts = {view->_freeEntryTicketsLabel.Get(), view->_extraDecksLabel.Get(),
                         view->_freeRewardsLabel.Get(), view->_premiumRewardsLabel.Get()};
  view->_closeButton = UiPlainButton(*panel, "InfoPopupClose", {440.0f, 840.0f}, {110.0f, 110.0f});
}

// Connects the keys to the builders by function pointer. The track tab and the tab bar hold some
// of these keys in their fields, so a view that is registered without its cells would fail to find
// them once it fills its list.
void RegisterBattlePassViewBuilders(engine::World& world) {
  world.RegisterTemplate(kBattlePassSeasonPopupViewBuilder, &BuildBattlePassSeasonPopupView);
  world.RegisterTemplate(kBattlePassSubscriberPopupViewBuilder, &BuildBattlePassSubscriberPopupView);
  world.RegisterTemplate(kBattlePassInfoPopupViewBuilder, &BuildBattlePassInfoPopupView);
  world.RegisterTemplate(kRewardTrackTabItemViewBuilder, &BuildRewardTrackTabItemView);
  world.RegisterTemplate(kTrackTitleCellViewBuilder, &BuildTrackTitleCellView);
  world.RegisterTemplate(kTrackPrizeCellViewBuilder, &BuildTrackPrizeCellView);
  world.RegisterTemplate(kTrackBottomCellViewBuilder, &BuildTrackBottomCellView);
  // The one template here whose tree is not built in this file: the input block brings its own
  // builder, and the track tab refers to it through `_inputBlockTemplate`.
  world.RegisterTemplate(kRewardTrackInputBlockBuilder, &framework::effects::BackdropInputBlock::BuildTemplate);
  world.RegisterTemplate(kBattlePassProgressBarViewBuilder, &BuildBattlePassProgressBarView);
  world.RegisterTemplate(kBattlePassViewBuilder, &BuildBattlePassView);
  world.RegisterTemplate(kBattlePassTabCellViewBuilder, &BuildBattlePassTabCellView);
}

}  // namespace progression
