/*
 * Builds the object trees behind the social screens in code and stores the parts each view needs
 * in its fields. RegisterViewBuilders ties every build function to a template name, and nothing is
 * built until a world instantiates that name. Some views hold the name of a further template
 * instead of an object, so those names must be registered in the same world. The builders fix only
 * the starting state, such as what is hidden, and leave later changes to the code that uses the
 * views.
 */
#include "ui/screens/social/view_templates.h"

#include <memory>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/change_player_name_view.h"
#include "ui/screens/social/end_replay_match_view.h"
#include "ui/screens/social/friend_invite_notification_view.h"
#include "ui/screens/social/gdpr_popup_view.h"
#include "ui/screens/social/inbox_hub_view.h"
#include "ui/screens/social/inbox_popup_view.h"
#include "ui/screens/social/inbox_view.h"
#include "ui/screens/social/rating_view.h"
#include "ui/screens/social/redeem_code_view.h"

namespace social {

namespace {

// Why these sizes: each side's column on the reference resolution (1125 x 2436).
constexpr engine::Vector2 kSideSize{500.0f, 900.0f};
// The label and button sizes are shared by many of the builders below, so changing one reshapes
// several screens, not just the replay result.
constexpr engine::Vector2 kLabelSize{460.0f, 80.0f};
constexpr engine::Vector2 kFaceSize{240.0f, 240.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
constexpr engine::Vector2 kInboxPopupPanelSize{940.0f, 900.0f};

// Builds one player's column and fills its fields. `side` prefixes the object names, which keeps
// the two columns' parts apart by name. The callers pass x as -280 and 280: the centres are 560
// apart and a column is 500 wide, which leaves a gap of 60.
void BuildSide(engine::GameObject& root, const std::string& side, float x, EndReplayMatchView::Side& fields) {
  engine::GameObject* rect = shared::UiChild(root, side + "Rect", {x, 200.0f}, kSideSize);
  fields.rect = ui::RectTransform::Of(*rect);
  fields.nameLabel = shared::UiLabel(*rect, side + "Name", {0.0f, 380.0f}, kLabelSize);
  fields.faceImage = shared::UiChild(*rect, side + "Face", {0.0f, 180.0f}, kFaceSize)->AddComponent<ui::Image>();
  fields.trophiesLabel = shared::UiLabel(*rect, side + "Trophies", {0.0f, -20.0f}, kLabelSize);
  fields.scoreLabel = shared::UiLabel(*rect, side + "Score", {0.0f, -140.0f}, kLabelSize);
  ui::Text* winner = shared::UiLabel(*rect, side + "Winner", {0.0f, -260.0f}, kLabelSize);
  // The winner label, the coins and the particles all start inactive, so a fresh screen favours
  // neither side until they are switched on.
  winner->GetGameObject().SetActive(false);
  // The field takes the label's object, not its text, because activating an object is what shows
  // it.
  fields.winnerLabel = &winner->GetGameObject();
  engine::GameObject* coins = shared::UiChild(*rect, side + "Coins", {0.0f, -380.0f}, kLabelSize);
  coins->SetActive(false);
  fields.coinsObject = coins;
  // The amount and the coin picture are children of the coins object, so activating that one
  // object shows both.
  fields.coinsLabel = shared::UiLabel(*coins, side + "CoinsLabel", {60.0f, 0.0f}, {300.0f, 80.0f});
  engine::GameObject* image = shared::UiChild(*coins, side + "CoinsImage", {-160.0f, 0.0f}, {80.0f, 80.0f});
  image->AddComponent<ui::Image>();
  fields.coinsImage = ui::RectTransform::Of(*image);
  engine::GameObject* particles = shared::UiChild(*rect, side + "Particles", {0.0f, 0.0f}, kSideSize);
  particles->SetActive(false);
  fields.winnerParticles = particles;
}

// Makes a named track. Without markers it carries only its name, as the score and continue-button
// tracks do.
ui::SequenceTrack Track(const std::string& name, std::vector<ui::SequenceMarker> markers = {}) {
  ui::SequenceTrack track;
  track.name = name;
  track.markers = std::move(markers);
  return track;
}

void BuildCoin(engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); }

// The fly-in refers to its coin by template name, and the replay screen refers to the fly-in the
// same way. Registering the screen alone is therefore not enough: all three templates have to be
// in the world.
void BuildCoinsFlyIn(engine::GameObject& root) {
  auto* flyIn = root.AddComponent<framework::widgets::CurrencyAnimationBehaviour>();
  flyIn->coinPrefab = kEndReplayCoinBuilder;
}

}  // namespace

void BuildEndReplayMatchView(engine::GameObject& root) {
  auto* view = root.AddComponent<EndReplayMatchView>();
  BuildSide(root, "Player", -280.0f, view->player);
  BuildSide(root, "Opponent", 280.0f, view->opponent);
  view->coinPoolLabel = shared::UiLabel(root, "CoinPool", {0.0f, 800.0f}, kLabelSize);
  view->currencyAnimationTemplate = kEndReplayCoinsFlyInBuilder;
  view->continueButton = shared::UiButton(root, "Continue", {0.0f, -900.0f}, kButtonSize);
  view->compareButton = shared::UiButton(root, "Compare", {0.0f, -700.0f}, kButtonSize);

  // Each built screen gets a sequence asset of its own, so changing one screen's asset does not
  // touch another's.
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = "EndReplayMatchAnimation";
  asset->duration = kEndReplayAnimationSeconds;
  // The three markers all have 0.0 as their first value and differ in name and delay constant, so
  // their spacing is adjusted through the constants. Track and marker names are plain strings: a
  // misspelt one still compiles.
  asset->tracks = {Track("ScoreAnimation"),
                   Track("PlayerTrophiesAnimation", {{0.0, "PlayTrophiesAnimation", kEndReplayTrophiesDelay}}),
                   Track("RewardsAnimation", {{0.0, "PlayWinnerParticles", kEndReplayParticlesDelay},
                                              {0.0, "PlayCoinsAnimation", kEndReplayCoinsDelay}}),
                   Track("ContinueButtonAnimation")};
  auto* director =
      shared::UiChild(root, "ScreenAnimation", {0.0f, 0.0f}, {0.0f, 0.0f})->AddComponent<ui::SequenceDirector>();
  // The move leaves the local pointer empty, so the name, duration and tracks have to be filled in
  // before this.
  director->SetAsset(std::move(asset));
  view->animationPlayer = director;
}

void BuildInboxHubView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxHubView>();
  view->tabContainer = shared::UiChild(root, "InboxTabs", {0.0f, -100.0f}, {1125.0f, 2000.0f});
  engine::GameObject* bar = shared::UiChild(root, "InboxTabBar", {0.0f, 1050.0f}, {1125.0f, 120.0f});
  auto* tabBar = bar->AddComponent<InboxMenuTabVarView>();
  // The bar object carries the tab bar component and is also its root panel. The items are not
  // built here: the component gets the name of the item template, which
  // BuildInboxMenuTabBarItemView fills in.
  tabBar->rootPanel = bar;
  tabBar->itemTemplate = kInboxMenuTabBarItemBuilder;
  view->tabBar = tabBar;
  view->backButton = shared::UiButton(root, "InboxBack", {-450.0f, 1150.0f}, {120.0f, 120.0f});
}

