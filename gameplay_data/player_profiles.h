/*
 * Keeps participant data in a matchmaking profile and puts a thin gameplay object in front of it
 * that forwards the reads. The forwarding is written once as a template, and the client and server
 * classes are that template with a different profile type and interface. The matchmaking profile
 * is built first and then passed to the gameplay profile, which keeps it alive through shared
 * ownership. Two things can change later: the name, stored in the shared profile, and P0_w, stored
 * in the gameplay object.
 */
#pragma once

// A match participant, described twice: the matchmaking profile (identity,
// display data, rating, equipped items and the attributes aggregated from
// them) and the gameplay profile, which wraps one matchmaking profile
// (shared, not copied) and adds the 16-bit game id that the match and its
// messages address the player by. The server variants add what only the
// match server needs: access token, tour, payment method, A/B groups.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/physics_attributes.h"
#include "gameplay_data/player_item_info.h"
#include "platform/engine/vector.h"

namespace gameplay_data {

// The numbers are spelled out and fit one byte; reordering the names must not change them where a
// team is stored or sent as a number.
enum class Team : uint8_t { None = 0, A = 1, B = 2 };

// A for B, B for every other value (None included).
inline Team GetOpposingTeam(Team team) { return team == Team::B ? Team::A : Team::B; }

// The player id of every bot, on the client and on the match server.
inline constexpr const char* kBotPlayerId = "00000000-0000-0000-0000-000000000000";

// Fixed after construction except for the name. The getters return references into the object, so
// a caller that outlives the profile must copy what it needs.
class PlayerMatchmakingProfile {
 public:
  PlayerMatchmakingProfile(std::string player_id, std::string name, std::string provider_user_pic_url, int32_t trophies,
                           Team side, std::shared_ptr<gameplay_data::AttributesWrapper> attributes,
                           std::vector<ServerItem> equipped_items, std::string equipped_skin, int32_t hard_currency,
                           std::string bot_skill, int32_t number_of_matches, int32_t max_trophies, int32_t mu,
                           int32_t sigma);
  // Virtual because the server profile derives from this class and may be destroyed through a base
  // pointer.
  virtual ~PlayerMatchmakingProfile() = default;

  const std::string& PlayerId() const { return player_id_; }
  int32_t Trophies() const { return trophies_; }
  // The getter has the same name as the enum and hides it inside the class, which is why the type
  // is written with its namespace. AttributesWrapper below needs the same.
  gameplay_data::Team Team() const { return team_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& ProviderUserPicUrl() const { return provider_user_pic_url_; }
  // The pointer itself cannot be replaced through this reference, but the record behind it is not
  // const: a change made there is seen by each holder of the record.
  const std::shared_ptr<gameplay_data::AttributesWrapper>& AttributesWrapper() const { return attributes_; }
  const std::vector<ServerItem>& EquippedItems() const { return equipped_items_; }
  const std::string& EquippedSkin() const { return equipped_skin_; }
  int32_t HardCurrency() const { return hard_currency_; }
  const std::string& BotSkill() const { return bot_skill_; }
  int32_t NumberOfMatches() const { return number_of_matches_; }
  int32_t MaxTrophies() const { return max_trophies_; }
  int32_t Mu() const { return mu_; }
  int32_t Sigma() const { return sigma_; }

 private:
  std::string player_id_;
  // These numbers have no default values; the constructor has to set each of them.
  int32_t trophies_;
  gameplay_data::Team team_;
  std::string name_;
  std::string provider_user_pic_url_;
  std::shared_ptr<gameplay_data::AttributesWrapper> attributes_;
  std::vector<ServerItem> equipped_items_;
  std::string equipped_skin_;
  int32_t hard_currency_;
  std::string bot_skill_;
  int32_t number_of_matches_;
  int32_t max_trophies_;
  int32_t mu_;
  int32_t sigma_;
};

// Can be used wherever the plain matchmaking profile is expected, with the server-only values then
// out of reach through the base type.
class PlayerServerMatchmakingProfile final : public PlayerMatchmakingProfile {
 public:
  PlayerServerMatchmakingProfile(std::string player_id, std::string access_token, std::string tour_id, std::string name,
                                 std::string provider_user_pic_url, int32_t trophies,
                                 std::vector<std::string> ab_groups, gameplay_data::Team side,
                                 std::shared_ptr<gameplay_data::AttributesWrapper> attributes,
                                 std::vector<ServerItem> equipped_items, std::string equipped_skin,
                                 int32_t hard_currency, std::string bot_skill, int32_t number_of_matches,
                                 int32_t max_trophies, int32_t mu, int32_t sigma, std::string payment_method);

  // A secret: never log it.
  const std::string& AccessToken() const { return access_token_; }
  const std::string& TourId() const { return tour_id_; }
  const std::string& PaymentMethod() const { return payment_method_; }
  const std::vector<std::string>& AbGroups() const { return ab_groups_; }

