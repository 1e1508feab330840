/*
 * Runs token lists through the calculator and the real field fetcher, with a small fake standing
 * in for the game as a source of fields. The fixture builds the chain of world, counters, fetcher
 * and calculator, and the tests mostly loop over tables of tokens with the result, message or log
 * they expect. Some tests call the fetcher directly, to check how a description resolves before
 * any comparison takes part. The last test covers the field values alone and needs no fixture.
 */
#include "services/criteria_calculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>

#include "core/json/json_object_extensions.h"
#include "platform/engine/world.h"
#include "services/counter_manager.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {
namespace {

class GameFields final : public ILiveOpsCriteriaFieldFetcher {
 public:
  // Only "coins" is answered here. For "~player.level" the empty answer sends the fetcher on to
  // the member path, which starts at AutoFetch.
  std::optional<CriteriaField> Fetch(const std::string& description) override {
    if (description == "coins") return CriteriaField(int64_t{250});
    return std::nullopt;
  }
  std::optional<std::vector<CriteriaField>> FetchArray(const std::string& description) override {
    if (description == "items") return items;
    // An engaged but empty list is not the same as nullopt: "*empty" is a valid list operand
    // without elements, while an unknown name resolves to no list.
    if (description == "empty") return std::vector<CriteriaField>();
    return std::nullopt;
  }
  std::shared_ptr<const LiveOpsObject> AutoFetch(const std::string& description) override {
    // A null root ends a member path without a log message, which the "~nobody.level" row relies
    // on.
    return description == "player" ? player : nullptr;
  }
  // Four elements with 9 twice: the tables expect length 4 (greater than 3), maximum 9 and minimum
  // 1.
  std::vector<CriteriaField> items = {CriteriaField(int64_t{4}), CriteriaField(int64_t{9}), CriteriaField(int64_t{9}),
                                      CriteriaField(int64_t{1})};
  std::shared_ptr<LiveOpsObject> player = std::make_shared<LiveOpsObject>();
};

class CriteriaTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs. The fetcher already shares `game` by then,
  // so members added to the player here are visible to it.
  CriteriaTest() {
    telemetry::Analytics::Initialize(world);
    // One member for each way a getter can end: a value, an exception, and an empty member.
    game->player->Add("level", [] { return CriteriaField(int64_t{12}); })
        .Add("broken", []() -> LiveOpsObject::Member { throw std::runtime_error("gone"); })
        .Add("none", [] { return LiveOpsObject::Member(); });
    counters->Watch();
  }
  bool Calculate(const std::vector<std::string>& tokens) { return calculator.Calculate(&event, tokens); }
  // Returns "" when the evaluation finishes, whether its result is true or false. Any other
  // exception type passes through and fails the test.
  std::string ErrorOf(const std::vector<std::string>& tokens) {
    try {
      calculator.Calculate(&event, tokens);
    } catch (const MalformedCriteriaException& error) {
      return error.what();
    }
    return "";
  }

  // Declaration order matters: the counters and the fetcher take the world, and the calculator
  // keeps a reference to the fetcher, so each must be built after what it uses and destroyed
  // before it.
  engine::World world;
  std::shared_ptr<GameFields> game = std::make_shared<GameFields>();
  std::shared_ptr<CounterManager> counters = std::make_shared<CounterManager>(world, 3);
  // The last argument seeds the random fields, so the draws repeat from run to run.
  CriteriaFieldFetcher fetcher{world, game, counters, 1234};
  CriteriaCalculator calculator{fetcher};
  // Parameters are texts, but the fetcher reads "7" into an integer field, so it equals the token
  // "7".
  TriggerEvent event{"match_end", std::map<std::string, std::string>{{"level", "7"}, {"mode", "ranked"}}};
};

