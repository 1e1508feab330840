/*
 * Assembles the hub's screens, popups, tour card and camera rig in code, as trees of named
 * objects. Each Build function puts its view component on the root it is given, creates the
 * children parent first, and stores them in the view's fields, so a field is set only after
 * AddComponent has returned. Parts that start hidden are built and wired in full, then switched
 * off. RegisterViewBuilders ties the functions to template names; the tab bar and the tour
 * carousel keep such a name for the buttons and cards they need, while the hub's view calls the
 * tab bar's builder itself.
 */
#include "ui/screens/main_hub/view_templates.h"

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite.h"
#include "platform/ui/camera_mixer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/image_effects/blur_camera.h"
#include "ui/framework/image_effects/color_correct_effect.h"
#include "ui/framework/image_effects/color_grade_effect.h"
#include "ui/framework/image_effects/tilt_shift_blur.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/background_scene_view.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_view.h"
#include "ui/screens/main_hub/main_hub_view.h"
#include "ui/screens/main_hub/remote_download_popup_view.h"
#include "ui/screens/main_hub/tour_card_view.h"
#include "ui/screens/main_hub/tour_info_view.h"
#include "ui/screens/main_hub/tour_selection_view.h"
#include "ui/screens/main_hub/tour_selection_view_scroll.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"

