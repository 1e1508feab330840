/*
 * Builds the object trees of the champion-badge popup, its info popup and the home button in code,
 * and wires each created part into the fields of its view component. Small helpers create
 * pictures, buttons, badges, balloons and hidden holders, and the three Build functions combine
 * them under the root they are given. RegisterChampionBadgeViewBuilders hands those functions to
 * the world by name. Parts that are not stored in a field can be told apart just by object name,
 * so the name strings matter as much as the wiring.
 */
#include "ui/screens/progression/champion_badge_view_templates.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/match_flow/champion_badge_view.h"
#include "ui/screens/progression/champion_badge_button_view.h"
#include "ui/screens/progression/champion_badge_info_popup_view_controller.h"
#include "ui/screens/progression/champion_badge_popup_view.h"
#include "ui/screens/progression/champion_badge_progress_bar_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/offers_view_templates.h"

namespace progression {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kLineSize{800.0f, 60.0f};
constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};

ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// The picture comes first because the button is added to the picture's own object, so one object
// carries both components and the name.
ui::Button* PlainButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size = kButtonSize) {
  return shared::AddButton(Picture(parent, name, position, size)->GetGameObject());
}

framework::widgets::CustomRotatedGradient* GradientOn(ui::Graphic& graphic) {
  return graphic.GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
}

// Builds a complete badge whose parts are placed and sized as fractions of `size`, so one layout
// serves the large popup badge and the tiny home one. `name` prefixes each part, which keeps two
// badges under the same popup distinguishable. Images and texts are created without content here.
match_flow::ChampionBadgeView* Badge(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size) {
  engine::GameObject* object = shared::UiChild(parent, name, position, size);
  auto* badge = object->AddComponent<match_flow::ChampionBadgeView>();
  ui::Image* base = Picture(*object, name + "Base", {0.0f, 0.0f}, size);
  badge->_badgeBaseImage = base;
  badge->_badgeBaseGradient = GradientOn(*base);
  badge->_badgeWhitesImage = Picture(*object, name + "Whites", {0.0f, 0.0f}, size);
  // For a 500 by 600 badge the ribbon sits at y -180 and measures 500 by 120. The additive ribbon
  // below must use the same numbers to cover it exactly.
  badge->_badgeRibbonImage = Picture(*object, name + "Ribbon", {0.0f, -size.y * 0.3f}, {size.x, size.y * 0.2f});
  badge->_badgeRibbonAdditiveImage =
      Picture(*object, name + "RibbonAdditive", {0.0f, -size.y * 0.3f}, {size.x, size.y * 0.2f});
  badge->_profilePictureBorderImage = Picture(*object, name + "PictureBorder", {0.0f, 0.0f}, size * 0.5f);
  badge->_profileImage = Picture(*object, name + "Picture", {0.0f, 0.0f}, size * 0.45f);
  badge->_smallNameImage = Picture(*object, name + "SmallName", {0.0f, -size.y * 0.42f}, {size.x, size.y * 0.1f});
  badge->_smallClassImage = Picture(*object, name + "SmallClass", {0.0f, size.y * 0.42f}, {size.x, size.y * 0.1f});
  // The name and class labels take the same rectangles as the SmallName and SmallClass images
  // above, so a change to one offset or size has to be made in both places.
  ui::Text* playerName = shared::UiLabel(*object, name + "Name", {0.0f, -size.y * 0.42f}, {size.x, size.y * 0.1f});
  badge->_textPlayerName = playerName;
  badge->_textPlayerNameGradient = GradientOn(*playerName);
  ui::Text* playerClass = shared::UiLabel(*object, name + "Class", {0.0f, size.y * 0.42f}, {size.x, size.y * 0.1f});
  badge->_textPlayerClass = playerClass;
  badge->_textPlayerClassGradient = GradientOn(*playerClass);
  ui::Text* title = shared::UiLabel(*object, name + "Title", {0.0f, -size.y * 0.3f}, {size.x, size.y * 0.1f});
  badge->_textBadgeLevelName = title;
  badge->_textBadgeLevelNameGradient = GradientOn(*title);
  // Shares its centre line with the one-line title but has twice the height, 0.2 of the badge
  // against 0.1. Both are left active here.
  ui::Text* twoLines =
      shared::UiLabel(*object, name + "TitleTwoLines", {0.0f, -size.y * 0.3f}, {size.x, size.y * 0.2f});
  badge->_textBadgeLevelNameTwoLines = twoLines;
  badge->_textBadgeLevelNameTwoLinesGradient = GradientOn(*twoLines);
  engine::GameObject* highlights = shared::UiChild(*object, name + "Highlights", {0.0f, 0.0f}, size);
  highlights->AddComponent<ui::Image>();
  // The frame starts hidden; the field keeps the object, not its image, so the whole object can be
  // switched on.
  highlights->SetActive(false);
  badge->_highlightsFrame = highlights;
  return badge;
}