// The rows show how kinds meet. "5.0" is a double, so it equals the integer 5 as a number; "abc"
// and "5" are text and integer, so only $NEQ holds. A missing event parameter is an absent field:
// it does not compare with the integer 0, but counts as 0 against the double 0.5 and is therefore
// less.
TEST_F(CriteriaTest, EvaluatesComparisonsListsAndFields) {
  struct Case {
    std::vector<std::string> tokens;
    bool expected;
  };
  // clang-format off
  const Case cases[] = {
      {{"5", "$EQ", "5"}, true},
      {{"5.0", "$EQ", "5"}, true},
      {{"abc", "$EQ", "5"}, false}, {{"abc", "$GT", "5"}, false}, {{"abc", "$LT", "5"}, false},
      {{"abc", "$NEQ", "5"}, true},
      {{" TRUE ", "$EQ", "true"}, true},
      {{"false", "$LT", "true"}, true},
      {{"1.5", "$GEQ", "1.5"}, true}, {{"2", "$LEQ", "1"}, false},
      {{"!event.level", "$EQ", "7"}, true},
      {{"!event.mode", "$EQ", "ranked"}, true},
      {{"!event.missing", "$EQ", "0"}, false},
      {{"!event.missing", "$NEQ", "0"}, true},
      {{"!event.missing", "$LT", "0.5"}, true},
      {{"~coins", "$GT", "200"}, true},
      {{"~player.level", "$EQ", "12"}, true},
      {{"$LENGTH", "*items", "$GT", "3"}, true},
      {{"3", "$LT", "$LENGTH", "*items"}, true},
      {{"$MAX", "*items", "$EQ", "9"}, true}, {{"$MIN", "*items", "$EQ", "1"}, true},
      {{"$MAX", "*empty", "$GT", "1"}, false},
      {{"$MAX", "*empty", "$LT", "1.5"}, true},
      {{"*items", "$CONTAINS", "9"}, true}, {{"*items", "$NCONTAINS", "9"}, false},
      {{"*empty", "$CONTAINS", "9"}, false}, {{"*empty", "$NCONTAINS", "9"}, true},
      {{"!counter.sessions.0.triggers.match_end", "$EQ", "2"}, true},
      {{"!counter.days.3.triggers.match_end", "$EQ", "2"}, true},
      {{"!counter.days.0.actions.5", "$EQ", "0"}, true},
      {{"!system.timestamp", "$GT", "1700000000"}, true},
      {{"!system.platform", "$EQ", "linux"}, true},
  };
  // clang-format on
  telemetry::Analytics::SendEvent(world, "match_end");
  // The two match_end counter rows expect 2, so both events must be sent before the loop.
  telemetry::Analytics::SendEvent(world, "match_end");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.tokens));
    EXPECT_EQ(Calculate(c.tokens), c.expected);
  }
}

// Messages are compared in full, so rewording one in the evaluator breaks its row. Operator names
// are case-sensitive ("$eq" is unknown), and the last list holds 257 tokens, one over the limit.
TEST_F(CriteriaTest, StructuralFaultsRaiseTheirMessages) {
  struct Case {
    std::vector<std::string> tokens;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {{"5"}, "should have bool result"},
      {{}, "should have just one result operand"},
      {{"1", "2", "$EQ", "2"}, "should have just one result operand"},
      {{"1", "$EQ", "1", "$EQ", "1"}, "right operand should be a field"},
      {{"$FOO"}, "unknown operator: $FOO"},
      {{"$eq"}, "unknown operator: $eq"},
      {{"$EQ"}, "binary operator requires at least two operands"},
      {{"$LENGTH"}, "unary operator requires at least one operand"},
      {{"$LENGTH", "3", "$EQ", "1"}, "Lengthoperator requires an list operand"},
      {{"$MIN", "3", "$EQ", "1"}, "Minoperator requires an list operand"},
      {{"3", "$CONTAINS", "3"}, "left operand should be a list"},
      {{"*items", "$CONTAINS", "*items"}, "right operand should be a field"},
      {{"*items", "$EQ", "3"}, "left operand should be a field"},
      {{"!event", "$EQ", "3"}, "left operand should be a field"},
      {{"!random.dice", "$EQ", "3"}, "left operand should be a field"},
      {{"3", "$EQ", "~unknown"}, "right operand should be a field"},
      {std::vector<std::string>(CriteriaCalculator::kMaxTokens + 1, "1"), "criteria has too many tokens"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.tokens));
    EXPECT_EQ(ErrorOf(c.tokens), c.message);
  }
  // These two messages come from the "!random.dice" and "~unknown" rows, so they can only be
  // checked after the loop.
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning, "unknown liveops criteria random field: dice"));
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kError, "[RemoteActions] Failed to AutoFetch field: unknown"));
  // A lone "$" is no operator: it is a constant text.
  EXPECT_EQ(ErrorOf({"$", "$EQ", "$"}), "");
}

// A path through an empty member or a missing root stops quietly; an unregistered part, a step
// into a plain value ("level.digits") and a throwing getter each log an error.
TEST_F(CriteriaTest, MemberPathsReadOnlyRegisteredMembers) {
  struct Case {
    std::string description;
    bool resolves;
    std::string log;
  };
  // clang-format off
  const Case cases[] = {
      {"~player.level", true, ""},
      {"~player.none", false, ""},
      {"~nobody.level", false, ""},
      {"~player.none.deeper", false, ""},
      {"~player.secret", false, "[RemoteActions] Failed to AutoFetch field: player.secret; for part: secret"},
      {"~player.level.digits", false, "[RemoteActions] Failed to AutoFetch field: player.level.digits; for part: digits"},
      {"~player.broken", false, "[RemoteActions] Failed to AutoFetch field player.broken; exception: gone"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    // The event may be null because "~" descriptions never read it.
    EXPECT_EQ(std::holds_alternative<CriteriaField>(fetcher.Fetch(c.description, nullptr)), c.resolves);
    if (!c.log.empty()) {
      EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, c.log));
    }
  }
}