namespace main_hub {

namespace {

// Why these sizes: a button's icon and its two resting places, laid out on
// the reference resolution.
constexpr engine::Vector2 kIconSize{110.0f, 110.0f};
// Relative to the button's centre, so a selected icon rests 30 units higher than an unselected
// one.
constexpr engine::Vector2 kSelectedIconPosition{0.0f, 30.0f};
constexpr engine::Vector2 kUnselectedIconPosition{0.0f, 0.0f};
// Also the size the two badge sprites are requested with, so the sprites and the badge image stay
// the same size.
constexpr engine::Vector2 kBadgeSize{60.0f, 60.0f};
// The download popup's panel and its progress bar.
constexpr engine::Vector2 kDownloadPanelSize{960.0f, 900.0f};
// The fill has this same size and is shifted left by half its width, so a change here moves the
// bar and its fill together.
constexpr engine::Vector2 kDownloadBarSize{800.0f, 50.0f};
constexpr engine::Vector2 kDownloadButtonSize{280.0f, 120.0f};
// A tour card and its buttons; the info popup's panel.
constexpr engine::Vector2 kTourCardSize{882.0f, 1400.0f};
constexpr engine::Vector2 kTourCardButtonSize{240.0f, 110.0f};
constexpr engine::Vector2 kTourInfoPanelSize{960.0f, 1400.0f};

// Adds one virtual camera as a child of the mixer. The position is local to the mixer, so moving
// the rig's root moves all its views along with it.
ui::VirtualCamera* View(engine::GameObject& mixer, const std::string& name, engine::Vector3 position) {
  engine::GameObject* object = mixer.GetWorld().CreateGameObject(name, &mixer);
  object->GetTransform().SetLocalPosition(position);
  return object->AddComponent<ui::VirtualCamera>();
}

}  // namespace

// Gathers a button's parts under one root. The anchors, the icon's root and the label are
// siblings, so their positions are in the same space and the icon can be moved to an anchor by
// that anchor's own position.
void BuildMainHubTabBarItemView(engine::GameObject& root) {
  // A root that already has a RectTransform keeps it; one is added only to a plain object, so the
  // builder works on both.
  ui::RectTransform* rect =
      ui::RectTransform::Of(root) ? ui::RectTransform::Of(root) : root.AddComponent<ui::RectTransform>();
  // The starting size is a square of 220 by 220. Inside the bar the layout group controls the
  // children's width and height, so this size does not decide the width there; the layout element
  // does.
  rect->SetSizeDelta({kTabBarHeight, kTabBarHeight});
  auto* view = root.AddComponent<MainHubTabBarItemView>();
  // The fully transparent image draws nothing but gives the button its whole square as an area to
  // press, not just the icon.
  root.AddComponent<ui::Image>()->SetColor(engine::Color::Clear());
  view->buttonClick = root.AddComponent<ui::Button>();
  view->layoutElement = root.AddComponent<ui::LayoutElement>();

  engine::GameObject* group = shared::UiChild(root, "TabSelectedGroup", {0.0f, 0.0f}, {kTabBarHeight, kTabBarHeight});
  view->selectedCanvasGroup = group->AddComponent<ui::CanvasGroup>();
  view->selectedBackground =
      shared::UiChild(*group, "TabSelected", {0.0f, 0.0f}, {kTabBarHeight, kTabBarHeight})->AddComponent<ui::Image>();

  view->tabSelectedImageAnchor =
      ui::RectTransform::Of(*shared::UiChild(root, "TabIconSelectedAnchor", kSelectedIconPosition, kIconSize));
  view->tabUnSelectedImageAnchor =
      ui::RectTransform::Of(*shared::UiChild(root, "TabIconUnselectedAnchor", kUnselectedIconPosition, kIconSize));
  // The icon's root starts at the unselected place, so a new button looks unselected before
  // anything moves it. The image sits on a child at offset zero, which leaves the root free to be
  // moved as a whole.
  engine::GameObject* icon_root = shared::UiChild(root, "TabIconRoot", kUnselectedIconPosition, kIconSize);
  view->imageRoot = ui::RectTransform::Of(*icon_root);
  view->imageIcon = shared::UiChild(*icon_root, "TabIcon", {0.0f, 0.0f}, kIconSize)->AddComponent<ui::Image>();
  // The label is wider than its button: 220 * 1.75 = 385 units across, centred 70 below the
  // middle, so a long name may reach over the neighbouring buttons.
  view->labelName = shared::UiLabel(root, "TabLabel", {0.0f, -70.0f}, {kTabBarHeight * 1.75f, 50.0f});

  engine::GameObject* notification =
      shared::UiChild(root, "TabNotification", {0.0f, 0.0f}, {kTabBarHeight, kTabBarHeight});
  notification->AddComponent<ui::Image>();
  // The view holds the object and not its image, so showing the notification means activating the
  // object. The fade below is a sibling and not a child, so each of the two is switched by itself.
  notification->SetActive(false);
  view->notificationBackground = notification;
  engine::GameObject* fade = shared::UiChild(root, "TabNotificationFade", {0.0f, 0.0f}, {kTabBarHeight, kTabBarHeight});
  view->notificationFade = fade->AddComponent<ui::Image>();
  view->notificationFadeAnim = fade->AddComponent<framework::effects::FxActionPlayer>();
  // The image and the player share this object, so it has to be active before the fade can be
  // seen.
  fade->SetActive(false);

  engine::GameObject* badge = shared::UiChild(root, "TabBadge", {70.0f, 70.0f}, kBadgeSize);
  view->imageBadge = badge->AddComponent<ui::Image>();
  view->textBadge = shared::UiLabel(*badge, "TabBadgeText", {0.0f, 0.0f}, kBadgeSize);
  // Both colours are fetched up front and neither is put on the badge image here; the view needs
  // to set one of them when it shows the badge.
  view->imageBadgeRed = engine::Sprite::Named("tab_badge_red", kBadgeSize.x, kBadgeSize.y);
  view->imageBadgeGreen = engine::Sprite::Named("tab_badge_green", kBadgeSize.x, kBadgeSize.y);
  // Switching the badge off hides its text too, since the text is its child. The message below
  // works the same way.
  badge->SetActive(false);

  engine::GameObject* message = shared::UiChild(root, "TabMessage", {0.0f, 90.0f}, {kTabBarHeight, 60.0f});
  view->imageMsg = message->AddComponent<ui::Image>();
  view->textMsg = shared::UiLabel(*message, "TabMessageText", {0.0f, 0.0f}, {kTabBarHeight, 60.0f});
  view->animMsg = message->AddComponent<framework::effects::FxActionPlayer>();
  message->SetActive(false);
}

void BuildMainHubTabBarView(engine::GameObject& root) {
  auto* view = root.AddComponent<MainHubTabBarView>();
  engine::GameObject* panel = shared::UiChild(root, "TabBarPanel", {0.0f, 0.0f}, {kTabBarWidth, kTabBarHeight});
  auto* layout = panel->AddComponent<ui::HorizontalLayoutGroup>();
  // The layout sets each button's width and height. Height is stretched to the full bar, but spare
  // width is not shared out: five buttons that prefer 200 units take 1000 of the 1125 and leave
  // 125 empty at the end.
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(true);
  view->rootPanel = ui::RectTransform::Of(*panel);
  // Just the template's name is stored and no button is built here, so the name must be registered
  // with the world before the bar creates its first button.
  view->tabTemplate = kMainHubTabBarItemViewBuilder;
}

// The rig's parts are children of the root: the two real cameras, the mixer with its views, and
// the shadow collector. The image effects sit on the main camera's object alone; the character
// camera gets none.
void BuildMainHubCamera(engine::GameObject& root) {
  engine::World& world = root.GetWorld();
  auto* rig = root.AddComponent<MainHubCamera>();

  engine::GameObject* main_camera = world.CreateGameObject("HubCamera", &root);
  rig->_camera = main_camera->AddComponent<engine::Camera>();
  main_camera->AddComponent<ui::CameraBrain>();
  rig->_tiltShift = main_camera->AddComponent<framework::image_effects::TiltShiftBlur>();
  // The hub's look: neutral colour correction and a grading without a look-up texture until the art sets one.
  main_camera->AddComponent<framework::image_effects::ColorCorrectEffect>();
  main_camera->AddComponent<framework::image_effects::ColorGradeEffect>();
  auto* blur = main_camera->AddComponent<framework::image_effects::BlurCamera>();
  blur->blurMat = engine::Material::Create("HubBackgroundBlur");
  blur->blitFlipMat = engine::Material::Create("HubBackgroundBlurFlip");
  rig->_blurCamera = blur;

  engine::GameObject* character_camera = world.CreateGameObject("CharacterCamera", &root);
  rig->_characterCamera = character_camera->AddComponent<engine::Camera>();

  // The virtual cameras must be children of this object, which is why the mixer is created before
  // the calls to View.
  engine::GameObject* mixer = world.CreateGameObject("HubViews", &root);
  auto* mixing = mixer->AddComponent<ui::CameraMixer>();
  rig->_mixingCamera = mixing;
  rig->_mainMenuVirtualCamera = View(*mixer, "MainMenuView", {0.0f, 1.5f, 4.0f});
  rig->_deckVirtualCamera = View(*mixer, "DeckView", {0.8f, 1.2f, 3.0f});
  rig->_shopVirtualCamera = View(*mixer, "ShopView", {0.0f, 3.0f, 6.0f});
  rig->_inboxVirtualCamera = View(*mixer, "InboxView", {-2.0f, 2.0f, 5.0f});
  rig->_eventsVirtualCamera = View(*mixer, "EventsView", {2.0f, 2.0f, 5.0f});
  rig->_tourSelectionVirtualCamera = View(*mixer, "TourSelectionView", {0.0f, 6.0f, 9.0f});
  rig->_skinsVirtualCamera = View(*mixer, "SkinsView", {0.0f, 1.2f, 2.5f});
  // The main menu's view is the only one given a weight here, so the mixer starts on it with no
  // blend from another view. The line needs the field filled above, so it has to follow the calls
  // to View.
  mixing->SetWeight(*rig->_mainMenuVirtualCamera.Get(), 1.0f);

  engine::GameObject* shadow = world.CreateGameObject("ShadowCollector", &root);
  auto* collector = shadow->AddComponent<engine::MeshRenderer>();
  engine::MaterialPtr shadow_material = engine::Material::Create("HubShadowCollector");
  // The intensity is set before the material is moved into the renderer; after the move
  // shadow_material must not be used again. The starting value is the same hard intensity the rig
  // receives below, so the first picture agrees with one of the rig's two levels.
  shadow_material->SetFloat(MainHubCamera::kShadowIntensity, kShadowHardIntensity);
  collector->SetMaterial(std::move(shadow_material));
  rig->_shadowCollector = collector;

  rig->_shadowSoftIntensity = kShadowSoftIntensity;
  rig->_shadowHardIntensity = kShadowHardIntensity;
  rig->_tiltBlurMainStart = kTiltBlurMainStart;
  rig->_tiltBlurMainRange = kTiltBlurMainRange;
  rig->_tiltBlurDeckStart = kTiltBlurDeckStart;
  rig->_tiltBlurDeckRange = kTiltBlurDeckRange;
}

// Lays the popup out around the panel's centre. The presses of its two buttons are not bound here,
// unlike in the tour builders; the view only exposes the buttons through its fields.
void BuildRemoteDownloadPopupView(engine::GameObject& root) {
  auto* view = root.AddComponent<RemoteDownloadPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "DownloadPanel", {0.0f, 0.0f}, kDownloadPanelSize);
  panel->AddComponent<ui::Image>();
  view->_textTitle = shared::UiLabel(*panel, "DownloadTitle", {0.0f, 360.0f}, {860.0f, 100.0f});
  view->_textHeadline = shared::UiLabel(*panel, "DownloadHeadline", {0.0f, 240.0f}, {860.0f, 80.0f});
  view->_textDescription = shared::UiLabel(*panel, "DownloadDescription", {0.0f, 100.0f}, {860.0f, 160.0f});
  view->_textProgress = shared::UiLabel(*panel, "DownloadProgress", {0.0f, -40.0f}, {860.0f, 70.0f});
  view->_textRemaining = shared::UiLabel(*panel, "DownloadRemaining", {0.0f, -200.0f}, {860.0f, 60.0f});
  view->_textRemaining.Get()->GetGameObject().SetActive(false);

