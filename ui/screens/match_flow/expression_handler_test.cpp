// The bubbles' placement and the expression handler on the screen bench: each calculator's setups and its position
// and scale from a test camera or portrait, the handler's shows over a test catalogue (mute, one bubble at a time,
// the re-shown appearance, the forfeit picture), following the anchor every frame, and ids the catalogue lacks.

#include "ui/screens/match_flow/expression_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/items/art_tables_test_support.h"
#include "metagame/clients/log_capture_test_support.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

using engine::Vector2;
using engine::Vector3;

// Counts how often its object becomes active: each count is one appearance of the bubble.
class AppearanceCounter final : public engine::Component {
 public:
  // Tests compare this with an earlier reading instead of a fixed total, because earlier shows in
  // the same test have already counted.
  int appearances = 0;

 protected:
  // Runs on the change from inactive to active, so a bubble that is shown again without first
  // being hidden would not raise the count.
  void OnEnable() override { ++appearances; }
};

// The emoji "nopic" is listed with a sprite that TestEmojiBundle does not pack, which gives the
// tests an id that is known but has no picture.
std::shared_ptr<const assets::EmojiAssetsCollection> TestCatalogue() {
  return std::make_shared<assets::EmojiAssetsCollection>(
      std::vector<assets::EmojiData>{{"smile", "smile_sprite"}, {"wow", "wow_sprite"}, {"nopic", "missing_sprite"}},
      std::vector<assets::SpeechBubbleData>{{"gg", "speech_gg"}, {"nice", "speech_nice"}});
}

// Packs two of the catalogue's three sprites; adding "missing_sprite" here would break the test of
// the emoji without a picture.
assets::AssetBundleWrapperPtr TestEmojiBundle() {
  assets::testing::TestBundle pack;
  pack.Sprite("smile_sprite").Sprite("wow_sprite");
  return pack.Open();
}

