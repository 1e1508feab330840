/*
 * Exercises the calibration rows and panel at two levels. The fixture tests build a panel in a
 * bare world, where row actions and the sender merely record their calls, so a commit applies
 * nothing until its bytes are fed back by hand. The match tests run two headless clients, where a
 * commit takes effect in the match step that follows it, and read the result from recorded actions
 * or from each client's tuning store.
 */
#include "match/simulation/kestrum_calibration.h"

#include <gtest/gtest.h>

#include "match/simulation/headless_match.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

// A row as the panel's template builds it: a label, a text field and a switch.
struct Row {
  ParameterTunning* row = nullptr;
  ui::Text* name = nullptr;
  ui::InputField* field = nullptr;
  ui::Toggle* toggle = nullptr;
};

Row MakeRow(engine::World& world, engine::GameObject* panel, const std::string& objectName) {
  Row r;
  engine::GameObject* o = ui::CreateUiObject(world, objectName, panel);
  r.name = ui::CreateUiObject(world, "Name", o)->AddComponent<ui::Text>();
  r.field = ui::CreateUiObject(world, "Value", o)->AddComponent<ui::InputField>();
  r.toggle = ui::CreateUiObject(world, "Coarse", o)->AddComponent<ui::Toggle>();
  r.row = o->AddComponent<ParameterTunning>();
  // Must precede Initialize, which writes the label and the text field and subscribes to edits
  // through these references.
  r.row->SetTemplateReferences({r.name, r.field, r.toggle});
  return r;
}

// A panel of the template and one row per name, each applying into `applied`.
class CalibrationTest : public ::testing::Test {
 protected:
  void Build(const std::vector<std::pair<std::string, float>>& named) {
    engine::GameObject* root = ui::CreateUiObject(world, "Panel");
    panel = root->AddComponent<KestrumCalibration>();
    // The template sits under the same parent as the rows but is never initialized; Rows has to
    // leave it out.
    panel->SetTemplate(MakeRow(world, root, "Template").row);
    for (const auto& [name, value] : named) {
      Row r = MakeRow(world, root, name);
      // Each action keeps its own copy of the name, because it runs after the loop's binding is
      // gone.
      r.row->Initialize(name, value, [this, n = name](float v) { applied.emplace_back(n, v); });
      rows.push_back(r);
    }
    // Only the bytes are kept, and nothing is applied in reply.
    panel->SetSender([this](const netcode::SyncCalibration& m) { sent.push_back(m.data); });
  }

  engine::World world;
  KestrumCalibration* panel = nullptr;
  std::vector<Row> rows;
  std::vector<std::pair<std::string, float>> applied;
  std::vector<std::vector<uint8_t>> sent;
};

TEST_F(CalibrationTest, PlusAndMinusStepAndRoundToTwoDecimals) {
  Build({{"Speed", 1.0f}});
  struct Case {
    float start;
    bool coarse;
    bool plus;
    float expected;
  };
  // The coarse step grows with the size of the value, whatever its sign: at -2.0 it is 0.011 + 0.2
  // = 0.211, so Minus gives -2.211, rounded to -2.21. At 0.0 only the fine step is left, and
  // -0.011 becomes -0.01.
  for (const Case c : {Case{1.0f, false, true, 1.01f}, Case{1.0f, true, true, 1.11f}, Case{0.0f, false, false, -0.01f},
                       Case{-2.0f, true, false, -2.21f}}) {
    Row& r = rows[0];
    r.row->SetValue(c.start);
    r.toggle->SetIsOn(c.coarse);
    c.plus ? r.row->Plus() : r.row->Minus();
    EXPECT_FLOAT_EQ(r.row->Value(), c.expected) << c.start << (c.coarse ? " coarse" : "");
  }
}