  engine::GameObject* bar = shared::UiChild(*panel, "DownloadBar", {0.0f, -120.0f}, kDownloadBarSize);
  bar->AddComponent<ui::Image>();
  // With its pivot on the left edge, the fill is placed at -800 / 2 = -400, the bar's left end,
  // and at full scale covers the bar from -400 to 400.
  engine::GameObject* fill =
      shared::UiChild(*bar, "DownloadBarFill", {-kDownloadBarSize.x / 2.0f, 0.0f}, kDownloadBarSize);
  fill->AddComponent<ui::Image>();
  ui::RectTransform* fill_rect = ui::RectTransform::Of(*fill);
  fill_rect->SetPivot({0.0f, 0.5f});
  // Progress is shown by the horizontal scale, so 0 is an empty bar. A scale of 0.25 gives 200
  // units, from -400 to -200. Without the left pivot the fill would grow from its middle.
  fill->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
  view->_progressBar = fill_rect;

  // The error image has the same centre as the progress text, (0, -40), so the two overlap if both
  // are active.
  engine::GameObject* error = shared::UiChild(*panel, "DownloadError", {0.0f, -40.0f}, {90.0f, 90.0f});
  error->AddComponent<ui::Image>();
  error->SetActive(false);
  view->_errorImage = error;
  framework::widgets::AnimatedButton* retry =
      shared::UiButton(*panel, "DownloadRetry", {0.0f, -330.0f}, kDownloadButtonSize);
  retry->GetGameObject().SetActive(false);
  // One button fills two fields: its object, for showing and hiding it, and the button itself, for
  // its presses.
  view->_retryButton = &retry->GetGameObject();
  view->retryButtonClick = retry;
  view->closeButtonClick = shared::UiButton(*panel, "DownloadClose", {400.0f, 390.0f}, {110.0f, 110.0f});

