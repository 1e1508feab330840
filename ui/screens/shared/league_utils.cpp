/*
 * Finds a league by a linear search through a constant table that pairs each id with a function
 * making its class. The colour and sprite queries go through the same lookup, so they agree with
 * the object GetLeague returns.
 */
#include "ui/screens/shared/league_utils.h"

#include <array>
#include <utility>

namespace shared {
namespace {

// Gives every league class a maker of one common function type, so the constant table can hold
// them as plain pointers.
template <typename League>
std::unique_ptr<LeagueUtilsObject> Make() {
  return std::make_unique<League>();
}

using Maker = std::unique_ptr<LeagueUtilsObject> (*)();

// clang-format off
constexpr std::array<std::pair<std::string_view, Maker>, 17> kLeagues{{
    {LeagueUtils::Beginner, Make<BeginnerLeague>},
    {LeagueUtils::Rookie, Make<RookieLeague>},
    {LeagueUtils::Rookie1, Make<Rookie1League>},
    {LeagueUtils::Rookie2, Make<Rookie2League>},
    {LeagueUtils::Rookie3, Make<Rookie3League>},
    {LeagueUtils::Junior, Make<JuniorLeague>},
    {LeagueUtils::Junior1, Make<Junior1League>},
    {LeagueUtils::Junior2, Make<Junior2League>},
    {LeagueUtils::Junior3, Make<Junior3League>},
    {LeagueUtils::Challenger, Make<ChallengerLeague>},
    {LeagueUtils::Challenger1, Make<Challenger1League>},
    {LeagueUtils::Challenger2, Make<Challenger2League>},
    {LeagueUtils::Challenger3, Make<Challenger3League>},
    {LeagueUtils::Master, Make<MasterLeague>},
    {LeagueUtils::Master1, Make<Master1League>},
    {LeagueUtils::Master2, Make<Master2League>},
    {LeagueUtils::GrandSlam, Make<GrandSlamLeague>},
}};
// clang-format on

}  // namespace

std::unique_ptr<LeagueUtilsObject> LeagueUtils::GetLeague(std::string_view league_id) {
  for (const auto& [id, make] : kLeagues) {
    // Compares the whole text, so "rookie" does not match "rookie1" and the order of the table
    // does not matter.
    if (id == league_id) return make();
  }
  // The result is never null, which is why the queries below use it unchecked.
  return std::make_unique<NullLeague>();
}

// The temporary league lives until the end of the statement, and the colour is returned by value.
engine::Color32 LeagueUtils::GetLeagueColor(std::string_view league_id) { return GetLeague(league_id)->Color(); }

std::string LeagueUtils::GetLeagueSpriteName(std::string_view league_id) { return GetLeague(league_id)->SpriteName(); }

std::string LeagueUtils::GetLeagueStripsSpriteName(std::string_view league_id) {
  return GetLeague(league_id)->StripsSpriteName();
}

}  // namespace shared
