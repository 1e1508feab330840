/*
 * Builds the two matchmaking profiles by moving the caller's strings and lists into the members.
 * The server constructor hands the common values to the base class first and then stores its own
 * four. Nothing is validated or normalised on the way in.
 */
#include "gameplay_data/player_profiles.h"

namespace gameplay_data {

// The attributes pointer is moved, so the profile shares the record with its other holders and a
// null pointer is accepted as it is. Several neighbouring parameters have the same type, so
// swapped arguments still compile: check the order at each call.
PlayerMatchmakingProfile::PlayerMatchmakingProfile(
    std::string player_id, std::string name, std::string provider_user_pic_url, int32_t trophies,
    gameplay_data::Team side, std::shared_ptr<gameplay_data::AttributesWrapper> attributes,
    std::vector<ServerItem> equipped_items, std::string equipped_skin, int32_t hard_currency, std::string bot_skill,
    int32_t number_of_matches, int32_t max_trophies, int32_t mu, int32_t sigma)
    : player_id_(std::move(player_id)),
      trophies_(trophies),
      team_(side),
      name_(std::move(name)),
      provider_user_pic_url_(std::move(provider_user_pic_url)),
      attributes_(std::move(attributes)),
      equipped_items_(std::move(equipped_items)),
      equipped_skin_(std::move(equipped_skin)),
      hard_currency_(hard_currency),
      bot_skill_(std::move(bot_skill)),
      number_of_matches_(number_of_matches),
      max_trophies_(max_trophies),
      mu_(mu),
      sigma_(sigma) {}

// Each argument is moved exactly once, either to the base or to a member here; using one in both
// places would read a moved-from value.
PlayerServerMatchmakingProfile::PlayerServerMatchmakingProfile(
    std::string player_id, std::string access_token, std::string tour_id, std::string name,
    std::string provider_user_pic_url, int32_t trophies, std::vector<std::string> ab_groups, gameplay_data::Team side,
    std::shared_ptr<gameplay_data::AttributesWrapper> attributes, std::vector<ServerItem> equipped_items,
    std::string equipped_skin, int32_t hard_currency, std::string bot_skill, int32_t number_of_matches,
    int32_t max_trophies, int32_t mu, int32_t sigma, std::string payment_method)
    : PlayerMatchmakingProfile(std::move(player_id), std::move(name), std::move(provider_user_pic_url), trophies, side,
                               std::move(attributes), std::move(equipped_items), std::move(equipped_skin),
                               hard_currency, std::move(bot_skill), number_of_matches, max_trophies, mu, sigma),
      access_token_(std::move(access_token)),
      tour_id_(std::move(tour_id)),
      payment_method_(std::move(payment_method)),
      ab_groups_(std::move(ab_groups)) {}

}  // namespace gameplay_data