  view->_transition = shared::AddPopupEnterTransition(root, *panel, "DownloadEnter");
}

// Builds the tabs' container and the bar at the bottom. The chrome is created after the container
// and beside it, so whatever is put into the tabs does not become a child of the chrome.
void BuildMainHubView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<MainHubView>();
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  view->_tabs = shared::UiChild(root, "Tabs", {0.0f, 0.0f}, screen);
  // Positions count from the screen's centre. On the 1125 x 2436 reference the chrome's centre is
  // at (220 - 2436) / 2 = -1108, so its lower edge is at -1218, exactly the bottom of the screen.
  engine::GameObject* chrome =
      shared::UiChild(root, "HubChrome", {0.0f, (kTabBarHeight - screen.y) / 2.0f}, {kTabBarWidth, kTabBarHeight});
  engine::GameObject* bar = shared::UiChild(*chrome, "TabBar", {0.0f, 0.0f}, {kTabBarWidth, kTabBarHeight});
  // This is a direct call and not a lookup by name, so registering another builder under the tab
  // bar's name does not change the bar inside the hub. The builder returns nothing, hence the
  // component is fetched from the object afterwards.
  BuildMainHubTabBarView(*bar);
  view->mainTabBar = bar->GetComponent<MainHubTabBarView>();
}

// The image gets its size here but no sprite, so the picture has to be set on the view later.
void BuildBackgroundSceneView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<framework::widgets::BackgroundSceneView>();
  view->imageBackground =
      shared::UiChild(root, "BackgroundImage", {0.0f, 0.0f}, framework::MainCanvasView::kReferenceResolution)
          ->AddComponent<ui::Image>();
}

