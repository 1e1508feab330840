/*
 * Exercises ToursConfigs through UpdateConfig and its queries: filling the list, comparing ids,
 * both searches for a highest tour, and updates that fail. Most inputs come from ToursFile, where
 * a test chooses only the unlock trophies and the practice flag; two tests load the tours.json
 * fixture instead. Several tests update one config repeatedly, because what an update replaces or
 * keeps shows only against an earlier state.
 */
#include "metagame/models/tours_configs.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using gameplay_data::TourInfo;

// Makes one tour per entry, with ids from Tour1 and fees rising by 100: {0, 400} gives Tour1 at
// fee 0 and Tour2 at fee 100. The practice tour is not in the file's list; the flag asks
// UpdateConfig to add it.
core::Json ToursFile(const std::vector<int32_t>& min_trophies, bool practice = false) {
  // Starts as an array so that no entries still give an empty list, which RequireArray can accept,
  // and not null.
  core::Json tours = core::Json::array();
  for (size_t i = 0; i < min_trophies.size(); ++i) {
    const int32_t fee = static_cast<int32_t>(i) * 100;
    tours.push_back({{"id", "Tour" + std::to_string(i + 1)},
                     {"name", "name_" + std::to_string(i + 1)},
                     {"trophiesToUnlock", min_trophies[i]},
                     {"maxTrophies", 2000},
                     {"registrationFee", {{"value", fee}}},
                     {"winner", {{"softCurrency", 1}, {"trophy", 2}}},
                     {"loser", {{"trophy", -3}}},
                     {"lossesToRelock", 4},
                     {"capLevel", 5}});
  }
  return {{"hash", "h"}, {"content", {{"practice", practice}, {"tours", tours}}}};
}

TEST(ToursConfigs, FillsFromTheFixtureWithThePracticeTourFirst) {
  ToursConfigs config;
  EXPECT_TRUE(config.GetTours().empty());
  config.UpdateConfig(testing::ReadFixture("tours.json"));
  EXPECT_EQ(config.Hash(), "tours-h1");
  // Refers to the config's own vector, so its elements must not be used across another
  // UpdateConfig.
  const std::vector<TourConfig>& tours = config.GetTours();
  // ASSERT ends the test here on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(tours.size(), 5u);
  EXPECT_EQ(config.PracticeTours(), 1);
  EXPECT_EQ(tours[0].TourId(), "Practice1");
  EXPECT_EQ(tours[0].TourNameKey(), "tour_1_name");
  EXPECT_EQ(tours[0].TourNumber(), 0);
  EXPECT_TRUE(tours[0].IsPractice());
  EXPECT_EQ(tours[0].EntryFee(), 0);
  EXPECT_EQ(config.GetTourIndex("Tour1"), 1);
  const TourConfig tour2 = config.GetTourById("Tour2");
  EXPECT_EQ(tour2.TourNumber(), 2);
  EXPECT_EQ(tour2.Prize(), 100);
  EXPECT_EQ(tour2.EntryFee(), 50);
  EXPECT_EQ(tour2.MinTrophies(), 400);
  EXPECT_EQ(tour2.WinTrophies(), 30);
  // The loss keeps the sign it has in the file; it is not turned into an amount to subtract.
  EXPECT_EQ(tour2.LossTrophies(), -15);
  EXPECT_EQ(tour2.WinTrophiesLimit(), 800);
  EXPECT_EQ(tour2.LossesToRelock(), 3);
  EXPECT_EQ(tour2.CapLevel(), 5);
  EXPECT_FALSE(tour2.IsPractice());
  // The operators compare the tour numbers, here 1 and 2, and not the positions or trophies.
  EXPECT_TRUE(tours[1] < tour2 && tour2 >= tours[1] && !(tour2 <= tours[1]));
  EXPECT_EQ(config.GetTourNameKey("Tour4"), "tour_4_name");
}

TEST(ToursConfigs, PracticeNeedsATourAndAnUpdateReplacesTheList) {
  ToursConfigs config;
  config.UpdateConfig(ToursFile({}, true));
  EXPECT_TRUE(config.GetTours().empty());
  EXPECT_EQ(config.PracticeTours(), 0);
  config.UpdateConfig(ToursFile({0, 100}, true));
  // Two tours from the file and the practice tour in front.
  EXPECT_EQ(config.GetTours().size(), 3u);
  config.UpdateConfig(ToursFile({0}, false));
  ASSERT_EQ(config.GetTours().size(), 1u);
  EXPECT_EQ(config.PracticeTours(), 0);
  // With no content member the list is emptied, yet the new hash is still taken.
  config.UpdateConfig({{"hash", "h2"}});
  EXPECT_TRUE(config.GetTours().empty());
  EXPECT_EQ(config.Hash(), "h2");
}

TEST(ToursConfigs, TheFirstNonPracticeTourIsAlwaysTour1) {
  ToursConfigs config;
  core::Json file = ToursFile({0});
  // The answer is a constant and does not look at the list, so it stays Tour1 although the only
  // tour here is Arena9.
  file["content"]["tours"][0]["id"] = "Arena9";
  config.UpdateConfig(file);
  EXPECT_EQ(config.GetFirstNonPracticeTourID(), "Tour1");
}

