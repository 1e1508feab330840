/*
 * Each call goes straight to the stored preferences with no copy held here, so a wrapper sees at
 * once what another one wrote or deleted under the same service name.
 */
#include "app/startup/keychain_item_wrapper.h"

#include <utility>

namespace startup {

KeychainItemWrapper::KeychainItemWrapper(engine::Preferences& preferences, const std::string& /*identifier*/,
                                         std::string service, const std::string& /*access_group*/)
    : preferences_(preferences), service_(std::move(service)) {}

void KeychainItemWrapper::SetValue(const std::string& value) {
  preferences_.SetString(service_, value);
  preferences_.Save();
}

std::string KeychainItemWrapper::GetValue() const { return preferences_.GetString(service_, ""); }

// Deletes the key instead of storing empty text, so HasKey turns false as well.
void KeychainItemWrapper::Reset() {
  preferences_.DeleteKey(service_);
  preferences_.Save();
}

}  // namespace startup
