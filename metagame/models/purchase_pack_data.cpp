/*
 * Builds a pack wholly in the initializer list, so a read that throws leaves no half-built pack;
 * only the minimum tour names its default.
 */
#include "metagame/models/purchase_pack_data.h"

#include "metagame/models/json_reading.h"

namespace metagame {

PurchasePackData::PurchasePackData(const core::Json& pack_info)
    : Id_(core::Get<std::string>(pack_info, "packId")),
      NameKey_(core::Get<std::string>(pack_info, "name")),
      MinTour_(core::GetWithDefault<std::string>(pack_info, "minTour", "")),
      BuyInfo_(RequireObjectMember(pack_info, "buyInfo")),
      Reward_(RequireObjectMember(pack_info, "reward")) {}

}  // namespace metagame
