/*
 * Checks the state-sync messages from both ends: the exact bytes each one folds to, and what
 * unfolding makes of good, cut, random and hostile-looking bytes. Fixtures() pairs messages with
 * hand-written hex and feeds the round-trip, truncation and Apply tests, so a new entry there is
 * covered by all three. Later tests pin sizes, the catalogue signature, the log texts of refused
 * messages and the rules of single message types. Each test builds its own log and messages, so
 * they can run in any order.
 */
#include "match/simulation/netcode/kestrum_sync.h"

#include <gtest/gtest.h>

#include <random>
#include <typeinfo>

#include "match/simulation/netcode/netcode_test_support.h"

namespace netcode {
namespace {

using testing::Hex;
using testing::RecordingLog;

std::string Repeat(const std::string& code, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += code;
  return text;
}

// The SyncPlayer fixture's hex spells out these values, so the two must change together. The
// floats are exact in binary, which keeps the hex short (0.25 is 0000803E), and jumpDuration = -1
// shows a negative int as FFFFFFFF.
SyncPlayer SamplePlayer() {
  SyncPlayer player;
  player.hasBall = true;
  player.position = {1, 2, 3};
  player.dashInertia = {0.5f, 0, 0};
  player.velocity = {0, 0, -1};
  player.placement = {4, 0, 4};
  player.dashCooldown = 5;
  player.afterKickCountdown = 7;
  player.stamina = 10;
  player.initialStamina = 10;
  player.remainingIndividualTime = 0.25f;
  player.jumpCooldown = 100;
  player.jumpDuration = -1;
  player.ballPossessionStartTime = 2;
  player.specialPowerCooldown = 0.5f;
  player.jumpInertia = {0, 1, 0};
  return player;
}

// The four numbers differ from one another, so two swapped fields would show up in the SyncKick
// bytes. timeShrink (0.5) also differs from the 2.0 trigger used below, which tells the two
// possible quick-shot bonuses apart.
const SpecialPowerShotState kShot{
    .activated = false, .maxCurve = 10, .curveMultiplier = 1, .timeShrink = 0.5f, .wallReflectionBoost = 3};

// The message is held by shared_ptr because a vector copies its elements out of an initializer
// list, which a unique_ptr would not allow.
struct Fixture {
  const char* name;
  std::shared_ptr<KestrumSync> message;
  const char* hex;
};

// One folded fixture per catalogue entry, written out field by field.
std::vector<Fixture> Fixtures() {
  // Needed by SyncLoopback::Wrap, which folds the inner message: SyncGoal(1, true) becomes 030101,
  // preceded by its count 03 and followed by the returning flag 01. Note that SyncStar is built
  // with 5 yet its expected byte is 01, and that SyncSpecialPower carries only three of the shot's
  // fields.
  RecordingLog log;
  return {
      {"SyncCalibration", std::make_shared<SyncCalibration>(std::vector<uint8_t>{0xAA, 0xBB}), "00 02 AABB"},
      {"SyncFetchedBall", std::make_shared<SyncFetchedBall>(true, false), "01 01 00"},
      {"SyncForfeit", std::make_shared<SyncForfeit>(), "02"},
      {"SyncGoal into player 1's goal", std::make_shared<SyncGoal>(1, true), "03 01 01"},
      {"SyncGoal out behind player 0's goal", std::make_shared<SyncGoal>(0, false), "03 00 00"},
      {"SyncKick",
       std::make_shared<SyncKick>(Vector3{0, 0, -1}, Vector3{1, 2, 3}, 0.5f, 0.25f, 2.0f, Vector3{4, 0, 4}, kShot),
       "04  00000000 00000000 000080BF  0000803F 00000040 00004040  0000003F  0000803E  01  00000040"
       "    00008040 00000000 00008040  00002041  0000803F  0000003F  00004040  00"},
      {"SyncBall",
       std::make_shared<SyncBall>(Vector3{1, 0, -1}, Vector3{0.5f, 0, 0.25f}, 2.0f, -1.0f, true, 0.25f, false),
       "05  0000803F 00000000 000080BF  0000003F 00000000 0000803E  00000040  000080BF  01  0000803E  00"},
      {"SyncGiveBallControl", std::make_shared<SyncGiveBallControl>(), "06"},
      {"SyncLoopback", std::make_shared<SyncLoopback>(*SyncLoopback::Wrap(SyncGoal(1, true), true, log)),
       "07 03 030101 01"},
      {"SyncPlayer", std::make_shared<SyncPlayer>(SamplePlayer()),
       "08  01  0000803F 00000040 00004040  0000003F 00000000 00000000  00000000 00000000 000080BF"
       "    00008040 00000000 00008040  05000000  07000000  00002041  00002041  0000803E  64000000"
       "    FFFFFFFF  00000000  00000040  0000003F  00000000 0000803F 00000000"},
      {"SyncPowerUpSpawn", std::make_shared<SyncPowerUpSpawn>(PowerUpType::SpecialPowerBoost, Vector3{1, 0, -1}),
       "09  02000000  0000803F 00000000 000080BF"},
      {"SyncSpecialPower",
       std::make_shared<SyncSpecialPower>(
           SpecialPowerShotState{.activated = true, .timeShrink = 0.5f, .wallReflectionBoost = 3}),
       "0A 01 0000003F 00004040"},
      {"SyncStar", std::make_shared<SyncStar>(5, Vector3{0, 0, 4}), "0B 01 00000000 00000000 00008040"},
  };
}

TEST(KestrumSync, EveryMessageFoldsAndUnfoldsByteExactly) {
  for (const Fixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.name);
    RecordingLog log;
    const std::vector<uint8_t> expected = Hex(fixture.hex);
    // FoldSync returns an optional, and an empty one compares unequal to any vector, so a failed
    // fold is reported here too.
    EXPECT_EQ(FoldSync(*fixture.message, log), expected);

    std::unique_ptr<KestrumSync> unfolded = UnfoldSync(expected, log);
    ASSERT_NE(unfolded, nullptr);
    const KestrumSync& read = *unfolded;
    const auto& written = *fixture.message;
    // typeid gives the dynamic type only through a reference to the object, so this compares the
    // concrete message classes and not KestrumSync with itself.
    EXPECT_EQ(typeid(read), typeid(written));
    EXPECT_EQ(FoldSync(*unfolded, log), expected);  // every field came back
    EXPECT_TRUE(log.lines.empty());
  }
}

TEST(KestrumSync, EveryFixtureCutShortIsDropped) {
  for (const Fixture& fixture : Fixtures()) {
    const std::vector<uint8_t> bytes = Hex(fixture.hex);
    // Starts at 0 to include the empty body, which lacks even a type index, and stops one byte
    // short of the whole. SyncGoal's 03 01 01 is thus tried at 0, 1 and 2 bytes. A new fixture
    // must not have a shorter valid message as its prefix.
    for (size_t length = 0; length < bytes.size(); ++length) {
      NullLog log;
      EXPECT_EQ(UnfoldSync(std::span(bytes).first(length), log), nullptr) << fixture.name << " cut to " << length;
    }
  }
}

TEST(KestrumSync, RandomBytesNeverThrowAndAreEitherDroppedOrRefoldable) {
  // The fixed seed makes a failing round repeat on the next run.
  std::mt19937 random(20240611);
  for (int round = 0; round < 20000; ++round) {
    // Lengths run from 0 to 47, so SyncBall (39 bytes) can arrive whole, while SyncKick (67) and
    // SyncPlayer (102) can only be met cut short.
    std::vector<uint8_t> bytes(random() % 48);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    // The remainder is 0 to 12: 0 to 11 are catalogue indexes and 12 is the first unknown one, so
    // the unknown-type path is still reached.
    if (!bytes.empty()) bytes[0] %= 13;  // mostly known types
    NullLog log;
    std::unique_ptr<KestrumSync> message;
    ASSERT_NO_THROW(message = UnfoldSync(bytes, log));
    if (message != nullptr) {
      const std::optional<std::vector<uint8_t>> refolded = FoldSync(*message, log);
      ASSERT_TRUE(refolded.has_value());
      // Bools normalise to 0 or 1, so the second round must be exact.
      std::unique_ptr<KestrumSync> again = UnfoldSync(*refolded, log);
      ASSERT_NE(again, nullptr);
      // Compared with the first refold and not with the random input: a bool byte of 05 is
      // accepted as true but folds back as 01.
      EXPECT_EQ(FoldSync(*again, log), refolded);
    }
  }
}

TEST(KestrumSync, SyncPlayerWithItsIndexIs102Bytes) {
  NullLog log;
  // Each size is the type-index byte plus the field bytes. For SyncPlayer that is 1 + 1 bool + 5
  // vectors of 12 + 5 ints of 4 + 5 floats of 4 = 102.
  EXPECT_EQ(FoldSync(SamplePlayer(), log)->size(), 102u);
  EXPECT_EQ(FoldSync(SyncBall(), log)->size(), 39u);
  EXPECT_EQ(FoldSync(SyncKick(), log)->size(), 67u);
}

// The signature is the protocol name and then each type's field codes with no separator, so
// SyncGoal's byte and bool read u8b. Retyping or adding a field changes it, but swapping two
// neighbouring f32 fields does not; only the byte fixtures can catch that.
TEST(KestrumSync, CatalogueSignatureNamesEveryFieldInIndexOrder) {
  const std::string vector = Repeat("f32", 3);
  const std::string expected = std::string("Kestrum") + "ux" + "bb" + "" + "u8b" +
                               (vector + vector + "f32f32" + "b" + "f32" + vector + Repeat("f32", 4) + "b") +
                               (vector + vector + "f32f32" + "b" + "f32" + "b") + "" + "uxb" +
                               ("b" + Repeat(vector, 4) + "_32_32" + "f32f32f32" + "_32_32_32" + "f32f32" + vector) +
                               ("_32" + vector) + "bf32f32" + ("u8" + vector);
  EXPECT_EQ(KestrumSync::Protocol().Signature(), expected);
  EXPECT_EQ(KestrumSync::Protocol().TypeCount(), format::kSyncTypeCount);
}

TEST(KestrumSync, UnfoldIntoAReusedSyncPlayerTakesEveryField) {
  NullLog log;
  const std::vector<uint8_t> bytes = *FoldSync(SamplePlayer(), log);
  SyncPlayer reused;
  // The bytes include the type index, as UnfoldInto takes a whole folded message. The refold below
  // then compares all fields at once, without naming them.
  ASSERT_TRUE(KestrumSync::Protocol().UnfoldInto(bytes, reused, log));
  EXPECT_EQ(FoldSync(reused, log), bytes);
}

TEST(KestrumSync, ANonFiniteFloatOnTheWireDropsTheMessage) {
  RecordingLog log;
  std::vector<uint8_t> bytes = *FoldSync(SyncBall(), log);
  const std::vector<uint8_t> nan = Hex("0000C07F");
  // Offset 1 skips the type index, so the little-endian NaN (0x7FC00000) replaces the first float
  // of the first vector. The length stays right, leaving the value itself as the only reason to
  // refuse.
  std::copy(nan.begin(), nan.end(), bytes.begin() + 1);
  EXPECT_EQ(UnfoldSync(bytes, log), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[IScheme] Problem while deserializing Kestrum",
                                                   "non-finite floating-point value"}));
}