TEST(ToursConfigs, UnknownIdsAreBelowEveryTour) {
  ToursConfigs config;
  config.UpdateConfig(ToursFile({0, 100}));
  EXPECT_EQ(config.GetTourIndex("Nope"), -1);
  EXPECT_TRUE(config.IsTourLowerThan("Nope", "Tour1"));
  // Both ids are at index -1, so neither is higher, while the or-equal form below holds.
  EXPECT_FALSE(config.IsTourHigherThan("Nope", "Other"));
  EXPECT_TRUE(config.IsTourEqualOrLowerThan("Nope", "Other"));
  EXPECT_TRUE(config.IsTourEqualOrHigherThan("Tour2", "Tour2"));
  EXPECT_TRUE(config.IsTourHigherThan("Tour2", "Tour1"));
  const TourConfig none = config.GetTourById("Nope");
  EXPECT_EQ(none.TourId(), "");
  EXPECT_EQ(none.TourNumber(), 0);
  EXPECT_EQ(config.GetTourNameKey("Nope"), "");
}

TEST(ToursConfigs, TheAffordableWalkEndsAtTheFirstTourThatFails) {
  ToursConfigs config;
  // Entry fees 0, 100, 200, 300.
  config.UpdateConfig(ToursFile({0, 100, 200, 300}, true));
  // Practice is on, so a walk starting at index 0 would fail on Practice1, which no case holds,
  // and answer it. 199 coins are one short of Tour3's fee of 200, and -1 does not cover even
  // Tour1's fee of 0, which leaves the fallback.
  struct Case {
    const char* name;
    IToursConfig::PlayerTours tours;
    int64_t coins;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"gap at tour 3",    {{"Tour1", TourInfo(0, false)}, {"Tour2", TourInfo(0, false)}, {"Tour4", TourInfo(0, false)}}, 1000, "Tour2"},
      {"all held",         {{"Tour1", TourInfo(0, false)}, {"Tour2", TourInfo(0, false)}, {"Tour3", TourInfo(0, false)}, {"Tour4", TourInfo(0, false)}}, 1000, "Tour4"},
      {"too poor for 3",   {{"Tour1", TourInfo(0, false)}, {"Tour2", TourInfo(0, false)}, {"Tour3", TourInfo(0, false)}}, 199, "Tour2"},
      {"tour 2 relocked",  {{"Tour1", TourInfo(0, false)}, {"Tour2", TourInfo(0, true)}, {"Tour3", TourInfo(0, false)}}, 1000, "Tour1"},
      {"tour 1 relocked",  {{"Tour1", TourInfo(0, true)}, {"Tour2", TourInfo(0, false)}}, 1000, "Tour1"},
      {"nothing held",     {}, 1000, "Tour1"},
      {"no coins at all",  {{"Tour1", TourInfo(0, false)}}, -1, "Tour1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(config.GetHighestAffordableUnlockedTour(c.tours, c.coins).TourId(), c.expected) << c.name;
  }
}

TEST(ToursConfigs, TheHighestUnlockedTourKeepsTheEarlierOnATie) {
  ToursConfigs config;
  // The practice tour's unlock trophies are 0 like Tour1's, so the search must start after it to
  // answer Tour1 for 399. The pair 399 and 400 shows that the limit is inclusive.
  config.UpdateConfig(ToursFile({0, 400, 400, 1000}, true));
  // clang-format off
  const std::pair<int32_t, const char*> cases[] = {{700, "Tour2"}, {400, "Tour2"}, {1000, "Tour4"}, {399, "Tour1"}, {-5, "Tour1"}};
  // clang-format on
  for (const auto& [trophies, expected] : cases) {
    EXPECT_EQ(config.GetHighestUnlockedTour(trophies).TourId(), expected) << trophies;
  }
  // The first tour is the answer even above the player's trophies.
  config.UpdateConfig(ToursFile({50, 100}));
  EXPECT_EQ(config.GetHighestUnlockedTour(10).TourId(), "Tour1");
}

TEST(ToursConfigs, LookupsOnAConfigWithoutToursAnswerAnEmptyTour) {
  ToursConfigs config;
  // Without any update the list is empty, and both searches must return before they index it.
  EXPECT_EQ(config.GetHighestUnlockedTour(100).TourId(), "");
  EXPECT_EQ(config.GetHighestAffordableUnlockedTour({}, 100).TourId(), "");
}

TEST(ToursConfigs, AFailedUpdateKeepsTheListAndHashItHad) {
  ToursConfigs config;
  config.UpdateConfig(testing::ReadFixture("tours.json"));
  // Damages the second tour, so the first has already been read when the throw comes and must be
  // dropped with the rest. With sub_member only that inner member goes, and its section stays.
  const auto broken = [](const char* member, const char* sub_member = nullptr) {
    core::Json file = ToursFile({0, 100});
    core::Json& tour = file["content"]["tours"][1];
    if (sub_member == nullptr) {
      tour.erase(member);
    } else {
      tour[member].erase(sub_member);
    }
    // A hash unlike the fixture's would reveal one stored before the failure.
    file["hash"] = "bad";
    return file;
  };
  core::Json not_array = ToursFile({0});
  not_array["content"]["tours"] = "Tour1";
  // All files go to the same config, so each failure must leave it intact for the next. The
  // fixture's 5 tours differ from the 2 or 1 in these files, so a replaced list would show.
  for (const core::Json& file : {broken("capLevel"), broken("registrationFee"), broken("winner", "trophy"),
                                 broken("loser"), broken("trophiesToUnlock"), not_array}) {
    SCOPED_TRACE(file.dump());
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError);
    EXPECT_EQ(config.GetTours().size(), 5u);
    EXPECT_EQ(config.Hash(), "tours-h1");
  }
}

}  // namespace
}  // namespace metagame