TEST_F(CriteriaTest, RandomPercentageDrawsNinetyNineValues) {
  int below_ten = 0;
  constexpr int kDraws = 9900;
  for (int i = 0; i < kDraws; ++i) {
    // This draw checks the range; the Calculate call below makes a second, separate draw, so each
    // round advances the generator twice.
    const FetchedField drawn = fetcher.Fetch("!random.percentage", nullptr);
    const int64_t value = std::get<int64_t>(*std::get<CriteriaField>(drawn).Value());
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 98);
    below_ten += Calculate({"!random.percentage", "$LT", "10"}) ? 1 : 0;
  }
  // 10/99 of the draws, well inside a wide band for a fixed seed.
  EXPECT_NEAR(below_ten, kDraws * 10 / 99, 150);
}

// Random token lists go through the text entry point, where each must end in a result or an error.
// The fixed texts then cover broken JSON, a token that is not a text, and 100000 open brackets,
// which must be refused instead of exhausting the stack.
TEST_F(CriteriaTest, NoTextCrashesTheEvaluator) {
  const std::string alphabet[] = {"$EQ",
                                  "$LENGTH",
                                  "$MAX",
                                  "$CONTAINS",
                                  "$GT",
                                  "$X",
                                  "$",
                                  "",
                                  "1",
                                  "x",
                                  "*items",
                                  "*empty",
                                  "~coins",
                                  "!event.level",
                                  "!counter.days.1.triggers.a"};
  // The output of mt19937 is fixed by the standard, and plain modulo keeps it so, so a failing
  // round can be reproduced with this seed.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    // Zero to six tokens, so the empty criteria is drawn too.
    std::vector<std::string> tokens(random() % 7);
    for (auto& token : tokens) token = alphabet[random() % std::size(alphabet)];
    // Even rounds pass no event, which leaves "!event.level" without a value.
    const CriteriaOutcome outcome =
        CalculateCriteriaText(calculator, round % 2 ? &event : nullptr, core::Json(tokens).dump());
    // The two flags must differ: exactly one of result and error is set.
    EXPECT_NE(outcome.result.has_value(), !outcome.error.empty());
  }
  // clang-format off
  const std::pair<std::string, std::string> texts[] = {
      {"", "criteria is not a list of tokens"}, {"[1]", "criteria is not a list of tokens"},
      {std::string(100000, '['), "criteria is not a list of tokens"},
      {R"(["1", "$EQ", "1"])", ""}, {R"(["$NOPE"])", "unknown operator: $NOPE"},
  };
  // clang-format on
  for (const auto& [text, error] : texts) EXPECT_EQ(CalculateCriteriaText(calculator, &event, text).error, error);
}

TEST(CriteriaFieldTest, ReadsAndWritesTextsCultureInvariant) {
  struct Case {
    std::string text;
    std::string shown;
    // Index into CriteriaValue: 0 boolean, 1 integer, 2 double, 3 text. Reordering that variant
    // changes these numbers.
    size_t kind;
  };
  // clang-format off
  const Case cases[] = {
      {" True", "True", 0}, {"FALSE ", "False", 0},
      {" -12 ", "-12", 1}, {"+7", "7", 1}, {"9223372036854775807", "9223372036854775807", 1},
      {"1.5", "1.5", 2}, {"1e20", "1E+20", 2}, {"0.1", "0.1", 2}, {"1e-05", "1E-05", 2},
      {"0.333333333333333333", "0.333333333333333", 2},
      {"1,5", "1,5", 3}, {"NaN", "NaN", 3}, {"inf", "inf", 3}, {"", "", 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CriteriaField field(c.text);
    // Must be an ASSERT, since the next line dereferences the optional. Even the empty text is a
    // present value.
    ASSERT_TRUE(field.HasValue());
    EXPECT_EQ(field.Value()->index(), c.kind);
    EXPECT_EQ(field.Text(), c.shown);
  }
  EXPECT_EQ(CriteriaField().Text(), "");
  EXPECT_EQ(CriteriaField().Hash(), 0u);
  EXPECT_FALSE(CriteriaField::FromValue(1.5f).HasValue());
  // The plain text "12" would become an integer (kind 1); an enumeration name stays text.
  EXPECT_EQ(CriteriaField::FromValue(EnumName{"12"}).Value()->index(), 3u);
  // A present value is greater than an absent one, but with the absent field on the left the two
  // do not compare, so the mirrored check is false.
  EXPECT_TRUE(CriteriaField(std::string_view("b")) > CriteriaField());
  EXPECT_FALSE(CriteriaField() < CriteriaField(std::string_view("b")));
}

}  // namespace
}  // namespace services