TEST(SyncLoopback, ALoopbackInsideALoopbackIsRefused) {
  RecordingLog log;
  EXPECT_EQ(SyncLoopback::Wrap(SyncLoopback(), false, log), std::nullopt);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"[IScheme] Problem while serializing Kestrum", "loop-back inside a loop-back"}));

  // Drops the lines from the refused Wrap, so the next check sees only what unfolding logs.
  log.lines.clear();
  // The inner message is 07 00 00: a loop-back with an empty payload and a false flag. Nesting is
  // therefore refused on reading as well as on wrapping, with the same reason text.
  EXPECT_EQ(UnfoldSync(Hex("07 03 070000 00"), log), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[IScheme] Problem while deserializing Kestrum",
                                                   "loop-back inside a loop-back"}));
}

// In each case the outer frame is complete and only the inner message is bad: 0C is one past the
// last index, a count of 00 leaves no type index, and 0301 is a SyncGoal without its bool. An
// unknown type logs one line, the others a general line and the cause.
TEST(SyncLoopback, ALoopbackWhoseInnerMessageIsBadIsDroppedWhole) {
  const struct {
    const char* hex;
    std::vector<std::string> log;
  } cases[] = {
      {"07 01 0C 00", {"[IScheme] Type is not part of Protocol Kestrum"}},
      {"07 00 00", {"[IScheme] Problem while deserializing Kestrum", "end of data"}},
      {"07 02 0301 00", {"[IScheme] Problem while deserializing Kestrum", "end of data"}},
  };
  for (const auto& c : cases) {
    RecordingLog log;
    EXPECT_EQ(UnfoldSync(Hex(c.hex), log), nullptr) << c.hex;
    EXPECT_EQ(log.Texts(), c.log) << c.hex;
  }
}

