#pragma once

// KeychainItemWrapper is a one-value store modelled on a platform keychain
// item; here it keeps its text in the stored preferences under the service
// name, saved at once on every change. Wrappers with the same service name
// share one value, which outlives them. Frame-loop only.

#include <string>

#include "platform/engine/preferences.h"

namespace startup {

class KeychainItemWrapper {
 public:
  // The identifier and access group are not kept. REQUIRES: preferences outlive the wrapper.
  KeychainItemWrapper(engine::Preferences& preferences, const std::string& identifier, std::string service,
                      const std::string& access_group);

  void SetValue(const std::string& value);
  // The stored text; empty when nothing is stored.
  std::string GetValue() const;
  void Reset();
  void Release() {}

 private:
  engine::Preferences& preferences_;
  const std::string service_;
};

}  // namespace startup