void BuildInboxMenuTabBarItemView(engine::GameObject& root) {
  // The root may already have a RectTransform, which is then reused, and one is added only if it
  // is missing. Either way `rect` is set before its size is written.
  ui::RectTransform* rect = ui::RectTransform::Of(root);
  if (!rect) rect = root.AddComponent<ui::RectTransform>();
  // The root, background, button and name label all take this one size, so they stay aligned when
  // the constant changes.
  rect->SetSizeDelta(kInboxLabelSize);
  auto* item = root.AddComponent<InboxMenuTabBarItemView>();
  item->backgroundImage =
      shared::UiChild(root, "InboxLabelBackground", {0.0f, 0.0f}, kInboxLabelSize)->AddComponent<ui::Image>();
  item->buttonClick = shared::UiButton(root, "InboxLabelButton", {0.0f, 0.0f}, kInboxLabelSize);
  item->labelName = shared::UiLabel(root, "InboxLabelName", {0.0f, 0.0f}, kInboxLabelSize);
  engine::GameObject* badge = shared::UiChild(root, "InboxLabelBadge", {120.0f, 40.0f}, {60.0f, 60.0f});
  item->badgeImage = badge->AddComponent<ui::Image>();
  item->badgeText = shared::UiLabel(*badge, "InboxLabelBadgeText", {0.0f, 0.0f}, {60.0f, 60.0f});
  // The badge text is a child of the badge image's object, so this hides both, and showing the
  // badge again means activating the object, not just setting the text.
  badge->SetActive(false);
}