TEST(SyncLoopback, UnfoldInnerGivesTheWrappedMessage) {
  NullLog log;
  const std::optional<SyncLoopback> loopback = SyncLoopback::Wrap(SyncGoal(0, true), false, log);
  ASSERT_TRUE(loopback.has_value());
  EXPECT_FALSE(loopback->isReturning);
  std::unique_ptr<KestrumSync> inner = loopback->UnfoldInner(log);
  // goal only borrows from inner, which must outlive it. The cast gives null both for another
  // message type and for a failed unfold, so one assertion covers both.
  auto* goal = dynamic_cast<SyncGoal*>(inner.get());
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->playerId, 0);
  EXPECT_TRUE(goal->score);
}

TEST(SyncKick, QuickShotOnlyWithATriggerAndNoSpecialPower) {
  SpecialPowerShotState active = kShot;
  active.activated = true;
  // The same 2.0 trigger appears with and without special power, so the second row shows that an
  // active special power overrides it: no quick shot, and a bonus of 0.5 instead of 2.0.
  const struct {
    const char* name;
    std::optional<float> trigger;
    SpecialPowerShotState shot;
    bool quickshot;
    float bonus;
  } cases[] = {
      {"trigger", 2.0f, kShot, true, 2.0f},
      {"trigger and special power", 2.0f, active, false, 0.5f},
      {"no trigger", std::nullopt, kShot, false, 0.5f},
  };
  for (const auto& c : cases) {
    const SyncKick kick({}, {}, 0, 0, c.trigger, {}, c.shot);
    EXPECT_EQ(kick.quickshot, c.quickshot) << c.name;
    EXPECT_EQ(kick.quickshotTimeShrinkBonus, c.bonus) << c.name;
    EXPECT_EQ(kick.isSpecialPowerActive, c.shot.activated) << c.name;
    EXPECT_EQ(kick.timeShrink, 0.5f) << c.name;
  }
}