// Creates the balloon used by both the gem bar and the home button. The icon is a bare object
// here, with no picture added, and the view switches it as a whole in SetupNew and SetupNormal.
ChampionBadgeBalloonView* Balloon(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = shared::UiChild(parent, name, position, {160.0f, 70.0f});
  auto* balloon = object->AddComponent<ChampionBadgeBalloonView>();
  balloon->_text = shared::UiLabel(*object, name + "Text", {-20.0f, 0.0f}, {120.0f, 60.0f});
  balloon->_gemsIcon = shared::UiChild(*object, name + "Gem", {60.0f, 0.0f}, {40.0f, 40.0f});
  return balloon;
}

// Wires the complete bar. The background's width is what the view later reads to compute
// positions, so kChampionBadgeBarWidth sets the range of travel: at 630 with the default paddings,
// x runs from 15 to 615.
ChampionBadgeProgressBarView* GemBar(engine::GameObject& parent) {
  engine::GameObject* object = shared::UiChild(parent, "BadgeBar", {0.0f, 0.0f}, {kChampionBadgeBarWidth, 200.0f});
  auto* bar = object->AddComponent<ChampionBadgeProgressBarView>();
  const engine::Vector2 size{kChampionBadgeBarWidth, 50.0f};
  bar->_background = ui::RectTransform::Of(Picture(*object, "BadgeBarBackground", {0.0f, 0.0f}, size)->GetGameObject());
  // Both fills get the background's size and stay active until the first RefreshView, which shows
  // one and hides the other.
  bar->_fillBarEnabled =
      ui::RectTransform::Of(Picture(*object, "BadgeBarFillEnabled", {0.0f, 0.0f}, size)->GetGameObject());
  bar->_fillBarDisabled =
      ui::RectTransform::Of(Picture(*object, "BadgeBarFillDisabled", {0.0f, 0.0f}, size)->GetGameObject());
  bar->_checkpoint =
      ui::RectTransform::Of(Picture(*object, "BadgeBarCheckpoint", {0.0f, 0.0f}, {8.0f, 60.0f})->GetGameObject());
  // The label is a child of the holder, so moving or hiding the holder takes the text along.
  // RefreshView changes the holder's x and keeps the -60 given here.
  engine::GameObject* minHolder = shared::UiChild(*object, "BadgeBarMinHolder", {0.0f, -60.0f}, {160.0f, 50.0f});
  bar->_minGemsHolder = ui::RectTransform::Of(*minHolder);
  bar->_minGemsText = shared::UiLabel(*minHolder, "BadgeBarMin", {0.0f, 0.0f}, {160.0f, 50.0f});
  bar->_maxGemsText = shared::UiLabel(*object, "BadgeBarMax", {kChampionBadgeBarWidth * 0.5f, -60.0f}, {160.0f, 50.0f});
  // RefreshView replaces the x of 0 but keeps the height of 70, so the balloon's vertical place is
  // decided here alone.
  bar->_balloon = Balloon(*object, "BadgeBarBalloon", {0.0f, 70.0f});
  return bar;
}

