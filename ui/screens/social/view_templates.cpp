#include "ui/screens/social/view_templates.h"

#include <memory>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/end_replay_match_view.h"
#include "ui/screens/social/friend_invite_notification_view.h"
#include "ui/screens/social/inbox_hub_view.h"
#include "ui/screens/social/inbox_popup_view.h"
#include "ui/screens/social/inbox_view.h"

namespace social {

namespace {

// Why these sizes: each side's column on the reference resolution (1125 x 2436).
constexpr engine::Vector2 kSideSize{500.0f, 900.0f};
constexpr engine::Vector2 kLabelSize{460.0f, 80.0f};
constexpr engine::Vector2 kFaceSize{240.0f, 240.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
constexpr engine::Vector2 kInboxPopupPanelSize{940.0f, 900.0f};

void BuildSide(engine::GameObject& root, const std::string& side, float x, EndReplayMatchView::Side& fields) {
  engine::GameObject* rect = shared::UiChild(root, side + "Rect", {x, 200.0f}, kSideSize);
  fields.rect = ui::RectTransform::Of(*rect);
  fields.nameLabel = shared::UiLabel(*rect, side + "Name", {0.0f, 380.0f}, kLabelSize);
  fields.faceImage = shared::UiChild(*rect, side + "Face", {0.0f, 180.0f}, kFaceSize)->AddComponent<ui::Image>();
  fields.trophiesLabel = shared::UiLabel(*rect, side + "Trophies", {0.0f, -20.0f}, kLabelSize);
  fields.scoreLabel = shared::UiLabel(*rect, side + "Score", {0.0f, -140.0f}, kLabelSize);
  ui::Text* winner = shared::UiLabel(*rect, side + "Winner", {0.0f, -260.0f}, kLabelSize);
  winner->GetGameObject().SetActive(false);
  fields.winnerLabel = &winner->GetGameObject();
  engine::GameObject* coins = shared::UiChild(*rect, side + "Coins", {0.0f, -380.0f}, kLabelSize);
  coins->SetActive(false);
  fields.coinsObject = coins;
  fields.coinsLabel = shared::UiLabel(*coins, side + "CoinsLabel", {60.0f, 0.0f}, {300.0f, 80.0f});
  engine::GameObject* image = shared::UiChild(*coins, side + "CoinsImage", {-160.0f, 0.0f}, {80.0f, 80.0f});
  image->AddComponent<ui::Image>();
  fields.coinsImage = ui::RectTransform::Of(*image);
  engine::GameObject* particles = shared::UiChild(*rect, side + "Particles", {0.0f, 0.0f}, kSideSize);
  particles->SetActive(false);
  fields.winnerParticles = particles;
}

ui::SequenceTrack Track(const std::string& name, std::vector<ui::SequenceMarker> markers = {}) {
  ui::SequenceTrack track;
  track.name = name;
  track.markers = std::move(markers);
  return track;
}

void BuildCoin(engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); }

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

  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = "EndReplayMatchAnimation";
  asset->duration = kEndReplayAnimationSeconds;
  asset->tracks = {Track("ScoreAnimation"),
                   Track("PlayerTrophiesAnimation", {{0.0, "PlayTrophiesAnimation", kEndReplayTrophiesDelay}}),
                   Track("RewardsAnimation", {{0.0, "PlayWinnerParticles", kEndReplayParticlesDelay},
                                              {0.0, "PlayCoinsAnimation", kEndReplayCoinsDelay}}),
                   Track("ContinueButtonAnimation")};
  auto* director =
      shared::UiChild(root, "ScreenAnimation", {0.0f, 0.0f}, {0.0f, 0.0f})->AddComponent<ui::SequenceDirector>();
  director->SetAsset(std::move(asset));
  view->animationPlayer = director;
}

void BuildInboxHubView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxHubView>();
  view->tabContainer = shared::UiChild(root, "InboxTabs", {0.0f, -100.0f}, {1125.0f, 2000.0f});
  engine::GameObject* bar = shared::UiChild(root, "InboxTabBar", {0.0f, 1050.0f}, {1125.0f, 120.0f});
  auto* tabBar = bar->AddComponent<InboxMenuTabVarView>();
  tabBar->rootPanel = bar;
  tabBar->itemTemplate = kInboxMenuTabBarItemBuilder;
  view->tabBar = tabBar;
  view->backButton = shared::UiButton(root, "InboxBack", {-450.0f, 1150.0f}, {120.0f, 120.0f});
}