struct Panel final : IHasScheme {
  void Serialize(Scheme& scheme) override {
    // One Serialize serves both directions, so the row must be taken by reference: a writer reads
    // it, and a reader stores into it. A copy would lose what was read.
    for (float& row : rows) scheme.Field(row);
  }
  float rows[2] = {1.0f, -1.0f};
};

TEST(SyncCalibration, FromPanelCarriesThePanelsOwnBytes) {
  Panel panel;
  const std::optional<SyncCalibration> calibration = SyncCalibration::FromPanel(panel);
  ASSERT_TRUE(calibration.has_value());
  EXPECT_EQ(calibration->data, Hex("0000803F 000080BF"));

  Panel received;
  // A new Panel already holds -1 here, so without this reset the last check would pass even if
  // nothing were read.
  received.rows[1] = 0;
  SchemeReader reader(calibration->data);
  received.Serialize(reader);
  EXPECT_EQ(received.rows[1], -1.0f);
}

// Records which overload each Apply reached.
class RecordingTarget final : public ISyncTarget {
 public:
  void Apply(const SyncCalibration&, uint8_t id, int32_t latency) override { Record("Calibration", id, latency); }
  void Apply(const SyncFetchedBall&, uint8_t id, int32_t latency) override { Record("FetchedBall", id, latency); }
  void Apply(const SyncForfeit&, uint8_t id, int32_t latency) override { Record("Forfeit", id, latency); }
  void Apply(const SyncGoal&, uint8_t id, int32_t latency) override { Record("Goal", id, latency); }
  void Apply(const SyncKick&, uint8_t id, int32_t latency) override { Record("Kick", id, latency); }
  void Apply(const SyncBall&, uint8_t id, int32_t latency) override { Record("Ball", id, latency); }
  void Apply(const SyncGiveBallControl&, uint8_t id, int32_t latency) override { Record("GiveBall", id, latency); }
  // A loop-back is recorded as itself; Apply does not unwrap it, so no Goal entry follows for the
  // message inside.
  void Apply(const SyncLoopback&, uint8_t id, int32_t latency) override { Record("Loopback", id, latency); }
  void Apply(const SyncPlayer&, uint8_t id, int32_t latency) override { Record("Player", id, latency); }
  void Apply(const SyncPowerUpSpawn&, uint8_t id, int32_t latency) override { Record("PowerUp", id, latency); }
  void Apply(const SyncSpecialPower&, uint8_t id, int32_t latency) override { Record("SpecialPower", id, latency); }
  void Apply(const SyncStar&, uint8_t id, int32_t latency) override { Record("Star", id, latency); }
  std::vector<std::string> calls;

 private:
  void Record(const char* name, uint8_t id, int32_t latency) {
    // to_string widens the uint8_t id to int, so player 1 is written as the digit 1 and not as a
    // control character. A call reads like Goal/1/47.
    calls.push_back(std::string(name) + "/" + std::to_string(id) + "/" + std::to_string(latency));
  }
};

TEST(KestrumSync, ApplyReachesTheTargetsOverloadForItsType) {
  RecordingTarget target;
  // The loop keeps the returned vector alive until it ends. SyncGoal has two fixtures, hence its
  // two entries in the expected list.
  for (const Fixture& fixture : Fixtures()) fixture.message->Apply(target, 1, 47);
  EXPECT_EQ(target.calls,
            (std::vector<std::string>{"Calibration/1/47", "FetchedBall/1/47", "Forfeit/1/47", "Goal/1/47", "Goal/1/47",
                                      "Kick/1/47", "Ball/1/47", "GiveBall/1/47", "Loopback/1/47", "Player/1/47",
                                      "PowerUp/1/47", "SpecialPower/1/47", "Star/1/47"}));
}

}  // namespace
}  // namespace netcode