// Makes a line of text that starts hidden and is shown by activating the returned object. The
// label is not returned; it is reachable as a child named `name` plus "Text".
engine::GameObject* Holder(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* holder = shared::UiChild(parent, name, position, kLineSize);
  shared::UiLabel(*holder, name + "Text", {0.0f, 0.0f}, kLineSize);
  holder->SetActive(false);
  return holder;
}

void BuildChampionBadgePopupView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ChampionBadgePopupView>();
  // The full-screen close button hangs on the root as a sibling of the panel, so the panel can be
  // moved or resized without affecting the area that closes the popup.
  view->_backgroundCloseButton = PlainButton(root, "BadgeBackground", {0.0f, 0.0f}, kFullScreen);
  engine::GameObject* panel = shared::UiChild(root, "BadgePanel", {0.0f, 0.0f}, {1000.0f, 1800.0f});
  panel->AddComponent<ui::Image>();
  view->_currentBadge = Badge(*panel, "CurrentBadge", {0.0f, 500.0f}, {500.0f, 600.0f});
  view->_championBadgeProgressBarView = GemBar(*panel);
  // The second badge and both increase texts are children of this section, so switching the
  // section's object shows or hides them together.
  engine::GameObject* upgrade = shared::UiChild(*panel, "BadgeUpgradeSection", {0.0f, -350.0f}, {900.0f, 300.0f});
  view->_upgradeSectionHolder = upgrade;
  view->_upgradeBadge = Badge(*upgrade, "UpgradeBadge", {-300.0f, 0.0f}, {200.0f, 240.0f});
  view->_maxGemsIncreaseText = shared::UiLabel(*upgrade, "BadgeMaxGemsIncrease", {150.0f, 50.0f}, {500.0f, 60.0f});
  view->_gemsPerPointIncreaseText =
      shared::UiLabel(*upgrade, "BadgeGemsPerPointIncrease", {150.0f, -50.0f}, {500.0f, 60.0f});
  view->_buyingWillGiveYouText = shared::UiLabel(*panel, "BadgeClaimLine", {0.0f, 150.0f}, kLineSize);
  // This tip and the last-chance and offer-ends tips below share the spot at y -150. The other two
  // start hidden, so just this one is active at first; showing another means hiding it.
  view->_stillPayTipText = shared::UiLabel(*panel, "BadgeTip", {0.0f, -150.0f}, kLineSize);
  view->_timeRemainingText = shared::UiLabel(*panel, "BadgeTimeRemaining", {0.0f, -220.0f}, kLineSize);
  view->_lastChanceTitleHolder = Holder(*panel, "BadgeLastChanceTitle", {0.0f, 820.0f});
  view->_lastChanceTipHolder = Holder(*panel, "BadgeLastChanceTip", {0.0f, -150.0f});
  view->_offerEndsTipHolder = Holder(*panel, "BadgeOfferEndsTip", {0.0f, -150.0f});
  engine::GameObject* giveUp = shared::UiChild(*panel, "BadgeGiveUpHolder", {-250.0f, -700.0f}, kButtonSize);
  view->_giveUpButtonHolder = giveUp;
  view->_giveUpButton = PlainButton(*giveUp, "BadgeGiveUp", {0.0f, 0.0f});
  // Hiding the holder hides the button inside it, so the button itself stays active and appears as
  // soon as the holder does.
  giveUp->SetActive(false);
  // The enabled and disabled claim buttons occupy the same rectangle and both start active, so
  // showing one state means hiding the other button.
  view->_enabledClaimFreeButton = PlainButton(*panel, "BadgeClaim", {0.0f, -700.0f});
  view->_disabledClaimFreeButton = PlainButton(*panel, "BadgeClaimDisabled", {0.0f, -700.0f});
  view->_closeButton = PlainButton(*panel, "BadgeClose", {440.0f, 840.0f}, {110.0f, 110.0f});
  view->_infoButton = PlainButton(*panel, "BadgeInfo", {-440.0f, 840.0f}, {110.0f, 110.0f});
  view->_upgradeSeconds = kChampionBadgeUpgradeSeconds;
  // Splits the upgrade into thirds: with 1.5 seconds the gems signal is set to 0.5 and the refresh
  // signal to 1.0. Deriving them from the constant keeps their order and spacing when the duration
  // changes.
  view->_gemsSignalSeconds = kChampionBadgeUpgradeSeconds / 3.0f;
  view->_refreshSignalSeconds = kChampionBadgeUpgradeSeconds * 2.0f / 3.0f;
  // Added last, since it needs the finished panel object as well as the root.
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "BadgeEnter");
}