void BuildInboxView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxView>();
  // The message list sits inside the enabled part and disappears with it. The refresh button,
  // spinner and loading text hang on the root instead, so they can be shown whichever of the
  // enabled and disabled parts is active.
  engine::GameObject* enabled = shared::UiChild(root, "InboxEnabled", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  view->enabledContent = enabled;
  view->content = shared::UiChild(*enabled, "InboxContent", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  engine::GameObject* disabled = shared::UiChild(root, "InboxDisabled", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  shared::UiLabel(*disabled, "InboxDisabledText", {0.0f, 0.0f}, kLabelSize);
  disabled->SetActive(false);
  view->disabledContent = disabled;
  // The refresh button, the spinner and the loading text all start inactive, which leaves the
  // enabled content as the only part showing on a fresh view.
  auto* refresh = shared::UiButton(root, "InboxRefresh", {0.0f, 0.0f}, kButtonSize);
  refresh->GetGameObject().SetActive(false);
  view->refreshButton = refresh;
  auto* spinner = shared::UiChild(root, "InboxSpinner", {0.0f, 100.0f}, {120.0f, 120.0f})->AddComponent<ui::Image>();
  spinner->GetGameObject().SetActive(false);
  view->spinnerImage = spinner;
  ui::Text* loading = shared::UiLabel(root, "InboxLoadingText", {0.0f, -60.0f}, kLabelSize);
  loading->GetGameObject().SetActive(false);
  view->loadingText = loading;
}

namespace {

// A popup window anchored at the top of the screen `root`, as the keyboard lift expects.
ui::RectTransform* TopAnchoredWindow(engine::GameObject& root, const std::string& name, float y, float height) {
  engine::GameObject* window = shared::UiChild(root, name, {0.0f, 0.0f}, {1000.0f, height});
  window->AddComponent<ui::Image>();
  ui::RectTransform* rect = ui::RectTransform::Of(*window);
  // Both anchors at the top centre keep the window's size fixed instead of stretching it with the
  // screen, and the pivot on its top edge makes y the offset of that edge. With y at -100, for
  // instance, the window starts 100 below the top of its parent.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  // Comes after the anchors and the pivot because the position is measured between them.
  rect->SetAnchoredPosition({0.0f, y});
  return rect;
}

// Builds an input field whose background image sits on the same object and whose text is a child.
// The text area is 860 by 120 inside 900 by 140, a margin of 20 at each side and 10 above and
// below.
ui::InputField* TextField(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* field = shared::UiChild(parent, name, position, {900.0f, 140.0f});
  auto* input = field->AddComponent<ui::InputField>();
  input->SetTargetGraphic(field->AddComponent<ui::Image>());
  input->SetTextComponent(shared::UiLabel(*field, name + "Text", {0.0f, 0.0f}, {860.0f, 120.0f}));
  return input;
}

// Returns the text component although its object is inactive: setting the text does not show it,
// the object has to be activated as well.
ui::Text* HiddenLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size) {
  ui::Text* label = shared::UiLabel(parent, name, position, size);
  label->GetGameObject().SetActive(false);
  return label;
}

}  // namespace

void BuildChangePlayerNameView(engine::GameObject& root) {
  auto* view = root.AddComponent<ChangePlayerNameView>();
  view->_screenRect = shared::UiRect(root, {1125.0f, 2436.0f});
  ui::RectTransform* windowRect =
      TopAnchoredWindow(root, "ChangeNameWindow", kChangeNameWindowY, kChangeNameWindowHeight);
  view->_adjustableWindow = windowRect;
  engine::GameObject& window = windowRect->GetGameObject();
  view->_subtitle = shared::UiLabel(window, "ChangeNameSubtitle", {0.0f, 300.0f}, kLabelSize);
  // Takes the same place as the ordinary subtitle. It starts hidden so that the two texts do not
  // overlap.
  view->_freeChangesSubtitle = HiddenLabel(window, "ChangeNameFreeSubtitle", {0.0f, 300.0f}, kLabelSize);
  view->_description = shared::UiLabel(window, "ChangeNameDescription", {0.0f, -120.0f}, {900.0f, 70.0f});
  ui::InputField* nameInput = TextField(window, "ChangeNameInput", {0.0f, 80.0f});
  // Set for the name field only. The redeem-code field, built by the same helper, keeps the
  // default.
  nameInput->SetShouldHideMobileInput(true);
  view->_nameInput = nameInput;
  // The free and paid confirm buttons and their disabled twins all sit at this one position, so
  // they are alternatives. The template switches none of them off, which leaves the choice to the
  // code that uses the view.
  const engine::Vector2 confirmAt{220.0f, -300.0f};
  view->_confirmButton = shared::UiButton(window, "ChangeNameConfirm", confirmAt, kButtonSize);
  // Each label is a child of its own button's object and so appears and disappears with that
  // button. The field can be read back here because it was assigned just above.
  view->_confirmLabel =
      shared::UiLabel(view->_confirmButton.Get()->GetGameObject(), "ChangeNameConfirmLabel", {0.0f, 0.0f}, kLabelSize);
  view->_disabledConfirmButton = shared::UiButton(window, "ChangeNameConfirmDisabled", confirmAt, kButtonSize);
  view->_disabledConfirmLabel = shared::UiLabel(view->_disabledConfirmButton.Get()->GetGameObject(),
                                                "ChangeNameConfirmDisabledLabel", {0.0f, 0.0f}, kLabelSize);
  view->_paidConfirmButton = shared::UiButton(window, "ChangeNamePaidConfirm", confirmAt, kButtonSize);
  // The gem labels of both paid buttons start hidden on their own, so showing a paid button does
  // not yet show its price.
  view->_paidGemsLabel =
      HiddenLabel(view->_paidConfirmButton.Get()->GetGameObject(), "ChangeNamePaidGems", {0.0f, 0.0f}, kLabelSize);
  view->_disabledPaidConfirmButton = shared::UiButton(window, "ChangeNamePaidConfirmDisabled", confirmAt, kButtonSize);
  view->_disabledPaidGemsLabel = HiddenLabel(view->_disabledPaidConfirmButton.Get()->GetGameObject(),
                                             "ChangeNamePaidDisabledGems", {0.0f, 0.0f}, kLabelSize);
  view->_cancelButton = shared::UiButton(window, "ChangeNameCancel", {-220.0f, -300.0f}, kButtonSize);
  view->_enterEffect = shared::AddPopupEnterTransition(root, window, "ChangeNameEnter");
}

void BuildRedeemCodeView(engine::GameObject& root) {
  auto* view = root.AddComponent<RedeemCodeView>();
  view->_screenRect = shared::UiRect(root, {1125.0f, 2436.0f});
  // Uses the name popup's offset and height, so changing those constants moves or resizes this
  // window too.
  ui::RectTransform* windowRect =
      TopAnchoredWindow(root, "RedeemCodeWindow", kChangeNameWindowY, kChangeNameWindowHeight);
  view->_popupAdjustableWindow = windowRect;
  engine::GameObject& window = windowRect->GetGameObject();
  view->_redeemCodeTitle = shared::UiLabel(window, "RedeemCodeTitle", {0.0f, 300.0f}, kLabelSize);
  ui::InputField* field = TextField(window, "RedeemCodeInput", {0.0f, 80.0f});
  ui::Text* placeholder =
      shared::UiLabel(field->GetGameObject(), "RedeemCodePlaceholder", {0.0f, 0.0f}, {860.0f, 120.0f});
  // The field and the view refer to the same placeholder object, so text the view writes appears
  // in the field.
  field->SetPlaceholder(placeholder);
  view->_redeemCodeInputField = field;
  view->_redeemCodeInputPlaceholder = placeholder;
  const engine::Vector2 applyAt{220.0f, -300.0f};
  view->_redeemCodeButton = shared::UiButton(window, "RedeemCodeApply", applyAt, kButtonSize);
  view->_redeemCodeButtonText =
      shared::UiLabel(view->_redeemCodeButton.Get()->GetGameObject(), "RedeemCodeApplyLabel", {0.0f, 0.0f}, kLabelSize);
  view->_redeemCodeDisabledButton = shared::UiButton(window, "RedeemCodeApplyDisabled", applyAt, kButtonSize);
  view->_redeemCodeDisabledButtonText = shared::UiLabel(view->_redeemCodeDisabledButton.Get()->GetGameObject(),
                                                        "RedeemCodeApplyDisabledLabel", {0.0f, 0.0f}, kLabelSize);
  view->_cancelButton = shared::UiButton(window, "RedeemCodeCancel", {-220.0f, -300.0f}, kButtonSize);
  // Over the whole window while a code is out.
  engine::GameObject* loading =
      shared::UiChild(window, "RedeemCodeLoading", {0.0f, 0.0f}, {1000.0f, kChangeNameWindowHeight});
  loading->AddComponent<ui::Image>();
  view->_loading = loading;
  view->_transitionEnter = shared::AddPopupEnterTransition(root, window, "RedeemCodeEnter");
}

void BuildRedeemCodeRewardView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<RedeemCodeRewardView>();
  engine::GameObject* panel = shared::UiChild(root, "RedeemRewardPanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  panel->AddComponent<ui::Image>();
  auto* image =
      shared::UiChild(*panel, "RedeemRewardImage", {0.0f, 150.0f}, {300.0f, 300.0f})->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  view->_image = image;
  // The coin and gem amounts share one position and both start hidden. Activating both at once
  // would print them over each other.
  view->_txtCoins = HiddenLabel(*panel, "RedeemRewardCoins", {0.0f, -100.0f}, kLabelSize);
  view->_txtGems = HiddenLabel(*panel, "RedeemRewardGems", {0.0f, -100.0f}, kLabelSize);
  view->_collectButton = shared::UiButton(*panel, "RedeemRewardCollect", {0.0f, -320.0f}, kButtonSize);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "RedeemRewardEnter");
  // A second transition that covers the picture alone, so the content can be animated apart from
  // the panel.
  view->_contentTransition = shared::AddPopupEnterTransition(root, image->GetGameObject(), "RedeemRewardContent");
}

