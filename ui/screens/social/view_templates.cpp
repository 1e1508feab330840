#include "ui/screens/social/view_templates.h"

#include <memory>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/end_replay_match_view.h"

namespace social {

namespace {

// Why these sizes: each side's column on the reference resolution (1125 x 2436).
constexpr engine::Vector2 kSideSize{500.0f, 900.0f};
constexpr engine::Vector2 kLabelSize{460.0f, 80.0f};
constexpr engine::Vector2 kFaceSize{240.0f, 240.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};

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

void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kEndReplayMatchViewBuilder, &BuildEndReplayMatchView);
  world.RegisterTemplate(kEndReplayCoinsFlyInBuilder, &BuildCoinsFlyIn);
  world.RegisterTemplate(kEndReplayCoinBuilder, &BuildCoin);
}

}  // namespace social