// Follows the popup's pattern of full-screen root, panel and enter transition, but has no
// background button: the one close button is in the panel.
void BuildChampionBadgeInfoPopupView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<ChampionBadgeInfoPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "InfoBadgePanel", {0.0f, 0.0f}, {1000.0f, 1500.0f});
  panel->AddComponent<ui::Image>();
  view->_championBadge = Badge(*panel, "InfoBadge", {0.0f, 200.0f}, {700.0f, 840.0f});
  view->_closeButton = PlainButton(*panel, "InfoBadgeClose", {440.0f, 690.0f}, {110.0f, 110.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "InfoBadgeEnter");
}

void BuildChampionBadgeButtonView(engine::GameObject& root) {
  shared::UiRect(root, {240.0f, 300.0f});
  auto* view = root.AddComponent<ChampionBadgeButtonView>();
  view->_button = PlainButton(root, "HomeBadgeButton", {0.0f, 0.0f}, {240.0f, 300.0f});
  // The field was assigned on the line before, so Get is used without a null check. The parts
  // below become children of the button's object, not of the root, and so follow it when it moves
  // or is hidden.
  engine::GameObject& face = view->_button.Get()->GetGameObject();
  engine::GameObject* gradient = shared::UiChild(face, "HomeBadgeGradient", {0.0f, 0.0f}, {240.0f, 300.0f});
  gradient->AddComponent<ui::Image>();
  view->_gradientBg = gradient;
  view->_tinyBadgeView = Badge(face, "HomeBadge", {0.0f, 30.0f}, {160.0f, 190.0f});
  view->_balloonView = Balloon(face, "HomeBadgeBalloon", {0.0f, 130.0f});
  engine::GameObject* getNow = shared::UiChild(face, "HomeBadgeGetNow", {0.0f, -110.0f}, {240.0f, 50.0f});
  shared::UiLabel(*getNow, "HomeBadgeGetNowText", {0.0f, 0.0f}, {240.0f, 50.0f});
  // The view gets the object that holds the text, not the label, so it can show or hide the line
  // but has no direct field for its wording.
  view->_getNowText = getNow;
  engine::GameObject* timer = shared::UiChild(face, "HomeBadgeTimer", {0.0f, -160.0f}, {240.0f, 50.0f});
  // The timer needs two fields: the label to write the time into, and the surrounding object to
  // show or hide the whole timer.
  view->_timerText = shared::UiLabel(*timer, "HomeBadgeTimerText", {0.0f, 0.0f}, {240.0f, 50.0f});
  view->_timer = timer;
  view->_progressBar = shop::BuildProgressBar(face, "HomeBadgeBar");
}

}  // namespace

// The builders have internal linkage, so this registration is their way out of the file. The names
// come from the header's constants, and code that creates a view must use the same ones.
void RegisterChampionBadgeViewBuilders(engine::World& world) {
  world.RegisterTemplate(kChampionBadgePopupViewBuilder, &BuildChampionBadgePopupView);
  world.RegisterTemplate(kChampionBadgeInfoPopupViewBuilder, &BuildChampionBadgeInfoPopupView);
  world.RegisterTemplate(kChampionBadgeButtonViewBuilder, &BuildChampionBadgeButtonView);
}

}  // namespace progression