namespace {

// Makes one page of the rating popup. The pages have the same place and size, so just one is
// created shown. Fading in a hidden page takes two steps: its object must be activated and its
// alpha raised, as either one alone leaves it invisible.
ui::CanvasGroup* Layout(engine::GameObject& root, const std::string& name, bool shown) {
  engine::GameObject* layout = shared::UiChild(root, name, {0.0f, 0.0f}, {1000.0f, 1200.0f});
  auto* group = layout->AddComponent<ui::CanvasGroup>();
  // A hidden page waits transparent for its fade.
  group->SetAlpha(shown ? 1.0f : 0.0f);
  layout->SetActive(shown);
  return group;
}

}  // namespace

void BuildRatingView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<RatingView>();
  ui::CanvasGroup* stars = Layout(root, "RatingStarsLayout", true);
  engine::GameObject* row = shared::UiChild(stars->GetGameObject(), "RatingStars", {0.0f, 100.0f}, {900.0f, 160.0f});
  auto* panel = row->AddComponent<RatingStarPanel>();
  // The star centres are 180 apart and the stars 160 wide, so 20 is left between them. The first
  // is at -360 and a fifth would be at -360 + 180 * 4 = 360, so the row is centred for five stars.
  // Another count needs another starting offset.
  for (int i = 0; i < kRatingStars; ++i) {
    framework::widgets::AnimatedButton* button = shared::UiButton(
        *row, "RatingStar" + std::to_string(i + 1), {-360.0f + 180.0f * static_cast<float>(i), 0.0f}, {160.0f, 160.0f});
    auto* cell = button->GetGameObject().AddComponent<RatingStarCell>();
    cell->_selectedSprite = engine::Sprite::Named("rating_star_selected", 160.0f, 160.0f);
    cell->_deselectedSprite = engine::Sprite::Named("rating_star_deselected", 160.0f, 160.0f);
    cell->_selectedColor = kRatingStarSelectedColor;
    cell->_deselectedColor = kRatingStarDeselectedColor;
    // The icon is the image on the button's own object, so the selected and deselected sprites and
    // colours apply to the button's picture itself.
    cell->_currentIcon = button->GetGameObject().GetComponent<ui::Image>();
    cell->_button = button;
    // Cells are appended from left to right, so the cell at index 0 is the object named
    // RatingStar1.
    panel->_starCells.emplace_back(cell);
  }
  view->_ratingStarPanel = panel;
  view->_firstPopupLayout = stars;
  view->_confirmButton = shared::UiButton(stars->GetGameObject(), "RatingSubmit", {0.0f, -300.0f}, kButtonSize);
  ui::CanvasGroup* comment = Layout(root, "RatingCommentLayout", false);
  TextField(comment->GetGameObject(), "RatingComment", {0.0f, 100.0f});
  view->_secondPopupLayout = comment;
  view->_submitCommentButton =
      shared::UiButton(comment->GetGameObject(), "RatingSubmitComment", {0.0f, -300.0f}, kButtonSize);
  view->_thirdPopupLayout = Layout(root, "RatingThanksLayout", false);
  // Attached to the root, not to a page, so it stays in place while the three pages change.
  view->_closeButton = shared::UiButton(root, "RatingClose", {430.0f, 560.0f}, {110.0f, 110.0f});
}