// Compares with a tolerance because the values pass through float projection and scaling; `what`
// names the failing case in tests that loop or check several points.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Fixture with a 540x960 screen, a camera, a character to follow and both bubbles, built from the
// registered templates. Tests move the character in pixels through PutCharacterAt and read the
// placement back from the bubbles' own transforms.
class BubblesTest : public ::testing::Test {
 protected:
  BubblesTest() {
    // Must come before the Instantiate calls below, which look the bubble templates up by name.
    RegisterViewBuilders(bench.World());
    bench.World().GetScreen().SetSize(540, 960);
    engine::GameObject* cameraObject = bench.World().CreateGameObject("MatchCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    character = bench.World().CreateGameObject("Character");
    // The camera keeps its default pose, so z = 10 puts the character 10 units in front of it; the
    // expected scales are worked out from this depth.
    character->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    emoji = bench.World().Instantiate<EmojiBubble>(kEmojiBubbleBuilder);
    speech = bench.World().Instantiate<SpeechBubble>(kSpeechBubbleBuilder);
    // The builder has already hidden the bubble, so the counter joins an inactive object and
    // counts the shows that follow.
    emojiAppearances = emoji->GetGameObject().AddComponent<AppearanceCounter>();
    speechAppearances = speech->GetGameObject().AddComponent<AppearanceCounter>();
  }

  // Builds a handler over the fixture's bubbles that already has a player calculator. Handlers
  // made in one test share the same two bubbles, so their state carries over.
  std::unique_ptr<ExpressionHandler> Handler(bool muted = false) {
    auto handler = std::make_unique<ExpressionHandler>(
        catalogue, std::make_shared<assets::EmojiAssetsFactory>(TestEmojiBundle(), catalogue), emoji, speech, muted,
        texts);
    // The reference equals the screen size, so the canvas factor is max(540 / 540, 960 / 960) = 1
    // and the expected anchors can be written in pixels.
    handler->SetPositionCalculator(Calculator<GameplayPlayerBubblePositionCalculator>({540.0f, 960.0f}));
    return handler;
  }
  template <typename T>
  std::shared_ptr<T> Calculator(Vector2 reference) {
    auto calculator = std::make_shared<T>();
    // 2.0f is the world height of the raised point: the calculators project the character's x and
    // z at y = 2 to find how far up the bubble goes.
    calculator->Setup(camera, character->GetTransform(), 2.0f, reference);
    return calculator;
  }
  // Where the character stands on the screen, in pixels (depth `depth`).
  void PutCharacterAt(float x, float y, float depth = 10.0f) {
    // Inverts the camera's projection, so the character lands on the given pixel whatever the
    // depth. A smaller depth leaves the pixel alone and enlarges the bubble's scale.
    character->GetTransform().SetPosition(camera->ScreenToWorldPoint({x, y, depth}));
  }
  bool Shown(const ExpressionBubble* bubble) const { return bubble->GetGameObject().ActiveSelf(); }
  Vector2 Anchor(const EmojiBubble* bubble) const { return bubble->_root.Get()->AnchoredPosition(); }

  // Declared first, so it is built before the other members and destroyed after them; the raw
  // pointers below refer to objects in its world.
  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
  // One catalogue instance serves both the handler and its sprite factory, so an id means the same
  // entry to both.
  std::shared_ptr<const assets::EmojiAssetsCollection> catalogue = TestCatalogue();
  // The world owns the objects behind these pointers. A test that destroys one, as the character's
  // is, must not use its pointer afterwards.
  engine::Camera* camera = nullptr;
  engine::GameObject* character = nullptr;
  EmojiBubble* emoji = nullptr;
  SpeechBubble* speech = nullptr;
  AppearanceCounter* emojiAppearances = nullptr;
  AppearanceCounter* speechAppearances = nullptr;
};

// Checks the setups as plain data, with no camera, portrait or Setup call: a calculator's
// overrides replace single fields and the other fields keep the record's defaults.
TEST_F(BubblesTest, EachCalculatorBuildsItsSetupsOnceFromTheDefaultsAndItsOverrides) {
  const EmojiBubbleSetup emojiDefaults;
  ExpectNear(emojiDefaults.backgroundAnchoredPosition, {21.0f, 6.7f}, "emoji background");
  // 315 degrees is -45 turned into the 0 to 360 range; the opponent's mirrored triangle below has
  // +45 and the opposite x, 62 instead of -62.
  EXPECT_NEAR(emojiDefaults.triangleRotation.EulerAngles().z, 315.0f, 1e-3f);
  EXPECT_EQ(emojiDefaults.triangleAnchoredPosition, (Vector3{-62.0f, -57.0f, 0.0f}));
  const SpeechBubbleSetup speechDefaults;
  ExpectNear(speechDefaults.messageAnchoredPosition, {40.0f, 30.0f}, "speech text");
  EXPECT_EQ(speechDefaults.messageColor, (engine::Color32{59, 145, 248, 255}));

  GameplayOpponentBubblePositionCalculator opponent;
  // Compares the pointers, not the contents: the calculator hands out one record that it keeps.
  EXPECT_EQ(opponent.GetEmojiBubbleSetup(), opponent.GetEmojiBubbleSetup()) << "the same record each time";
  const EmojiBubbleSetup& mirrored = *opponent.GetEmojiBubbleSetup();
  ExpectNear(mirrored.rootPivot, {1.0f, 0.0f}, "opponent root pivot");
  ExpectNear(mirrored.backgroundAnchorMin, {1.0f, 0.0f}, "opponent background anchor");
  ExpectNear(mirrored.backgroundAnchoredPosition, {21.0f, 6.7f}, "kept default");
  EXPECT_NEAR(mirrored.triangleRotation.EulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(mirrored.triangleAnchoredPosition, (Vector3{62.0f, -57.0f, 0.0f}));
  EXPECT_EQ(opponent.GetSpeechBubbleSetup()->backgroundLocalScale, (Vector3{-1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(opponent.GetSpeechBubbleSetup()->messageColor, (engine::Color32{247, 101, 37, 255}));

  RectOpponentBubblePositionCalculator portrait;
  EXPECT_NEAR(portrait.GetEmojiBubbleSetup()->triangleRotation.EulerAngles().z, 135.0f, 1e-3f);
  ExpectNear(portrait.GetSpeechBubbleSetup()->messageAnchoredPosition, {-40.0f, -30.0f}, "portrait text");
  // The temporary calculator lives until the end of the full statement, so its record is still
  // there while ExpectNear runs.
  ExpectNear(RectPlayerBubblePositionCalculator().GetEmojiBubbleSetup()->rootAnchorMin, {0.5f, 0.5f}, "player rect");

  NullBubblePositionCalculator null;
  EXPECT_NE(null.GetEmojiBubbleSetup(), null.GetEmojiBubbleSetup()) << "a new record each call";
  EXPECT_NE(null.GetSpeechBubbleSetup(), null.GetSpeechBubbleSetup());
  ExpectNear(null.CalculateBubblePosition(), {0.0f, 0.0f}, "null position");
  EXPECT_EQ(null.CalculateBubbleScale(), 1.0f);
}

// With t the screen height of the point at y = 2, the expected anchor is {x + dx, y + (t - y) * k}
// * f. For the opponent, x is (200 - 50) * 2 = 300. A k of 1.025 ends slightly beyond the raised
// point and 0.98 slightly short of it.
TEST_F(BubblesTest, TheWorldCalculatorsRaiseShiftAndScaleTheCharactersScreenPoint) {
  struct Case {
    const char* name;
    std::shared_ptr<WorldBubblePositionCalculator> calculator;
    float dx, k, scale;
  };
  // f = max(1080 / 540, 1920 / 960) = 2; the character 10 units in front of the camera.
  const Vector2 reference{1080.0f, 1920.0f};
  // At depth 10 the player's scale is 15 / 10 = 1.5 and the opponent's 25 / 10 = 2.5.
  const Case cases[] = {
      {"player", Calculator<GameplayPlayerBubblePositionCalculator>(reference), 0.0f, 1.025f, 1.5f},
      {"opponent", Calculator<GameplayOpponentBubblePositionCalculator>(reference), -50.0f, 1.005f, 2.5f},
      {"victory", Calculator<VictoryBubblePositionCalculator>(reference), 0.0f, 0.98f, 1.0f},
  };
  // The character moves after the calculators were set up, so this also shows that they read its
  // transform at each call and keep no position from Setup.
  PutCharacterAt(200.0f, 300.0f);
  const Vector3 p = character->GetTransform().Position();
  // Same x and z as the character but at world height 2, whatever the character's own y is.
  const float t = camera->WorldToScreenPoint({p.x, 2.0f, p.z}).y;
  for (const Case& c : cases) {
    ExpectNear(c.calculator->CalculateBubblePosition(), Vector2{200.0f + c.dx, 300.0f + (t - 300.0f) * c.k} * 2.0f,
               c.name);
    EXPECT_NEAR(c.calculator->CalculateBubbleScale(), c.scale, 1e-4f) << c.name;
  }
}

// The opponent's shift is 50 pixels to the left, so 50 - 50 = 0 puts the anchor exactly on the
// edge.
TEST_F(BubblesTest, AnOpponentFiftyPixelsFromTheLeftEdgeIsAnchoredAtTheEdge) {
  auto opponent = Calculator<GameplayOpponentBubblePositionCalculator>({540.0f, 960.0f});
  PutCharacterAt(50.0f, 300.0f);
  EXPECT_NEAR(opponent->CalculateBubblePosition().x, 0.0f, 1e-3f);
}

TEST_F(BubblesTest, TheVictoryAnchorFallsBackOnlyWhenItsPixelsLeaveTheScreen) {
  auto victory = Calculator<VictoryBubblePositionCalculator>({1080.0f, 1920.0f});
  PutCharacterAt(400.0f, 300.0f);
  // 400 px is on a 540 px screen, though 800 canvas units are not: kept.
  EXPECT_NEAR(victory->CalculateBubblePosition().x, 800.0f, 1e-3f);
  // Covers both sides and the boundary: on a 540 pixel wide screen x = 540 already counts as
  // outside, while y stays at a visible 300 throughout.
  for (const Vector2 off : {Vector2{600.0f, 300.0f}, Vector2{-10.0f, 300.0f}, Vector2{540.0f, 300.0f}}) {
    PutCharacterAt(off.x, off.y);
    ExpectNear(victory->CalculateBubblePosition(), {0.0f, 480.0f}, "off screen");
  }
}

// The scale divides by the depth, which is 0 or -5 here. Holding the depth at kMinDepth or more
// avoids a division by zero and a negative scale that would flip the bubble.
TEST_F(BubblesTest, ACharacterAtOrBehindTheCameraKeepsAFinitePositiveScale) {
  auto player = Calculator<GameplayPlayerBubblePositionCalculator>({540.0f, 960.0f});
  for (const float z : {0.0f, -5.0f}) {
    character->GetTransform().SetPosition({0.0f, 0.0f, z});
    EXPECT_FLOAT_EQ(player->CalculateBubbleScale(), 15.0f / WorldBubblePositionCalculator::kMinDepth) << z;
  }
  // A frame passes after Destroy, so the calculator is asked once its character is gone. It then
  // answers the zero position and scale 1 and does not read the lost transform.
  bench.World().Destroy(character);
  bench.RunFrames(1);
  ExpectNear(player->CalculateBubblePosition(), {0.0f, 0.0f}, "no character");
  EXPECT_EQ(player->CalculateBubbleScale(), 1.0f);
}

// The offset is 0.14 of the size on each axis: 300 * 0.14 = 42 and 400 * 0.14 = 56. The player
// adds it, giving {142, 256}, and the opponent subtracts it, giving {58, 144}.
TEST_F(BubblesTest, PortraitsPlaceTheBubbleAFractionOfTheirSizeFromTheirPosition) {
  ui::RectTransform* portrait = ui::RectTransform::Of(
      *shared::UiChild(*bench.World().CreateGameObject("Canvas"), "Portrait", {100.0f, 200.0f}, {300.0f, 400.0f}));
  RectPlayerBubblePositionCalculator player;
  RectOpponentBubblePositionCalculator opponent;
  player.Setup(*portrait);
  opponent.Setup(*portrait);
  ExpectNear(player.CalculateBubblePosition(), {142.0f, 256.0f}, "player");
  ExpectNear(opponent.CalculateBubblePosition(), {58.0f, 144.0f}, "opponent");
  EXPECT_EQ(opponent.CalculateBubbleScale(), 1.0f);
}

// Both bubbles are hidden here, so the setups reach them when the calculator is set and do not
// wait for a show.
TEST_F(BubblesTest, ANewCalculatorReappliesBothSetupsToTheBubbles) {
  auto handler = Handler();
  // This calculator never had Setup called with a portrait; the layout records are available
  // without one.
  handler->SetPositionCalculator(std::make_shared<RectOpponentBubblePositionCalculator>());
  ExpectNear(emoji->_root.Get()->Pivot(), {1.0f, 1.0f}, "emoji root pivot");
  ExpectNear(emoji->_root.Get()->AnchorMax(), {0.5f, 0.5f}, "emoji root anchor");
  ExpectNear(emoji->_background.Get()->AnchoredPosition(), {0.0f, 0.0f}, "emoji background");
  EXPECT_NEAR(emoji->_triangle.Get()->GetTransform().EulerAngles().z, 135.0f, 1e-3f);
  ExpectNear(emoji->_triangle.Get()->AnchoredPosition(), {62.0f, 57.0f}, "triangle");
  // The mirroring scale sits on the background alone. The message is its sibling under the panel,
  // so the text is not flipped with it.
  EXPECT_EQ(speech->_background.Get()->GetTransform().LocalScale(), (Vector3{-1.0f, -1.0f, 1.0f}));
  ExpectNear(ui::RectTransform::Of(speech->_message.Get()->GetGameObject())->AnchoredPosition(), {-40.0f, -30.0f},
             "message");
  EXPECT_EQ(engine::Color32::From(speech->_message.Get()->Color()), (engine::Color32{247, 101, 37, 255}));

  // The null calculator's records hold plain defaults, so each value the opponent had overridden
  // must be written back, not just left as it was.
  handler->SetPositionCalculator(std::make_shared<NullBubblePositionCalculator>());
  ExpectNear(emoji->_background.Get()->AnchoredPosition(), {21.0f, 6.7f}, "back to the defaults");
  EXPECT_EQ(engine::Color32::From(speech->_message.Get()->Color()), (engine::Color32{59, 145, 248, 255}));
}

// Each show hides the other bubble, in both directions. Showing the same emoji again must pass
// through the inactive state, because an object that stays active gets no new OnEnable.
TEST_F(BubblesTest, OneBubbleAtATimeAndShowingAgainRestartsTheAppearance) {
  auto handler = Handler();
  handler->SetupEmojiBubble("smile");
  EXPECT_TRUE(Shown(emoji));
  EXPECT_EQ(emoji->_emoji.Get()->GetSprite()->name, "smile_sprite");
  handler->SetupSpeechBubble("gg");
  EXPECT_FALSE(Shown(emoji));
  EXPECT_TRUE(Shown(speech));
  EXPECT_EQ(speech->_message.Get()->GetText(), "speech_gg");
  handler->SetupEmojiBubble("wow");
  EXPECT_TRUE(Shown(emoji));
  EXPECT_FALSE(Shown(speech));
  const int before = emojiAppearances->appearances;
  handler->SetupEmojiBubble("wow");
  EXPECT_EQ(emojiAppearances->appearances, before + 1) << "the same emoji again plays its appearance again";
}

// Mute is checked when something is asked for, not while it is visible. The forfeit picture skips
// that check and uses the emoji bubble.
TEST_F(BubblesTest, MutedHandlersIgnoreEmojisAndPhrasesButShowTheForfeit) {
  auto handler = Handler(/*muted=*/true);
  handler->SetupEmojiBubble("smile");
  handler->SetupSpeechBubble("gg");
  EXPECT_FALSE(Shown(emoji));
  EXPECT_FALSE(Shown(speech));
  handler->SetupForfeitBubble(engine::Sprite::Named("forfeit"));
  EXPECT_TRUE(Shown(emoji));
  EXPECT_EQ(emoji->_emoji.Get()->GetSprite()->name, "forfeit");

  // Flips the flag from true to false, which is why the next phrase appears.
  handler->ChangeMuteStatus();
  handler->SetupSpeechBubble("nice");
  handler->SetIsMuted(true);
  EXPECT_TRUE(Shown(speech)) << "muting leaves a shown bubble";
  handler->SetIsMuted(false);
  handler->SetupEmojiBubble("smile");
  // SetupForfeitBubble shrinks the picture to 0.75 and a later SetupEmojiBubble does not restore
  // it, so "smile" is drawn at the smaller size too.
  EXPECT_EQ(emoji->_emoji.Get()->GetTransform().LocalScale(), (Vector3{0.75f, 0.75f, 1.0f}))
      << "the forfeit scale stays for later emojis";
}

// Traces the placement through depth and calculator changes: the player's scale is 15 / 10 = 1.5,
// then 15 / 5 = 3 at half the depth. The opponent's is 25 / 5 = 5, with x at 300 - 50 = 250.
TEST_F(BubblesTest, AShownBubbleFollowsItsAnchorEveryFrameAndTheNewCalculatorNextFrame) {
  auto handler = Handler();
  PutCharacterAt(100.0f, 200.0f);
  handler->SetupEmojiBubble("smile");
  // Read before any frame has run: the show itself places the bubble, so it does not appear for
  // one frame at an old position.
  const Vector2 placed = Anchor(emoji);
  EXPECT_NEAR(placed.x, 100.0f, 1e-3f);
  EXPECT_NEAR(emoji->_background.Get()->GetTransform().LocalScale().x, 1.5f, 1e-4f);

  PutCharacterAt(300.0f, 200.0f, 5.0f);
  bench.RunFrames(1);
  EXPECT_NEAR(Anchor(emoji).x, 300.0f, 1e-3f);
  EXPECT_NEAR(emoji->_background.Get()->GetTransform().LocalScale().x, 3.0f, 1e-4f);

  handler->SetPositionCalculator(Calculator<GameplayOpponentBubblePositionCalculator>({540.0f, 960.0f}));
  bench.RunFrames(1);
  EXPECT_NEAR(Anchor(emoji).x, 250.0f, 1e-3f);
  EXPECT_NEAR(emoji->_background.Get()->GetTransform().LocalScale().x, 5.0f, 1e-4f);

  // Again no frame runs before the checks. The phrase takes its scale on the panel, which carries
  // both background and text, while the emoji bubble takes it on its background.
  handler->SetupSpeechBubble("gg");
  EXPECT_NEAR(speech->_root.Get()->AnchoredPosition().x, 250.0f, 1e-3f);
  EXPECT_NEAR(speech->_speechPanel.Get()->GetTransform().LocalScale().x, 5.0f, 1e-4f);
  PutCharacterAt(400.0f, 200.0f, 5.0f);
  bench.RunFrames(1);
  EXPECT_NEAR(speech->_root.Get()->AnchoredPosition().x, 350.0f, 1e-3f) << "the phrase follows too";

  // Showing the emoji places it at 400 - 50 = 350 before the handler goes. If it still followed,
  // the character at 10 would pull it to -40.
  handler->SetupEmojiBubble("smile");
  handler.reset();
  PutCharacterAt(10.0f, 200.0f);
  bench.RunFrames(1);
  EXPECT_NEAR(Anchor(emoji).x, 350.0f, 1e-3f) << "a bubble outliving its handler stays put";
}

// Three different misses: "ghost" is not in the catalogue, "nopic" is listed but its sprite is not
// in the bundle, and "Nice" differs from "nice" only by case, as ids are matched exactly.
TEST_F(BubblesTest, IdsTheCatalogueLacksAreLoggedAndIgnored) {
  auto handler = Handler();
  // A phrase is shown first, so the test can tell that a failed request neither hides the current
  // bubble nor opens the other one.
  handler->SetupSpeechBubble("gg");
  // Created before the failing calls, so that their messages are captured.
  metagame::testing::LogCapture log;
  handler->SetupEmojiBubble("ghost");
  handler->SetupEmojiBubble("nopic");
  handler->SetupSpeechBubble("Nice");
  EXPECT_TRUE(Shown(speech)) << "what was shown stays";
  EXPECT_FALSE(Shown(emoji));
  EXPECT_NE(log.All().find("Emoji ghost is not in the emoji catalogue"), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("Emoji nopic has no picture"), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("Phrase Nice is not in the emoji catalogue"), std::string::npos) << log.All();
}

}  // namespace
}  // namespace match_flow
