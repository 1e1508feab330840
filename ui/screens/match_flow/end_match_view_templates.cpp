/*
 * Builds the object trees of the end-of-match screen, its flying coins and the player comparison
 * screen. The two screen builders add the component that runs the screen to a root object, then
 * create the children and store them in that component's fields. The end-of-match view is passed
 * by reference through one helper per block, so it has to exist before the helpers run. Templates
 * refer to each other by registered name: the view names the coins fly-in, and the fly-in names
 * the single coin.
 */
#include "ui/screens/match_flow/end_match_view_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/front_end/presentation/custom_gradient.h"
#include "services/localized_text.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/currency_3d.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/screens/match_flow/compare_player_view_controller.h"
#include "ui/screens/match_flow/end_match_view.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

constexpr engine::Vector2 kLabelSize{400.0f, 80.0f};
constexpr engine::Vector2 kSideSize{500.0f, 1000.0f};
constexpr engine::Vector2 kFaceSize{200.0f, 200.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 120.0f};

// Returns the object it was given, so a creation call can be wrapped and its result stored in one
// expression. The pointer is dereferenced unchecked, so it must not be null.
engine::GameObject* Hidden(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

ui::Image* ImageChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// One body builds both halves, and each conditional picks the view field of the matching side. The
// name prefix and isPlayer are independent arguments, so the caller has to keep them in step:
// "Opponent" with true would put objects named for the opponent in the player's fields. With
// offsets of -280 and 280 and a width of 500, the two rectangles are 560 apart and leave a gap of
// 60.
void BuildSide(EndMatchView& view, engine::GameObject& root, const std::string& side, float x, bool isPlayer) {
  engine::GameObject* rect = shared::UiChild(root, side + "Rect", {x, 200.0f}, kSideSize);
  (isPlayer ? view.rectPlayer : view.rectOpponent) = ui::RectTransform::Of(*rect);
  (isPlayer ? view.labelPlayerName : view.labelOpponentName) =
      shared::UiLabel(*rect, side + "Name", {0.0f, 440.0f}, kLabelSize);
  (isPlayer ? view.imageFacePlayer : view.imageFaceOpponent) =
      ImageChild(*rect, side + "Face", {0.0f, 260.0f}, kFaceSize);
  (isPlayer ? view.labelScorePlayer : view.labelScoreOpponent) =
      shared::UiLabel(*rect, side + "Score", {0.0f, 100.0f}, kLabelSize);
  ui::Text* winner = shared::UiLabel(*rect, side + "Winner", {0.0f, 0.0f}, kLabelSize);
  Hidden(&winner->GetGameObject());
  (isPlayer ? view.labelWinnerPlayer : view.labelWinnerOpponent) = winner;
  engine::GameObject* trophies = shared::UiChild(*rect, side + "Trophies", {0.0f, -100.0f}, kLabelSize);
  (isPlayer ? view.rectPlayerTrophies : view.rectOpponentTrophies) = ui::RectTransform::Of(*trophies);
  (isPlayer ? view.labelTrophiesPlayer : view.labelTrophiesOpponent) =
      shared::UiLabel(*trophies, side + "TrophiesLabel", {0.0f, 0.0f}, kLabelSize);
  // The coins label and image are children of this area, so they are shown and hidden with it.
  // With centred pivots the image covers -200 to -120 and the label -90 to 210.
  engine::GameObject* sector = shared::UiChild(*rect, side + "RewardSector", {0.0f, -220.0f}, kLabelSize);
  (isPlayer ? view.playerRewardSector : view.oppRewardSector) = sector;
  (isPlayer ? view.labelCoinsPlayer : view.labelCoinsOpponent) =
      shared::UiLabel(*sector, side + "Coins", {60.0f, 0.0f}, {300.0f, 80.0f});
  (isPlayer ? view.imageCoinsPlayer : view.imageCoinsOpponent) =
      ImageChild(*sector, side + "CoinsImage", {-160.0f, 0.0f}, {80.0f, 80.0f});
  (isPlayer ? view.particlesPlayer : view.particlesOpponent) =
      Hidden(shared::UiChild(*rect, side + "Particles", {0.0f, 0.0f}, kSideSize));
  engine::GameObject* balloon = Hidden(shared::UiChild(*rect, side + "Balloon", {0.0f, 340.0f}, kLabelSize));
  engine::GameObject* panel = shared::UiChild(*balloon, side + "BalloonPanel", {0.0f, 0.0f}, kLabelSize);
  (isPlayer ? view.playerBalloon : view.opponentBalloon) = balloon;
  (isPlayer ? view.playerMsgText : view.opponentMsgText) =
      shared::UiLabel(*panel, side + "Message", {0.0f, 0.0f}, kLabelSize);
}

front_end::CustomGradient* GradientImage(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
  // The gradient goes on the object that already carries the image. The champion-badge panel
  // relies on this when it fetches the progress bar's image from the gradient's object.
  ui::Image* image = ImageChild(parent, name, position, size);
  return image->GetGameObject().AddComponent<front_end::CustomGradient>();
}

// Two components share this block: the panel's view holds the progress bar and the gem texts, and
// the nested badge view holds the badge's own pictures and labels. The panel reaches the badge
// through championBadgeView, and the end-of-match view reaches the panel through the field set
// last.
void BuildChampionBadgePanel(EndMatchView& view, engine::GameObject& root) {
  engine::GameObject* panel = shared::UiChild(root, "ChampionBadge", {0.0f, -500.0f}, {1000.0f, 400.0f});
  auto* badgePanel = panel->AddComponent<EndMatchChampionBadgeView>();
  engine::GameObject* badgeObject = shared::UiChild(*panel, "ChampionBadgeBadge", {-400.0f, 0.0f}, {200.0f, 200.0f});
  auto* badge = badgeObject->AddComponent<ChampionBadgeView>();
  badge->_badgeBaseImage = badgeObject->AddComponent<ui::Image>();
  badge->_badgeWhitesImage = ImageChild(*badgeObject, "ChampionBadgeWhites", {0.0f, 0.0f}, {200.0f, 200.0f});
  badge->_textPlayerClass = shared::UiLabel(*badgeObject, "ChampionBadgeClass", {0.0f, -80.0f}, {200.0f, 40.0f});
  badge->_textBadgeLevelName = shared::UiLabel(*badgeObject, "ChampionBadgeTitle", {0.0f, 80.0f}, {200.0f, 40.0f});
  badge->_textPlayerName = shared::UiLabel(*badgeObject, "ChampionBadgeName", {0.0f, -120.0f}, {200.0f, 40.0f});
  badge->_profileImage = ImageChild(*badgeObject, "ChampionBadgePicture", {0.0f, 0.0f}, {100.0f, 100.0f});
  badgePanel->championBadgeView = badge;

  // Background, outline and fill share this size and the same position, so they overlay exactly;
  // resizing one alone would break the match. The check point is 60 high against the bar's 40, so
  // with centred pivots it sticks out by 10 above and below.
  const engine::Vector2 bar = kEndMatchProgressBarSize;
  badgePanel->_progressRectBackgroundGradient = GradientImage(*panel, "ChampionBadgeBarBackground", {0.0f, 0.0f}, bar);
  badgePanel->_progressBarOutlineGradient = GradientImage(*panel, "ChampionBadgeBarOutline", {0.0f, 0.0f}, bar);
  front_end::CustomGradient* fill = GradientImage(*panel, "ChampionBadgeBar", {0.0f, 0.0f}, bar);
  badgePanel->_progressBarGradient = fill;
  badgePanel->_progressBar = fill->GetGameObject().GetComponent<ui::Image>();
  front_end::CustomGradient* checkPoint =
      GradientImage(*panel, "ChampionBadgeCheckPoint", {0.0f, 0.0f}, {10.0f, 60.0f});
  badgePanel->_checkPointGradient = checkPoint;
  badgePanel->_progressBarCheckPoint = ui::RectTransform::Of(checkPoint->GetGameObject());
  badgePanel->_earnedGemsText = shared::UiLabel(*panel, "ChampionBadgeEarned", {0.0f, 100.0f}, {200.0f, 60.0f});
  badgePanel->_plusText = shared::UiLabel(*panel, "ChampionBadgePlus", {-60.0f, 100.0f}, {60.0f, 60.0f});
  badgePanel->_plusText.Get()->SetText("+");
  badgePanel->_gemIcon = shared::UiChild(*panel, "ChampionBadgeGem", {60.0f, 100.0f}, {60.0f, 60.0f});
  badgePanel->_badgeBonusText = shared::UiLabel(*panel, "ChampionBadgeBonus", {0.0f, 160.0f}, {800.0f, 60.0f});

  // Distinct colours, so a test can tell each look apart.
  badgePanel->_progressBarNormalGradient = shared::TwoColors({10, 10, 10, 255}, {20, 20, 20, 255});
  badgePanel->_progressBarReadyGradient = shared::TwoColors({30, 30, 30, 255}, {40, 40, 40, 255});
  badgePanel->_progressBarOverflowGradient = shared::TwoColors({50, 50, 50, 255}, {60, 60, 60, 255});
  badgePanel->_progressBarBackgroundNormalGradient = shared::TwoColors({70, 70, 70, 255}, {80, 80, 80, 255});
  badgePanel->_progressBarBackgroundReadyGradient = shared::TwoColors({90, 90, 90, 255}, {100, 100, 100, 255});
  badgePanel->_progressBarBackgroundOutlineNormalGradient =
      shared::TwoColors({110, 110, 110, 255}, {120, 120, 120, 255});
  badgePanel->_progressBarBackgroundOutlineReadyGradient =
      shared::TwoColors({130, 130, 130, 255}, {140, 140, 140, 255});
  // These colours use components from 0 to 1, while the gradients above use 0 to 255. The overflow
  // colour's green of 0.5 is about 128 on the gradients' scale, which gives orange.
  badgePanel->_pointsTextNormalColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  badgePanel->_pointsTextOverflowColor = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
  view._endMatchChampionBadgeView = badgePanel;
}

// The labels are 80 high at 40 and -40, so with centred pivots they cover 0 to 80 and -80 to 0,
// touching without overlap.
void BuildTournamentHeader(EndMatchView& view, engine::GameObject& root) {
  engine::GameObject* header = shared::UiChild(root, "TournamentHeader", {0.0f, 1000.0f}, {800.0f, 200.0f});
  auto* match = header->AddComponent<TournamentMatchView>();
  match->_logoImage = header->AddComponent<ui::Image>();
  match->_logoText = shared::UiLabel(*header, "TournamentTitle", {0.0f, 40.0f}, kLabelSize);
  match->_matchCounter = shared::UiLabel(*header, "TournamentMatchCounter", {0.0f, -40.0f}, kLabelSize);
  view._tournamentMatchView = match;
}

ui::SequenceTrack Track(const std::string& name, std::vector<ui::SequenceMarker> markers = {},
                        std::vector<ui::SequenceTrack> children = {}) {
  ui::SequenceTrack track;
  track.name = name;
  track.markers = std::move(markers);
  track.children = std::move(children);
  return track;
}

// Builds a new list on each call, so the two sequences own separate tracks and the badge tracks
// can be added to one without changing the other. The trophies, particles and coins markers share
// the time 0.5 and differ in their last value: 0.0, 0.3 and 0.5. The calls are named by strings,
// which the compiler does not check, so renaming a called method means changing its string too.
std::vector<ui::SequenceTrack> CoreTracks() {
  return {Track("ScoreAnimation"),
          Track("ContinueButtonAnimation"),
          Track("CompareButtonAnimation"),
          Track("PlayerAvatarAnimation"),
          Track("PlayerTrophiesAnimation", {{kEndMatchRewardsTime, "PlayTrophiesAnimation", kEndMatchTrophiesDelay}}),
          Track("RewardsAnimation", {{kEndMatchRewardsTime, "PlayWinnerParticles", kEndMatchParticlesDelay}},
                {Track("RewardsCoinsAnimation", {{kEndMatchRewardsTime, "PlayCoinsAnimation", kEndMatchCoinsDelay}})})};
}

std::shared_ptr<ui::SequenceAsset> Sequence(const std::string& name, double duration,
                                            std::vector<ui::SequenceTrack> tracks) {
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = name;
  asset->duration = duration;
  asset->tracks = std::move(tracks);
  return asset;
}

// The view keeps both sequences, and the director created at the end is given neither, so the
// choice between the plain and the badge version is left open here.
void BuildSequences(EndMatchView& view, engine::GameObject& root) {
  view._endMatchAnimation = Sequence("EndMatchAnimation", kEndMatchAnimationSeconds, CoreTracks());
  // The markers added below fall at 1.5 and 1.8, after the core markers at 0.5 and within this
  // sequence's 3.0 seconds. The slide-in call thus comes 0.3 seconds before the bar's.
  std::vector<ui::SequenceTrack> badgeTracks = CoreTracks();
  badgeTracks.push_back(
      Track("ChampionBadgeInAnimation", {{kEndMatchBadgeSlideInTime, "OnChampionBadgeSlideIn", 0.0}}));
  // The three bar tracks carry the same marker, so the call comes at 1.8 whichever of them plays.
  for (const char* bar :
       {"ChampionBadgeProgressBarNormal", "ChampionBadgeProgressBarFull", "ChampionBadgeProgressBarOverflow"}) {
    badgeTracks.push_back(Track(bar, {{kEndMatchProgressBarTime, "PlayProgressBarAnimation", 0.0}}));
  }
  badgeTracks.push_back(Track("ChampionBadgeOutAnimation"));
  view._endMatchAnimationChampionBadge =
      Sequence("EndMatchAnimationChampionBadge", kEndMatchChampionBadgeAnimationSeconds, std::move(badgeTracks));
  view.animationPlayer =
      shared::UiChild(root, "EndMatchAnimation", {0.0f, 0.0f}, {0.0f, 0.0f})->AddComponent<ui::SequenceDirector>();
}

void BuildCoin(engine::GameObject& root) { root.AddComponent<framework::widgets::Currency3D>(); }

// The coin is stored as a template name, not as an object, so the fly-in depends on BuildCoin
// being registered under the same constant.
void BuildCoinsFlyIn(engine::GameObject& root) {
  root.AddComponent<framework::widgets::CurrencyAnimationBehaviour>()->coinPrefab = kEndMatchCoinBuilder;
}

// The caller passes the struct of one side, so no field has to be chosen by side as in BuildSide.
// The column runs from the winner label at 1100 to the string icon at -100. The winner is kept as
// an object, not as a text, so it can be activated directly.
void BuildCompareSide(ComparePlayerView::Side& side, engine::GameObject& root, const std::string& name, float x) {
  side.avatar = ImageChild(root, name + "Avatar", {x, 800.0f}, kFaceSize);
  side.character = ImageChild(root, name + "Character", {x, 400.0f}, {300.0f, 500.0f});
  side.name = shared::UiLabel(root, name + "Name", {x, 1000.0f}, kLabelSize);
  side.trophies = shared::UiLabel(root, name + "Trophies", {x, 100.0f}, kLabelSize);
  side.winner = Hidden(&shared::UiLabel(root, name + "Winner", {x, 1100.0f}, kLabelSize)->GetGameObject());
  side.stringName = shared::UiLabel(root, name + "StringName", {x, 0.0f}, kLabelSize);
  side.stringIcon = ImageChild(root, name + "StringIcon", {x, -100.0f}, {100.0f, 100.0f});
}

}  // namespace

