/*
 * Parses one fixed JSON literal into an item catalogue that test suites can share, so ids and
 * numbers quoted in their expectations come from a single place. The match descriptor tests load
 * it into an ItemConfigCollection and then name items such as "char", "coach", "string" and
 * "string2". Renaming an id or changing its type number therefore changes what those tests accept.
 * The text is parsed afresh on each call, so a caller may edit its tree without touching
 * another's.
 */
#pragma once

// A small items file for the tests: two characters, six kinds of equipment
// and two Strings, with several levels and base levels.

#include "core/json/json_object_extensions.h"

namespace gameplay_data::testing {

// Rows are uneven, and code reading them meets missing fields. Only the first "char" level lists
// the full set of stats; the later two carry servePower, agility and defenseAccuracy. "char2" has
// base level 3, with two empty rows before the first filled one (agility 7). "string" has skills
// while "string2" has none, and its longCatch multipliers mix a number with the text "1.1", so a
// reader has to take both forms. The raw literal ends at the first parenthesis followed by a
// quote, so that pair must not appear inside the JSON.
inline core::Json ItemsFile() {
  return core::Json::parse(R"({
  "hash": "h-1",
  "content": {
    "char": {"metagame": {"rarity": 0, "type": 0, "category": 3, "tour": "T1",
                          "upgrades": [{"quantity": 2, "softCost": 10}, {"quantity": 4, "softCost": 20}]},
             "physics": [{"servePower": 1, "serveAccuracy": 2, "attackPower": 3, "attackAccuracy": 4,
                          "blocking": 5, "defense": 6, "setting": 7, "settingAccuracy": 8,
                          "agility": 2, "defenseAccuracy": 10, "minRecoverTime": 1},
                         {"servePower": 11, "agility": 3, "defenseAccuracy": 20},
                         {"servePower": 21, "agility": 4, "defenseAccuracy": 30}],
             "non_upgradable_physics": {"height": 1.8, "reach": 0.9, "verticalReachFactor": 0.5,
                                        "leftHanded": true, "maxShotSpeed": 30, "scoreByBallSpeedCurveType": 2,
                                        "receivingAngleScoreK": 0.25, "responseTimeK": 0.5,
                                        "unableToSwingQuotaK": 0.25, "maxRecoverTimeK": 1.5,
                                        "minRecoverTimeK": 0.75, "minLongCatchScoreOverride": 3,
                                        "forwardSpeedMultiplier": 1.1, "backwardSpeedMultiplier": 0.9}},
    "char2": {"metagame": {"rarity": 1, "type": 0, "category": 3, "baseLevel": 3,
                           "upgrades": [{"quantity": 1, "softCost": 1}]},
              "physics": [{}, {}, {"agility": 7}, {"agility": 8}],
              "non_upgradable_physics": {"height": 2.0, "responseTimeK": 9}},
    "coach": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": [{"quantity": 1, "softCost": 5}]},
              "physics": [{"attackPower": 1, "defenseAccuracy": 1}, {"attackPower": 2, "defenseAccuracy": 2}]},
    "glasses": {"metagame": {"rarity": 0, "type": 2, "category": 3, "upgrades": []},
                "physics": [{"blocking": 2, "defense": 3}]},
    "pads": {"metagame": {"rarity": 0, "type": 3, "category": 3, "upgrades": []},
             "physics": [{"agility": 0.5}]},
    "band": {"metagame": {"rarity": 0, "type": 4, "category": 3, "upgrades": []},
             "physics": [{"setting": 1, "settingAccuracy": 1}]},
    "diet": {"metagame": {"rarity": 0, "type": 5, "category": 3, "upgrades": []},
             "physics": [{"defenseAccuracy": 5}]},
    "workout": {"metagame": {"rarity": 0, "type": 6, "category": 3, "upgrades": []},
                "physics": [{"servePower": 1, "serveAccuracy": 1}]},
    "string": {"metagame": {"rarity": 2, "type": 7, "category": 4, "upgrades": []},
               "physics": [{"defenseAccuracy": 1.125}],
               "skills": {"counterStroke": [1, 2], "longCatch": {"multipliers": [1.2, "1.1"]},
                          "quickCatch": {"multipliers": [0.8]}, "staminaBuff": {"multiplier": 1.5},
                          "criticalBuff": {"chance": 0.1, "multiplier": 2}}},
    "string2": {"metagame": {"rarity": 0, "type": 7, "category": 4, "upgrades": []},
                "physics": [{"defenseAccuracy": 1.1}]}
  }
})");
}

}  // namespace gameplay_data::testing