 private:
  std::string access_token_;
  std::string tour_id_;
  std::string payment_method_;
  std::vector<std::string> ab_groups_;
};

// What match code sees of a player, without knowing whether the client or the server profile lies
// behind it. A new property has to be added here, in the forwarding template and in the wrapped
// profile.
class IPlayerGameplayProfile {
 public:
  virtual ~IPlayerGameplayProfile() = default;
  virtual int16_t Id() const = 0;
  virtual const std::string& PlayerId() const = 0;
  virtual gameplay_data::Team Team() const = 0;
  virtual const std::string& Name() const = 0;
  // Reaches beyond this object when the implementation shares its profile, so treat it as a change
  // to the participant, not to one view of it.
  virtual void SetName(std::string name) = 0;
  virtual const std::string& ProviderUserPicUrl() const = 0;
  virtual int32_t Trophies() const = 0;
  virtual const std::vector<ServerItem>& EquippedItems() const = 0;
  virtual const std::string& EquippedSkin() const = 0;
  virtual const std::shared_ptr<gameplay_data::AttributesWrapper>& AttributesWrapper() const = 0;
  virtual engine::Vector3 P0_w() const = 0;
  virtual void SetP0_w(engine::Vector3 value) = 0;
  virtual int32_t HardCurrency() const = 0;
  virtual const std::string& BotSkill() const = 0;
  virtual int32_t NumberOfMatches() const = 0;
  virtual bool IsBot() const = 0;
  virtual int32_t MaxTrophies() const = 0;
  virtual int32_t Mu() const = 0;
  virtual int32_t Sigma() const = 0;
};

// Extends the common interface, so a server profile can be handed to code that asks for the plain
// one.
class IPlayerServerGameplayProfile : public IPlayerGameplayProfile {
 public:
  virtual const std::string& AccessToken() const = 0;
  virtual const std::string& TourId() const = 0;
  virtual const std::string& PaymentMethod() const = 0;
  virtual const std::vector<std::string>& AbGroups() const = 0;
};

// Reads every property but Id, P0_w and IsBot from the wrapped profile.
// IsBot is exactly the all-zero id in its lower-case text form, on both
// sides: a replay rebuilds server profiles without a bot skill, and its bot
// must stay a bot.
template <typename Profile, typename Interface>
class GameplayProfileOver : public Interface {
 public:
  // The profile must not be null: the forwarding getters dereference it without a check. Two
  // gameplay profiles may wrap the same matchmaking profile under different ids.
  GameplayProfileOver(int16_t id, std::shared_ptr<Profile> profile) : id_(id), profile_(std::move(profile)) {}

  int16_t Id() const override { return id_; }
  // The reference points into the wrapped profile and stays valid as long as that profile lives.
  const std::string& PlayerId() const override { return profile_->PlayerId(); }
  gameplay_data::Team Team() const override { return profile_->Team(); }
  const std::string& Name() const override { return profile_->Name(); }
  // Renames the shared matchmaking profile: every holder sees the new name.
  void SetName(std::string name) override { profile_->SetName(std::move(name)); }
  const std::string& ProviderUserPicUrl() const override { return profile_->ProviderUserPicUrl(); }
  int32_t Trophies() const override { return profile_->Trophies(); }
  const std::vector<ServerItem>& EquippedItems() const override { return profile_->EquippedItems(); }
  const std::string& EquippedSkin() const override { return profile_->EquippedSkin(); }
  const std::shared_ptr<gameplay_data::AttributesWrapper>& AttributesWrapper() const override {
    return profile_->AttributesWrapper();
  }
  engine::Vector3 P0_w() const override { return p0_w_; }
  // Stored here and not in the shared profile, so two wrappers around one profile keep separate
  // values.
  void SetP0_w(engine::Vector3 value) override { p0_w_ = value; }
  int32_t HardCurrency() const override { return profile_->HardCurrency(); }
  const std::string& BotSkill() const override { return profile_->BotSkill(); }
  int32_t NumberOfMatches() const override { return profile_->NumberOfMatches(); }
  // PlayerId() returns a std::string, so == compares the characters and not the addresses. The bot
  // skill text plays no part.
  bool IsBot() const override { return PlayerId() == kBotPlayerId; }
  int32_t MaxTrophies() const override { return profile_->MaxTrophies(); }
  int32_t Mu() const override { return profile_->Mu(); }
  int32_t Sigma() const override { return profile_->Sigma(); }

  // Returns the concrete profile type, which the interfaces do not expose. Copying the pointer
  // adds an owner and keeps the profile alive after this object is gone.
  const std::shared_ptr<Profile>& MatchmakingProfile() const { return profile_; }

 protected:
  // Protected rather than private because the server class below reads its extra properties
  // through profile_.
  int16_t id_;
  std::shared_ptr<Profile> profile_;
  // The braces zero or default-initialise the vector, so P0_w() can be read before SetP0_w() is
  // called.
  engine::Vector3 p0_w_{};
};

class PlayerGameplayProfile final : public GameplayProfileOver<PlayerMatchmakingProfile, IPlayerGameplayProfile> {
 public:
  using GameplayProfileOver::GameplayProfileOver;
};

// Naming the server profile as the template argument gives profile_ that exact type, so the four
// extra getters need no cast.
class PlayerServerGameplayProfile final
    : public GameplayProfileOver<PlayerServerMatchmakingProfile, IPlayerServerGameplayProfile> {
 public:
  using GameplayProfileOver::GameplayProfileOver;
  const std::string& AccessToken() const override { return profile_->AccessToken(); }
  const std::string& TourId() const override { return profile_->TourId(); }
  const std::string& PaymentMethod() const override { return profile_->PaymentMethod(); }
  const std::vector<std::string>& AbGroups() const override { return profile_->AbGroups(); }
};

}  // namespace gameplay_data