void BuildGDPRPopupView(engine::GameObject& root) {
  auto* view = root.AddComponent<GDPRPopupView>();
  // Fills the fields common to generic popups, among them the close button that is dereferenced
  // next, so it has to run first.
  shared::BuildGenericPopupParts(root, *view, shared::kGenericPopupSlots);
  // Consent has one way out, its button: the template offers no close button.
  view->buttonClose.Get()->GetGameObject().SetActive(false);
  // The two link buttons are centred 440 apart and are 400 wide, which leaves 40 between them.
  view->privacyPolicyButton = shared::UiButton(root, "GdprPrivacyPolicy", {-220.0f, -150.0f}, kButtonSize);
  view->termsOfServiceButton = shared::UiButton(root, "GdprTermsOfService", {220.0f, -150.0f}, kButtonSize);
}

void BuildInboxPopupView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "InboxPopupPanel", {0.0f, 0.0f}, kInboxPopupPanelSize);
  panel->AddComponent<ui::Image>();
  view->_titleText = shared::UiLabel(*panel, "InboxPopupTitle", {0.0f, 330.0f}, {860.0f, 100.0f});
  view->_messageText = shared::UiLabel(*panel, "InboxPopupMessage", {0.0f, 40.0f}, {860.0f, 400.0f});
  framework::widgets::AnimatedButton* button =
      shared::UiButton(*panel, "InboxPopupButton", {0.0f, -300.0f}, kButtonSize);
  // As large as the button itself, so the text area follows any change of the button size.
  view->_buttonText = shared::UiLabel(button->GetGameObject(), "InboxPopupButtonText", {0.0f, 0.0f}, kButtonSize);
  view->continueButton = button;
  // Counted from the panel's centre, the right edge is at 400 + 55 = 455 of 470 and the top edge
  // at 390 + 55 = 445 of 450, just inside the corner. A smaller panel needs a new position.
  view->closeButton = shared::UiButton(*panel, "InboxPopupClose", {400.0f, 390.0f}, {110.0f, 110.0f});
  view->_transition = shared::AddPopupEnterTransition(root, *panel, "InboxPopupEnter");
}