TEST_F(CalibrationTest, TheLabelIsRedWhileTheTextDiffersFromTheAppliedValue) {
  Build({{"Speed", 0.5f}});
  Row& r = rows[0];
  EXPECT_EQ(r.field->GetText(), "0.5");
  EXPECT_EQ(r.name->Color(), ParameterTunning::kUnchangedColor);
  // SetText stands for typing: the label must follow through the row's subscription, with no call
  // on the row itself.
  r.field->SetText("0.75");
  EXPECT_EQ(r.name->Color(), ParameterTunning::kChangedColor);
  r.field->SetText("0.5");
  EXPECT_EQ(r.name->Color(), ParameterTunning::kUnchangedColor) << "back to the applied value";
  // Edits alone never reach the action; that takes Apply.
  EXPECT_TRUE(applied.empty());
  r.field->SetText("abc");
  EXPECT_FLOAT_EQ(r.row->Value(), 0.5f) << "not a number reads as the applied value";
  r.field->SetText("0.75");
  r.row->Apply();
  EXPECT_EQ(applied, (std::vector<std::pair<std::string, float>>{{"Speed", 0.75f}}));
  EXPECT_EQ(r.name->Color(), ParameterTunning::kUnchangedColor);
  // Restore goes back to the 0.5 given to Initialize, not to the 0.75 applied last, and takes the
  // applied value with it.
  r.row->Restore();
  EXPECT_FLOAT_EQ(r.row->Value(), 0.5f);
  EXPECT_FLOAT_EQ(r.row->AppliedValue(), 0.5f);
}

TEST_F(CalibrationTest, CommitSendsOneFloatPerRowAndAReceivedPanelAppliesEveryRow) {
  Build({{"Speed", 1.5f}, {"Dash", -2.0f}});
  EXPECT_EQ(panel->Get("Dash"), rows[1].row);
  EXPECT_EQ(panel->Get("Template"), nullptr) << "the template is never a row";
  EXPECT_EQ(panel->Get("Jump"), nullptr);
  panel->Commit();
  ASSERT_EQ(sent.size(), 1u);
  // Four bytes per row, lowest byte first: 1.5 is 0x3FC00000 and -2.0 is 0xC0000000. Neither names
  // nor a row count are part of it.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0}));

  // An edit that was never applied, so the 1.5 read below can only have come from the message, and
  // the 9.0 must not appear among the applied values.
  rows[0].row->SetValue(9.0f);
  EXPECT_TRUE(panel->ApplyReceived(sent[0]));
  EXPECT_FLOAT_EQ(rows[0].row->Value(), 1.5f);
  EXPECT_EQ(applied, (std::vector<std::pair<std::string, float>>{{"Speed", 1.5f}, {"Dash", -2.0f}}));
}

TEST_F(CalibrationTest, APanelOfTheWrongSizeOrWithANonFiniteValueChangesNothing) {
  Build({{"Speed", 1.5f}, {"Dash", -2.0f}});
  // The length is right for two rows and the second float is valid, so only the non-finite first
  // value can cause the refusal.
  const std::vector<uint8_t> nan{0x00, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x00, 0xC0};
  // The other two cases are one float too short and one too long for the two rows.
  for (const std::vector<uint8_t>& data :
       {std::vector<uint8_t>{0x00, 0x00, 0xC0, 0x3F}, nan, std::vector<uint8_t>(12, 0)}) {
    EXPECT_FALSE(panel->ApplyReceived(data)) << data.size();
  }
  EXPECT_TRUE(applied.empty());
  EXPECT_FLOAT_EQ(rows[0].row->Value(), 1.5f);
}

TEST_F(CalibrationTest, RestoreResetsEveryRowAndCommits) {
  Build({{"Speed", 1.5f}});
  rows[0].field->SetText("3");
  // Applying 3 moves the applied value off the default too, so Restore has to bring back more than
  // the text.
  rows[0].row->Apply();
  panel->Restore();
  EXPECT_FLOAT_EQ(rows[0].row->Value(), 1.5f);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 4u);
}

TEST_F(CalibrationTest, APanelWithoutRowsCommitsAnEmptyMessage) {
  Build({});
  panel->Commit();
  // Having no rows is not a failure: a message is still sent, with no bytes in it.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].empty());
  netcode::NullLog log;
  const std::optional<std::vector<uint8_t>> folded = netcode::FoldSync(netcode::SyncCalibration(sent[0]), log);
  ASSERT_TRUE(folded);
  EXPECT_EQ(folded->back(), 0x00) << "a single count byte";
}

TEST_F(CalibrationTest, OpenOrCloseShowsAndHidesThePanel) {
  Build({});
  // This object carries the panel and is also the template's parent, which is the one OpenOrClose
  // toggles.
  engine::GameObject& root = panel->GetGameObject();
  panel->OpenOrClose();
  EXPECT_FALSE(root.ActiveSelf());
}

