#pragma once

// GemsPromotionFactory is the art table of gem promotions, read by name
// from the view-template bundle at start-up and held for the shop screens.
// Its art fields come with the screens that show them; any record object
// reads as an empty table. Read-only data for the run.

namespace assets {

struct GemsPromotionFactory {
  static constexpr const char* kAssetName = "GemsPromotionFactory";
};

}  // namespace assets