void BuildFriendInviteNotificationView(engine::GameObject& root) {
  // The root is only as tall as the banner, unlike the popups' 2436, so it does not span the
  // screen.
  shared::UiRect(root, {1125.0f, kFriendInviteBannerHeight});
  auto* view = root.AddComponent<FriendInviteNotificationView>();
  engine::GameObject* banner =
      shared::UiChild(root, "FriendInviteBanner", {0.0f, 0.0f}, {1125.0f, kFriendInviteBannerHeight});
  view->_bannerRect = ui::RectTransform::Of(*banner);
  view->_bannerText = shared::UiLabel(*banner, "FriendInviteText", {60.0f, 0.0f}, {900.0f, 80.0f});
  engine::GameObject* image = shared::UiChild(*banner, "FriendInviteImage", {-460.0f, 0.0f}, {140.0f, 140.0f});
  view->_friendImage = image->AddComponent<ui::Image>();
  // Hidden from the start, so no empty frame shows beside the text. Whoever assigns a picture must
  // also activate this object.
  image->SetActive(false);
  // The whole banner acts as the button, and its press is bound here as part of the template.
  shared::BindPress<FriendInviteNotificationView>(shared::AddButton(*banner), view,
                                                  &FriendInviteNotificationView::NotificationClicked);
}