// Builds the carousel first, then three buttons that start hidden. The presses are bound to the
// view on the root, so the view has to exist before the buttons are wired.
void BuildTourSelectionView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<TourSelectionView>();
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  // The area is as wide as the screen and as high as a card. A centred card of 882 leaves (1125 -
  // 882) / 2 = 121.5 units free on each side, where the neighbouring cards can show.
  engine::GameObject* area = shared::UiChild(root, "TourCarousel", {0.0f, 0.0f}, {screen.x, kTourCardSize.y});
  auto* group = area->AddComponent<ui::CanvasGroup>();
  area->AddComponent<ui::Image>()->SetColor(engine::Color::Clear());  // catches the drags
  engine::GameObject* content = ui::CreateUiObject(root.GetWorld(), "TourCarouselContent", area);
  auto* scroll = area->AddComponent<ui::ScrollRect>();
  scroll->SetContent(ui::RectTransform::Of(*content));
  // Dragging is horizontal only, and the unrestricted movement means the scroll area itself does
  // not stop or spring back at the ends; keeping a card in view is left to the carousel's
  // snapping.
  scroll->SetVertical(false);
  scroll->SetMovementType(ui::ScrollRect::MovementType::kUnrestricted);
  auto* list = area->AddComponent<ui::RecyclingList>();
  // The carousel, the scroll area, the list and the canvas group all sit on the one object. The
  // references are assigned after the component is added, so its construction cannot rely on them.
  auto* carousel = area->AddComponent<TourSelectionViewScroll>();
  carousel->_canvasGroup = group;
  carousel->_scrollRect = ui::RectTransform::Of(*area);
  carousel->_scroller = scroll;
  carousel->list = list;
  // Cards are built from this template name, so the name must be registered before the list
  // creates its first card.
  carousel->cardTemplate = kTourCardViewBuilder;
  view->_panelTourCard = carousel;
  view->_scroller = list;

  framework::widgets::AnimatedButton* skip = shared::UiButton(root, "TourPreviewSkip", {420.0f, 1000.0f}, kIconSize);
  shared::BindPress(skip, view, &TourSelectionView::HideTourPreview);
  skip->GetGameObject().SetActive(false);
  // The view keeps the button's object because it shows and hides it; the press is already bound.
  // The two free-reward buttons below follow the same pattern.
  view->_tourPreviewButton = &skip->GetGameObject();
  framework::widgets::AnimatedButton* coins = shared::UiButton(root, "FreeCoins", {-400.0f, -800.0f}, kIconSize);
  shared::BindPress(coins, view, &TourSelectionView::ButtonFreeCoinsClick);
  coins->GetGameObject().SetActive(false);
  view->_btFreeCoints = &coins->GetGameObject();
  framework::widgets::AnimatedButton* tickets = shared::UiButton(root, "FreeTickets", {400.0f, -800.0f}, kIconSize);
  shared::BindPress(tickets, view, &TourSelectionView::ButtonFreeTicketClick);
  tickets->GetGameObject().SetActive(false);
  view->_btFreeTickets = &tickets->GetGameObject();
}

