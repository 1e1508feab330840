// League ids turn into their display values exactly and case-sensitively;
// sub-leagues change only the icon; anything else shows as the beginner league.

#include "ui/screens/shared/league_utils.h"

#include <gtest/gtest.h>

namespace shared {
namespace {

// One id with everything it must display. The ids and names are written out instead of taken from
// the LeagueUtils constants, so a change to a constant or a sprite name fails here.
struct LeagueCase {
  const char* id;
  engine::Color32 color;
  const char* button;
  const char* icon;
  const char* strips;
};

// clang-format off
const LeagueCase kCases[] = {
    {"beginner",    {159, 177, 205, 255}, "leagueButtonBGBeginner",   "iconLeagueBeginner",    "leagueCardStripsBeginner"},
    {"rookie",      {25, 174, 251, 255},  "leagueButtonBGRookie",     "iconLeagueRookie",      "leagueCardStripsRookie"},
    {"rookie2",     {25, 174, 251, 255},  "leagueButtonBGRookie",     "iconLeagueRookie2",     "leagueCardStripsRookie"},
    {"junior3",     {73, 196, 0, 255},    "leagueButtonBGJunior",     "iconLeagueJunior3",     "leagueCardStripsJunior"},
    {"challenger3", {255, 169, 0, 255},   "leagueButtonBGChallenger", "iconLeagueChallenger3", "leagueCardStripsChallenger"},
    {"master1",     {246, 65, 65, 255},   "leagueButtonBGMaster",     "iconLeagueMaster1",     "leagueCardStripsMaster"},
    {"master2",     {246, 65, 65, 255},   "leagueButtonBGMaster",     "iconLeagueMaster2",     "leagueCardStripsMaster"},
    {"grandSlam",   {195, 40, 246, 255},  "leagueButtonBGGrandSlam",  "iconLeagueGrandSlam",   "leagueCardStripsGrandSlam"},
    // Not in the table: the beginner values.
    {"Rookie2",     {159, 177, 205, 255}, "leagueButtonBGBeginner",   "iconLeagueBeginner",    "leagueCardStripsBeginner"},
    {"grandslam",   {159, 177, 205, 255}, "leagueButtonBGBeginner",   "iconLeagueBeginner",    "leagueCardStripsBeginner"},
    {"",            {159, 177, 205, 255}, "leagueButtonBGBeginner",   "iconLeagueBeginner",    "leagueCardStripsBeginner"},
};
// clang-format on

TEST(LeagueUtilsTest, IdsGiveTheirDisplayValues) {
  for (const LeagueCase& c : kCases) {
    // Adds the id to the message of any failure in this round of the loop, since the checks are
    // the same for all cases.
    SCOPED_TRACE(c.id);
    const auto league = LeagueUtils::GetLeague(c.id);
    EXPECT_EQ(league->Color(), c.color);
    EXPECT_EQ(league->ButtonBGSpriteName(), c.button);
    EXPECT_EQ(league->SpriteName(), c.icon);
    EXPECT_EQ(league->StripsSpriteName(), c.strips);
    // The shortcuts take the id and do their own lookup, so they are checked against the same
    // expected values as the object. The button background has no shortcut and is checked on the
    // object only.
    EXPECT_EQ(LeagueUtils::GetLeagueColor(c.id), c.color);
    EXPECT_EQ(LeagueUtils::GetLeagueSpriteName(c.id), c.icon);
    EXPECT_EQ(LeagueUtils::GetLeagueStripsSpriteName(c.id), c.strips);
  }
  // The values cannot tell an unknown id from the real beginner league, as both show the same;
  // only the type can. "Rookie2" differs from a known id by its capital letter alone.
  EXPECT_NE(dynamic_cast<NullLeague*>(LeagueUtils::GetLeague("Rookie2").get()), nullptr);
  EXPECT_EQ(dynamic_cast<NullLeague*>(LeagueUtils::GetLeague("beginner").get()), nullptr);
}

TEST(LeagueUtilsTest, TheDivisionListStartsAtTheFirstMasterLeague) {
  // The result is a std::string, so this compares text and not pointers.
  EXPECT_EQ(LeagueUtils::GetLastLeagueType(), "master1");
}

}  // namespace
}  // namespace shared