// Has to run on a world before any of these templates is instantiated there, as the tests do
// before they build their screens. The names and functions are paired by hand, and a swapped pair
// would still compile, so check both columns when adding a line.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kGDPRPopupViewBuilder, &BuildGDPRPopupView);
  world.RegisterTemplate(kRatingViewBuilder, &BuildRatingView);
  world.RegisterTemplate(kRedeemCodeViewBuilder, &BuildRedeemCodeView);
  world.RegisterTemplate(kRedeemCodeRewardViewBuilder, &BuildRedeemCodeRewardView);
  world.RegisterTemplate(kChangePlayerNameViewBuilder, &BuildChangePlayerNameView);
  world.RegisterTemplate(kInboxPopupViewBuilder, &BuildInboxPopupView);
  world.RegisterTemplate(kFriendInviteNotificationViewBuilder, &BuildFriendInviteNotificationView);
  world.RegisterTemplate(kEndReplayMatchViewBuilder, &BuildEndReplayMatchView);
  world.RegisterTemplate(kEndReplayCoinsFlyInBuilder, &BuildCoinsFlyIn);
  world.RegisterTemplate(kEndReplayCoinBuilder, &BuildCoin);
  world.RegisterTemplate(kInboxHubViewBuilder, &BuildInboxHubView);
  world.RegisterTemplate(kInboxMenuTabBarItemBuilder, &BuildInboxMenuTabBarItemView);
  world.RegisterTemplate(kInboxViewBuilder, &BuildInboxView);
  world.RegisterTemplate(kSettingsViewBuilder, &BuildSettingsView);
  world.RegisterTemplate(kSettingsButtonViewBuilder, &BuildSettingsButtonView);
  world.RegisterTemplate(kSettingsContextMenuBuilder, &BuildSettingsContextMenu);
  world.RegisterTemplate(kSettingsContextMenuButtonViewBuilder, &BuildSettingsContextMenuButtonView);
  world.RegisterTemplate(kAccountSyncPopupViewBuilder, &BuildAccountSyncPopupView);
  // The match log, profile and friends templates are registered by functions of their own, called
  // here so that callers need just this one call.
  RegisterMatchLogViewBuilders(world);
  RegisterProfileViewBuilders(world);
  RegisterFriendsViewBuilders(world);
}

}  // namespace social