void BuildEndMatchView(engine::GameObject& root) {
  shared::UiRect(root, framework::MainCanvasView::kReferenceResolution);
  auto* view = root.AddComponent<EndMatchView>();
  BuildSide(*view, root, "Player", -280.0f, true);
  BuildSide(*view, root, "Opponent", 280.0f, false);
  view->labelCoinsPool = shared::UiLabel(root, "CoinsPool", {0.0f, 900.0f}, kLabelSize);
  view->currencyAnimationTemplate = kEndMatchCoinsFlyInBuilder;
  view->imageBag = ImageChild(root, "Bag", {0.0f, 700.0f}, kFaceSize);
  view->labelBagName = shared::UiLabel(root, "BagName", {0.0f, 560.0f}, kLabelSize);
  // Has the bag's position and size, so it can take the bag's place without a layout change.
  view->imageEmptyBag = Hidden(shared::UiChild(root, "EmptyBag", {0.0f, 700.0f}, kFaceSize));
  view->compareButton = shared::UiButton(root, "Compare", {0.0f, -800.0f}, kButtonSize);
  framework::widgets::AnimatedButton* continueButton =
      shared::UiButton(root, "Continue", {0.0f, -1000.0f}, kButtonSize);
  view->continueButton = continueButton;
  ui::Text* continueLabel =
      shared::UiLabel(continueButton->GetGameObject(), "ContinueLabel", {0.0f, 0.0f}, kButtonSize);
  auto* localizer = continueLabel->GetGameObject().AddComponent<services::LocalizedText>();
  localizer->SetKey("button_continue");
  view->continueLabel = continueLabel;
  view->continueLabelLocalizer = localizer;
  engine::Sprite forfeit;
  forfeit.name = "forfeit_icon";
  view->forfeitIcon = forfeit;
  BuildChampionBadgePanel(*view, root);
  BuildTournamentHeader(*view, root);
  BuildSequences(*view, root);
}

