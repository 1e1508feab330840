#pragma once

// ICustomizableExtensionMethods picks, from a customization's per-location
// overrides, the one for the place where a view is shown. Stateless.

#include <vector>

#include "assets/items/tournament_assets.h"

namespace shared {

struct ICustomizableExtensionMethods {
  // The first override whose location equals `currentLocation`; null when the
  // list is null, empty or holds none for it. The result points into the list.
  template <typename Customizable, typename Location>
  static const Customizable* GetOverrideCustomization(const std::vector<Customizable>* overrides,
                                                      Location currentLocation) {
    if (!overrides) return nullptr;
    for (const Customizable& candidate : *overrides) {
      const assets::ICustomizationOverridable<Location>& overridable = candidate;
      if (overridable.OverrideLocation() == currentLocation) return &candidate;
    }
    return nullptr;
  }
};

}  // namespace shared