// Builds every part of the card for all its states at once and hides none of them, so the parts to
// show have to be chosen after the build. Parts that belong together are children of one panel and
// can be switched with it.
void BuildTourCardView(engine::GameObject& root) {
  ui::RectTransform* rect =
      ui::RectTransform::Of(root) ? ui::RectTransform::Of(root) : root.AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(kTourCardSize);
  auto* card = root.AddComponent<TourCardView>();
  card->_canvasGroupCard = root.AddComponent<ui::CanvasGroup>();
  shared::BindPress(shared::AddButton(root), card, &TourCardView::OnCardButtonClick);
  // Presses and releases on the card reach the carousel, which snaps on a release.
  root.AddComponent<TourCardEventTrigger>();
  // The helpers for plain objects, texts and images place them at their parent's centre, 100 high
  // and as wide as the card. Only the buttons are given positions of their own.
  const auto object = [](engine::GameObject& parent, const char* name) {
    return shared::UiChild(parent, name, {0.0f, 0.0f}, {kTourCardSize.x, 100.0f});
  };
  const auto text = [](engine::GameObject& parent, const char* name) {
    return shared::UiLabel(parent, name, {0.0f, 0.0f}, {kTourCardSize.x, 100.0f});
  };
  const auto image = [&](engine::GameObject& parent, const char* name) {
    return object(parent, name)->AddComponent<ui::Image>();
  };
  // Returns the button's object and not the button, because the card's fields hold objects to show
  // or hide. The handler is a member of TourCardView, bound to the owner passed in.
  const auto button = [](engine::GameObject& parent, const char* name, engine::Vector2 position, TourCardView* owner,
                         void (TourCardView::*press)()) {
    framework::widgets::AnimatedButton* b = shared::UiButton(parent, name, position, kTourCardButtonSize);
    shared::BindPress(b, owner, press);
    return &b->GetGameObject();
  };
  card->_imgTourBg = image(root, "imgTourBg");
  card->_imgTourBadge = image(root, "imgTourBadge");
  card->_imgUnlockTourBadge = image(root, "imgUnlockTourBadge");
  card->_lblTour = text(root, "lblTour");
  card->_statsButton = button(root, "statsButton", {-300.0f, 450.0f}, card, &TourCardView::OnAttributesClick);
  // This reads the field assigned just above, so the order matters. As a child of the button, the
  // character image is hidden along with it; the cap text relates to its tag in the same way.
  card->_statsCharacter = image(*card->_statsButton.Get(), "statsCharacter");
  card->_capTag = object(root, "capTag");
  card->_capText = text(*card->_capTag.Get(), "capText");

  engine::GameObject* stats = object(root, "pnStats");
  card->_pnStats = stats;
  card->_lblWin = text(*stats, "lblWin");
  card->_lblWinValue = text(*stats, "lblWinValue");
  card->_imgTrophies = image(*stats, "imgTrophies");
  card->_objTrophies = object(*stats, "objTrophies");
  card->_objTrophiesMax = object(*stats, "objTrophiesMax");
  card->_lblTrophies = text(*stats, "lblTrophies");
  card->_lblLose = text(*stats, "lblLose");
  card->_lblLoseValue = text(*stats, "lblLoseValue");
  engine::GameObject* practice = object(root, "pnStatsPractice");
  card->_pnStatsPractice = practice;
  card->_lblStatsPracticeScore = text(*practice, "lblStatsPracticeScore");

  engine::GameObject* locked = object(root, "pnLocked");
  card->_pnLocked = locked;
  card->_imgLock = &image(*locked, "imgLock")->GetGameObject();
  card->_btnInfo = button(*locked, "btnInfo", {300.0f, 450.0f}, card, &TourCardView::OnInfoClick);
  card->_lbLockedTrophies = text(*locked, "lbLockedTrophies");
  card->_lbUnlocksAt = object(*locked, "lbUnlocksAt");
  // The relocked statistics repeat the parts of the normal statistics panel under their own names.
  // Their panel is a child of the card and not of the relocked panel below, so each can be shown
  // without the other.
  engine::GameObject* relockedStats = object(root, "pnRelockedStats");
  card->_pnRelockedStats = relockedStats;
  card->_lblRelockedWin = text(*relockedStats, "lblRelockedWin");
  card->_lblRelockedWinValue = text(*relockedStats, "lblRelockedWinValue");
  card->_imgRelockedTrophies = image(*relockedStats, "imgRelockedTrophies");
  card->_objRelockedTrophies = object(*relockedStats, "objRelockedTrophies");
  card->_objRelockedTrophiesMax = object(*relockedStats, "objRelockedTrophiesMax");
  card->_lblRelockedTrophies = text(*relockedStats, "lblRelockedTrophies");
  card->_lblRelockedLose = text(*relockedStats, "lblRelockedLose");
  card->_lblRelockedLoseValue = text(*relockedStats, "lblRelockedLoseValue");
  engine::GameObject* relocked = object(root, "pnRelocked");
  card->_pnRelocked = relocked;
  card->_lbRelockedTrophies = text(*relocked, "lbRelockedTrophies");

  engine::GameObject* prize = object(root, "pnPrize");
  card->_pnPrize = prize;
  card->_lblPrize = text(*prize, "lblPrize");
  card->_lblPrizeValue = text(*prize, "lblPrizeValue");
  card->_lblEntryFree = text(root, "lblEntryFree");
  // The two play buttons share one place, (0, -500), and one handler. Only one of them should be
  // active at a time, and the handler cannot tell from the call which was pressed.
  card->_btPlay = button(root, "btPlay", {0.0f, -500.0f}, card, &TourCardView::OnPlayClick);
  card->_btPlayPractice = button(root, "btPlayPractice", {0.0f, -500.0f}, card, &TourCardView::OnPlayClick);
  card->_loadingBar = image(root, "loadingBar");
  card->_lblNextFreeEntryIn = text(root, "lblNextFreeEntryIn");
  // The enabled form is a real button, while the disabled form is a plain object without a press.
  card->_freeEntryEnabled = button(root, "freeEntryEnabled", {300.0f, -500.0f}, card, &TourCardView::FreeEntryClicked);
  card->_freeEntryDisabled = object(root, "freeEntryDisabled");
  card->_unlockStart = object(root, "unlockStart");
  card->_unlockEnd = object(root, "unlockEnd");
  card->_btTourPreview = button(root, "btTourPreview", {300.0f, 300.0f}, card, &TourCardView::OnShowPreviewClick);
  // Each card creates its own material object, so changing it on one card leaves the others as
  // they are.
  card->_matGrayscale = std::make_shared<ui::Material>("TourCardGrayscale");
}