void BuildEndMatchCompareView(engine::GameObject& root) {
  auto* view = root.AddComponent<ComparePlayerView>();
  BuildCompareSide(view->player, root, "ComparePlayer", -280.0f);
  BuildCompareSide(view->opponent, root, "CompareOpponent", 280.0f);
  // At 600 high around -500, the panel reaches from -200 to -800 with a centred pivot, which
  // leaves it clear of the string icons, whose lower edge is at -150.
  view->stats = shared::UiChild(root, "CompareStats", {0.0f, -500.0f}, {1000.0f, 600.0f})
                    ->AddComponent<framework::widgets::PanelCompareStatsView>();
  view->tournamentCap = Hidden(shared::UiChild(root, "CompareTournamentCap", {0.0f, 1200.0f}, kFaceSize));
  view->closeButton = shared::UiButton(root, "CompareClose", {450.0f, 1150.0f}, {120.0f, 120.0f});
}

// Name and builder are paired here alone. A swapped pair would still compile, because the four
// builders have the same signature.
void RegisterEndMatchViewBuilders(engine::World& world) {
  world.RegisterTemplate(kEndMatchViewBuilder, &BuildEndMatchView);
  world.RegisterTemplate(kEndMatchCoinsFlyInBuilder, &BuildCoinsFlyIn);
  world.RegisterTemplate(kEndMatchCoinBuilder, &BuildCoin);
  world.RegisterTemplate(kEndMatchCompareViewBuilder, &BuildEndMatchCompareView);
}

}  // namespace match_flow
