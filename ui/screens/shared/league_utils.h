/*
 * Each league family has a base class with its colour, button background, strips and plain icon,
 * and its numbered sub-leagues override the icon alone. GetLeague picks the class for an id and
 * hands the caller an object with all four values. The other lookups build such an object for one
 * value and drop it again, so a caller that needs several values can fetch the object once and
 * read them from it.
 */
#pragma once

// LeagueUtils turns a weekly league's id, as the backend sends it, into its
// display values: a colour and the names of its icon, button-background and
// card-strips sprites (loaded through ViewAssetsFactory). Ids compare exactly
// and case-sensitively; an id outside the table (empty included) shows as the
// beginner league. Stateless; thread-safe.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/color.h"

namespace shared {

// One league's display values.
class LeagueUtilsObject {
 public:
  // Virtual because GetLeague hands out the derived leagues as a unique_ptr to this base, which
  // deletes them through it.
  virtual ~LeagueUtilsObject() = default;
  // LeagueUtils has no shortcut for this value; it is read from the object GetLeague returns.
  virtual std::string ButtonBGSpriteName() const = 0;
  // The fourth channel is 255 in every league below.
  virtual engine::Color32 Color() const = 0;
  // The one value that differs inside a family: "rookie" gives iconLeagueRookie and "rookie2"
  // gives iconLeagueRookie2, with the same colour, button and strips.
  virtual std::string SpriteName() const = 0;
  virtual std::string StripsSpriteName() const = 0;
};

// Left open for NullLeague, which inherits all four values and adds none. The two look the same on
// screen, but stay distinct types that a dynamic_cast can tell apart.
class BeginnerLeague : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGBeginner"; }
  engine::Color32 Color() const override { return {159, 177, 205, 255}; }
  std::string SpriteName() const override { return "iconLeagueBeginner"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsBeginner"; }
};
// Any id the table does not hold.
class NullLeague final : public BeginnerLeague {};

// Both a league of its own, under the id "rookie", and the base of three sub-leagues: a colour or
// strips name changed here changes for all four.
class RookieLeague : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGRookie"; }
  engine::Color32 Color() const override { return {25, 174, 251, 255}; }
  std::string SpriteName() const override { return "iconLeagueRookie"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsRookie"; }
};
// For "rookie1" only the icon comes from here; the colour {25, 174, 251, 255} and the button and
// strips names come from RookieLeague.
class Rookie1League final : public RookieLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueRookie1"; }
};
class Rookie2League final : public RookieLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueRookie2"; }
};
class Rookie3League final : public RookieLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueRookie3"; }
};

// Base of three sub-leagues as well, so its colour, button and strips serve four ids.
class JuniorLeague : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGJunior"; }
  engine::Color32 Color() const override { return {73, 196, 0, 255}; }
  std::string SpriteName() const override { return "iconLeagueJunior"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsJunior"; }
};
class Junior1League final : public JuniorLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueJunior1"; }
};
class Junior2League final : public JuniorLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueJunior2"; }
};
class Junior3League final : public JuniorLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueJunior3"; }
};

// Serves "challenger" directly and its three sub-leagues through inheritance.
class ChallengerLeague : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGChallenger"; }
  engine::Color32 Color() const override { return {255, 169, 0, 255}; }
  std::string SpriteName() const override { return "iconLeagueChallenger"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsChallenger"; }
};
class Challenger1League final : public ChallengerLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueChallenger1"; }
};
class Challenger2League final : public ChallengerLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueChallenger2"; }
};
class Challenger3League final : public ChallengerLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueChallenger3"; }
};

// This family has two sub-leagues, not three; there is no id "master3", and GetLeague would answer
// it with NullLeague.
class MasterLeague : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGMaster"; }
  engine::Color32 Color() const override { return {246, 65, 65, 255}; }
  std::string SpriteName() const override { return "iconLeagueMaster"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsMaster"; }
};
class Master1League final : public MasterLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueMaster1"; }
};
class Master2League final : public MasterLeague {
 public:
  std::string SpriteName() const override { return "iconLeagueMaster2"; }
};

// Stands alone without sub-leagues, so it is final and states all four values itself.
class GrandSlamLeague final : public LeagueUtilsObject {
 public:
  std::string ButtonBGSpriteName() const override { return "leagueButtonBGGrandSlam"; }
  engine::Color32 Color() const override { return {195, 40, 246, 255}; }
  std::string SpriteName() const override { return "iconLeagueGrandSlam"; }
  std::string StripsSpriteName() const override { return "leagueCardStripsGrandSlam"; }
};

// The ids here are also the keys of the table in league_utils.cpp. A new league needs its id here,
// its class above and an entry in that table, whose size is written out; with the id alone,
// GetLeague would return NullLeague.
class LeagueUtils {
 public:
  // These are plain character pointers, so == between two of them compares addresses. GetLeague
  // takes a string_view and compares the text.
  static constexpr const char* Beginner = "beginner";
  static constexpr const char* Rookie = "rookie";
  static constexpr const char* Rookie1 = "rookie1";
  static constexpr const char* Rookie2 = "rookie2";
  static constexpr const char* Rookie3 = "rookie3";
  static constexpr const char* Junior = "junior";
  static constexpr const char* Junior1 = "junior1";
  static constexpr const char* Junior2 = "junior2";
  static constexpr const char* Junior3 = "junior3";
  static constexpr const char* Challenger = "challenger";
  static constexpr const char* Challenger1 = "challenger1";
  static constexpr const char* Challenger2 = "challenger2";
  static constexpr const char* Challenger3 = "challenger3";
  static constexpr const char* Master = "master";
  static constexpr const char* Master1 = "master1";
  static constexpr const char* Master2 = "master2";
  // The only id with a capital letter; "grandslam" is not found.
  static constexpr const char* GrandSlam = "grandSlam";

  // A new display object for the id; NullLeague for an id not in the table.
  static std::unique_ptr<LeagueUtilsObject> GetLeague(std::string_view league_id);
  // Like the two below, it looks the id up and builds a league object at each call.
  static engine::Color32 GetLeagueColor(std::string_view league_id);
  static std::string GetLeagueSpriteName(std::string_view league_id);
  static std::string GetLeagueStripsSpriteName(std::string_view league_id);
  // Where the league division list starts its scroll: "master1", not the top league.
  static std::string GetLastLeagueType() { return Master1; }
};

}  // namespace shared
