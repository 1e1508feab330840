// The home quests wheel over the fixture's caches: its entries (the ready
// victory bag first, then the incomplete quests, rebuilt on every change),
// the rolling through the slots on the frame loop, one entry that never
// rolls, none that keeps the last look, and the home quests button that
// starts the wheel over on a change of state.

#include "ui/screens/progression/quests_wheel_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/quests_button_view_controller.h"
#include "ui/screens/progression/progression_states.h"
#include "ui/screens/progression/quests_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using testing::QuestFields;

// Texts that have only the victory bag's name; every other key is missing.
class VictoryBagTextOnly final : public metagame::IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return key == QuestsWheelDataFetcher::kVictoryBagNameKey ? "Victory bag" : std::string(key);
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

class QuestsWheelTest : public testing::QuestsBench {
 protected:
  QuestsWheelTest() { LoadChests(VictoryBag(3600, 0)); }
  // The world outlives the caches: the source goes first.
  ~QuestsWheelTest() override {
    if (wheel) wheel->SetDataFetcher(nullptr);
  }

  std::unique_ptr<QuestsWheelDataFetcher> Source() {
    return std::make_unique<QuestsWheelDataFetcher>(Quests(), *backend.Caches().BagCache, backend.Login().Clock(),
                                                    texts);
  }
  // Every entry in order, from a fresh source.
  std::vector<std::string> Entries() {
    auto source = Source();
    std::vector<std::string> names;
    for (int i = 0; i < source->GetQuestsAvailableToWheelCount(); ++i) {
      const QuestsWheelViewModel& entry = source->GetNextQuest();
      names.push_back(entry.Name + " " + std::to_string(entry.Score) + "/" + std::to_string(entry.TargetScore));
    }
    return names;
  }
  QuestsWheelView& Wheel() {
    if (!wheel) wheel = bench.World().Instantiate<QuestsWheelView>(kQuestsWheelViewBuilder);
    return *wheel;
  }
  // What each slot shows: its name, or "-" when its visual is hidden.
  std::vector<std::string> Slots() {
    std::vector<std::string> shown;
    for (const auto& slot : Wheel()._views) {
      QuestWheelView* view = slot.Get();
      shown.push_back(view->_visual->ActiveSelf() ? view->_name->GetText() + " " + view->_progress->GetText() : "-");
    }
    return shown;
  }

  QuestsWheelView* wheel = nullptr;
};

TEST_F(QuestsWheelTest, TheReadyVictoryBagComesFirstThenTheIncompleteQuestsRebuiltOnEveryChange) {
  LoadQuests({{"a", 1, 3}, {"done", 3, 3}, {"b", 0, 5}});
  EXPECT_THAT(Entries(), ElementsAre("quest_name_t_a() 1/3", "quest_name_t_b() 0/5"));

  auto source = Source();
  LoadChests(VictoryBag(-10, 7));
  ASSERT_EQ(source->GetQuestsAvailableToWheelCount(), 3);
  EXPECT_EQ(source->GetNextQuest().Name, "quest_name_points_bag");
  LoadQuests({{"c", 2, 4}});
  EXPECT_EQ(source->GetQuestsAvailableToWheelCount(), 2);
  // Reset starts over from index 0: the next entry shown is entry 1.
  source->Reset();
  EXPECT_EQ(source->GetNextQuest().Name, "quest_name_t_c()");
}

TEST_F(QuestsWheelTest, AMissingQuestTextShowsItsKeyLogged) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  core::Logger::Install(
      core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
          .WriteTo(sink)
          .CreateLogger());
  LoadChests(VictoryBag(-10, 7));
  LoadQuests({{"a", 1, 3}});
  VictoryBagTextOnly few;
  QuestsWheelDataFetcher source(Quests(), *backend.Caches().BagCache, backend.Login().Clock(), few);
  core::Logger::Install(nullptr);
  EXPECT_EQ(source.GetNextQuest().Name, "Victory bag");
  EXPECT_EQ(source.GetNextQuest().Name, "quest_name_t_a");
  ASSERT_FALSE(sink->Lines().empty());
  EXPECT_NE(sink->Lines().back().find("quest_name_t_a"), std::string::npos);
}

TEST_F(QuestsWheelTest, ThreeEntriesCycleOverTwoSlotsEveryFiveSeconds) {
  LoadQuests({{"a", 0, 3}, {"b", 1, 3}, {"c", 2, 3}});
  Wheel().SetDataFetcher(Source());
  Wheel().UpdateQuestWheelIfPossible();
  EXPECT_THAT(Slots(), ElementsAre("quest_name_t_a() 0/3", "-"));
  bench.RunSeconds(4.9f);
  EXPECT_EQ(Wheel().Current(), 0);
  bench.RunSeconds(0.2f);
  EXPECT_EQ(Wheel().Current(), 1);
  EXPECT_EQ(Slots()[1], "quest_name_t_b() 1/3");
  bench.RunSeconds(5.0f);
  EXPECT_EQ(Slots()[0], "quest_name_t_c() 2/3");
  bench.RunSeconds(5.0f);
  EXPECT_EQ(Wheel().Current(), 3);
  EXPECT_EQ(Slots()[1], "quest_name_t_a() 0/3");
}

TEST_F(QuestsWheelTest, OneEntryNeverRollsAndNoEntriesKeepTheLastLook) {
  LoadQuests({{"a", 1, 3}});
  Wheel().SetDataFetcher(Source());
  Wheel().UpdateQuestWheelIfPossible();
  bench.RunSeconds(11.0f);
  EXPECT_EQ(Wheel().Current(), 0);
  EXPECT_THAT(Slots(), ElementsAre("quest_name_t_a() 1/3", "-"));

  LoadQuests({{"a", 3, 3, {{"softCurrency", 1}}, true}});
  ASSERT_EQ(Wheel().DataFetcher()->GetQuestsAvailableToWheelCount(), 0);
  Wheel().ResetDataFetcher();
  Wheel().UpdateQuestWheelIfPossible();
  bench.RunSeconds(6.0f);
  EXPECT_THAT(Slots(), ElementsAre("quest_name_t_a() 1/3", "-"));
}

TEST_F(QuestsWheelTest, TheHomeQuestsButtonStartsTheWheelOverOnAChangeOfState) {
  LoadQuests({{"a", 0, 3}, {"b", 1, 3}});
  Quests().SetQuestSeen();
  main_hub::RegisterHomeWidgetBuilders(bench.World());
  auto* button = testing_main_hub::InstantiateOnTestCanvas(bench.World(), main_hub::kQuestsButtonViewBuilder)
                     ->GetComponent<main_hub::QuestsButtonView>();
  button->SetQuestsWheelView(LinkQuestsWheel(Wheel(), texts));
  const ProgressionStates states;
  auto controller = std::make_shared<main_hub::QuestsButtonViewController>(
      button, *opener,
      main_hub::QuestsButtonViewController::Services{bagAssets, *backend.Caches().BagCache, Quests(),
                                                     backend.Login().Clock(), states});
  controller->PresentImplementation();
  EXPECT_EQ(Slots()[0], "quest_name_t_a() 0/3");

  // "a" becomes claimable: the state changes and the wheel shows the second entry of the new list.
  LoadQuests({{"a", 3, 3}, {"b", 1, 3}, {"c", 0, 2}});
  EXPECT_EQ(button->State(), main_hub::QuestsState::HasClaimableRewards);
  EXPECT_EQ(Slots()[0], "quest_name_t_c() 0/2");
  controller->DismissImplementation();
}

}  // namespace
}  // namespace progression