// Takes the reward rows' template name as a second argument and only hands it to the view; the
// rewards grid is empty when this returns.
void BuildTourInfoView(engine::GameObject& root, const std::string& rowTemplate) {
  auto* view = root.AddComponent<TourInfoView>();
  engine::GameObject* panel = shared::UiChild(root, "TourInfoPanel", {0.0f, 0.0f}, kTourInfoPanelSize);
  panel->AddComponent<ui::Image>();
  view->_title = shared::UiLabel(*panel, "TourInfoTitle", {0.0f, 560.0f}, {860.0f, 100.0f});
  view->_capDescription = shared::UiLabel(*panel, "TourInfoCapDescription", {0.0f, 440.0f}, {860.0f, 100.0f});
  for (int i = 0; i < 3; ++i) {
    // The three texts stand at x = -300, 0 and 300. Each is 200 wide, which leaves gaps of 100
    // between them.
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    view->_itemsLevels.emplace_back(
        shared::UiLabel(*panel, "TourInfoItemLevel" + std::to_string(i), {x, 330.0f}, {200.0f, 80.0f}));
  }
  engine::GameObject* grid = shared::UiChild(*panel, "TourInfoRewards", {0.0f, -150.0f}, {860.0f, 800.0f});
  auto* layout = grid->AddComponent<ui::VerticalLayoutGroup>();
  // Rows are not stretched to fill the grid's 800 units, so a short list keeps its rows' height.
  layout->SetChildForceExpandHeight(false);
  view->_rewardsGrid = grid;
  view->_bagRowTemplate = rowTemplate;
  // No field keeps the close button; its bound press is its only link to the view.
  shared::BindPress(shared::UiButton(*panel, "TourInfoClose", {400.0f, 620.0f}, {110.0f, 110.0f}), view,
                    &TourInfoView::OnClose);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "TourInfoEnter");
}

// Only ties names to functions, and builds nothing. Call it before anything creates one of these
// templates by name.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kMainHubTabBarItemViewBuilder, &BuildMainHubTabBarItemView);
  world.RegisterTemplate(kMainHubTabBarViewBuilder, &BuildMainHubTabBarView);
  world.RegisterTemplate(kMainHubCameraBuilder, &BuildMainHubCamera);
  world.RegisterTemplate(kRemoteDownloadPopupViewBuilder, &BuildRemoteDownloadPopupView);
  world.RegisterTemplate(kMainHubViewBuilder, &BuildMainHubView);
  world.RegisterTemplate(kBackgroundSceneViewBuilder, &BuildBackgroundSceneView);
  world.RegisterTemplate(kTourSelectionViewBuilder, &BuildTourSelectionView);
  world.RegisterTemplate(kTourCardViewBuilder, &BuildTourCardView);
  // The world calls a builder with the root alone, so this lambda supplies the row template. Only
  // the name is passed on, so the bag row itself may be registered after this, as long as it is
  // there before the first row is built.
  world.RegisterTemplate(kTourInfoViewBuilder,
                         [](engine::GameObject& root) { BuildTourInfoView(root, kBagMiniViewTemplate); });
  RegisterHomeWidgetBuilders(world);
}

}  // namespace main_hub