void BuildInboxMenuTabBarItemView(engine::GameObject& root) {
  ui::RectTransform* rect = ui::RectTransform::Of(root);
  if (!rect) rect = root.AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(kInboxLabelSize);
  auto* item = root.AddComponent<InboxMenuTabBarItemView>();
  item->backgroundImage =
      shared::UiChild(root, "InboxLabelBackground", {0.0f, 0.0f}, kInboxLabelSize)->AddComponent<ui::Image>();
  item->buttonClick = shared::UiButton(root, "InboxLabelButton", {0.0f, 0.0f}, kInboxLabelSize);
  item->labelName = shared::UiLabel(root, "InboxLabelName", {0.0f, 0.0f}, kInboxLabelSize);
  engine::GameObject* badge = shared::UiChild(root, "InboxLabelBadge", {120.0f, 40.0f}, {60.0f, 60.0f});
  item->badgeImage = badge->AddComponent<ui::Image>();
  item->badgeText = shared::UiLabel(*badge, "InboxLabelBadgeText", {0.0f, 0.0f}, {60.0f, 60.0f});
  badge->SetActive(false);
}

void BuildInboxView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxView>();
  engine::GameObject* enabled = shared::UiChild(root, "InboxEnabled", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  view->enabledContent = enabled;
  view->content = shared::UiChild(*enabled, "InboxContent", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  engine::GameObject* disabled = shared::UiChild(root, "InboxDisabled", {0.0f, 0.0f}, {1125.0f, 2000.0f});
  shared::UiLabel(*disabled, "InboxDisabledText", {0.0f, 0.0f}, kLabelSize);
  disabled->SetActive(false);
  view->disabledContent = disabled;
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

void BuildInboxPopupView(engine::GameObject& root) {
  auto* view = root.AddComponent<InboxPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "InboxPopupPanel", {0.0f, 0.0f}, kInboxPopupPanelSize);
  panel->AddComponent<ui::Image>();
  view->_titleText = shared::UiLabel(*panel, "InboxPopupTitle", {0.0f, 330.0f}, {860.0f, 100.0f});
  view->_messageText = shared::UiLabel(*panel, "InboxPopupMessage", {0.0f, 40.0f}, {860.0f, 400.0f});
  framework::widgets::AnimatedButton* button =
      shared::UiButton(*panel, "InboxPopupButton", {0.0f, -300.0f}, kButtonSize);
  view->_buttonText = shared::UiLabel(button->GetGameObject(), "InboxPopupButtonText", {0.0f, 0.0f}, kButtonSize);
  view->continueButton = button;
  view->closeButton = shared::UiButton(*panel, "InboxPopupClose", {400.0f, 390.0f}, {110.0f, 110.0f});
  view->_transition = shared::AddPopupEnterTransition(root, *panel, "InboxPopupEnter");
}

void BuildFriendInviteNotificationView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, kFriendInviteBannerHeight});
  auto* view = root.AddComponent<FriendInviteNotificationView>();
  engine::GameObject* banner =
      shared::UiChild(root, "FriendInviteBanner", {0.0f, 0.0f}, {1125.0f, kFriendInviteBannerHeight});
  view->_bannerRect = ui::RectTransform::Of(*banner);
  view->_bannerText = shared::UiLabel(*banner, "FriendInviteText", {60.0f, 0.0f}, {900.0f, 80.0f});
  engine::GameObject* image = shared::UiChild(*banner, "FriendInviteImage", {-460.0f, 0.0f}, {140.0f, 140.0f});
  view->_friendImage = image->AddComponent<ui::Image>();
  image->SetActive(false);
  shared::BindPress<FriendInviteNotificationView>(shared::AddButton(*banner), view,
                                                  &FriendInviteNotificationView::NotificationClicked);
}

void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kInboxPopupViewBuilder, &BuildInboxPopupView);
  world.RegisterTemplate(kFriendInviteNotificationViewBuilder, &BuildFriendInviteNotificationView);
  world.RegisterTemplate(kEndReplayMatchViewBuilder, &BuildEndReplayMatchView);
  world.RegisterTemplate(kEndReplayCoinsFlyInBuilder, &BuildCoinsFlyIn);
  world.RegisterTemplate(kEndReplayCoinBuilder, &BuildCoin);
  world.RegisterTemplate(kInboxHubViewBuilder, &BuildInboxHubView);
  world.RegisterTemplate(kInboxMenuTabBarItemBuilder, &BuildInboxMenuTabBarItemView);
  world.RegisterTemplate(kInboxViewBuilder, &BuildInboxView);
}

}  // namespace social