// Over the relay the commit is echoed: the committer applies it from the
// relay, the peer too where debug builds accept a peer's panel.
TEST(CalibrationMatchTest, ACommitAppliesFromTheRelay) {
  HeadlessMatch match;
  std::array<std::vector<float>, 2> applied;
  for (int c = 0; c < 2; ++c) {
    HeadlessMatch::Client& client = c == 0 ? match.A() : match.B();
    engine::GameObject* root = ui::CreateUiObject(client.world, "Panel");
    auto* panel = root->AddComponent<KestrumCalibration>();
    panel->SetTemplate(MakeRow(client.world, root, "Template").row);
    // The client index is captured by value because the loop goes on changing it, while both
    // clients record into the one shared array.
    MakeRow(client.world, root, "Speed").row->Initialize("Speed", 1.0f, [&applied, c](float v) {
      applied[static_cast<size_t>(c)].push_back(v);
    });
    KestrumAdapter::Scene scene = client.host->GetScene();
    scene.gameplay.calibration = panel;
    // The scene above is a copy, so the panel reaches the host only once it is set back.
    client.host->SetScene(scene);
  }
  match.Play();
  KestrumCalibration& a = *match.A().host->GetScene().gameplay.calibration;
  a.Get("Speed")->SetValue(2.5f);
  a.Commit();
  match.Step();
  // Exactly one entry: the committer applies on the relayed message and not a second time at
  // Commit.
  EXPECT_EQ(applied[0], (std::vector<float>{2.5f}));
  EXPECT_EQ(applied[1], KestrumSyncTarget::kDebugBuild ? std::vector<float>{2.5f} : std::vector<float>{});
}

// The panel the scene builds: its rows are the tuning store's mode-D input
// constants, and a commit reaches the store of both clients.
TEST(CalibrationMatchTest, TheScenesPanelCommitsItsConstantsToBothClients) {
  HeadlessMatch match;
  match.Play();
  KestrumCalibration* a = match.A().host->GetScene().gameplay.calibration;
  ASSERT_NE(a, nullptr);
  // Get returns null for an unknown name, so this is asserted before the row is used.
  ASSERT_NE(a->Get("ModeD_KT"), nullptr);
  EXPECT_FLOAT_EQ(a->Get("ModeD_KT")->Value(), 3.0f) << "the store's value";
  a->Get("ModeD_KT")->SetValue(2.5f);
  a->Commit();
  match.Step();
  EXPECT_FLOAT_EQ(tuning::CheatsMenuOf(match.A().world).ModeD_KT(), 2.5f);
  // Where the peer's panel is not accepted, client B keeps the 3.0 it started with.
  EXPECT_FLOAT_EQ(tuning::CheatsMenuOf(match.B().world).ModeD_KT(), KestrumSyncTarget::kDebugBuild ? 2.5f : 3.0f);
}

// A match whose remote input constants differ from the production ones: the
// rows show them, an apply of one edited row keeps the others, and a restore
// returns to them rather than to the values of the scene's build.
TEST(CalibrationMatchTest, TheScenesPanelShowsAndRestoresTheMatchsRemoteConstants) {
  HeadlessMatch match;
  core::RemoteConfig record = *match.A().configuration.RemoteConfig();
  core::GameplayRemoteConfiguration gameplay = record.Gameplay();
  core::GameplayInputConfiguration input = gameplay.InputConfiguration();
  input.SetKT(2.5f);
  input.SetKL(30.0f);
  // Each level was taken out as a copy, so the change is put back level by level before the whole
  // record is handed over, ahead of Play.
  gameplay.SetInputConfiguration(input);
  record.SetGameplay(gameplay);
  match.A().configuration.UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>(record));
  match.Play();
  KestrumCalibration& a = *match.A().host->GetScene().gameplay.calibration;
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(match.A().world);
  EXPECT_FLOAT_EQ(a.Get("ModeD_KT")->Value(), 2.5f);
  EXPECT_FLOAT_EQ(a.Get("ModeD_KT")->AppliedValue(), 2.5f);
  a.Get("ModeD_KL")->SetValue(35.0f);
  // Applies locally with no commit, so client A's store is checked without stepping the match.
  a.Apply();
  EXPECT_FLOAT_EQ(cheats.ModeD_KL(), 35.0f);
  EXPECT_FLOAT_EQ(cheats.ModeD_KT(), 2.5f) << "an untouched row applies the value in play";
  a.Restore();
  // Restore only resets the rows and commits; the store follows once this step has delivered the
  // message.
  match.Step();
  EXPECT_FLOAT_EQ(cheats.ModeD_KL(), 30.0f);
  EXPECT_FLOAT_EQ(cheats.ModeD_KT(), 2.5f);
}

}  // namespace
}  // namespace simulation
