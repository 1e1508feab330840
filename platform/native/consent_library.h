#pragma once

// IConsentLibrary is the native bridge's data-protection consent library: it
// decides whether the player must be asked, keeps the answer and reports
// changes (by messages to the app's binding object, outside this interface).
// NullConsentLibrary stands in where there is none (a desktop): nothing to
// ask, not in a regulated country, status unknown. ScriptedConsentLibrary
// answers what a test sets and counts its calls. Frame-loop only.

#include <cstdint>
#include <memory>

namespace engine {
class World;
}

namespace native {

class IConsentLibrary {
 public:
  virtual ~IConsentLibrary() = default;
  virtual void Init() = 0;
  virtual bool ShouldAskForConsent() = 0;
  virtual void GrantConsent() = 0;
  virtual bool UserIsInGDPRCountry() = 0;
  // 0 unknown, 1 not applicable, 2 granted, 3 not granted.
  virtual int32_t GetCurrentConsentStatus() = 0;
};

class NullConsentLibrary final : public IConsentLibrary {
 public:
  void Init() override {}
  bool ShouldAskForConsent() override { return false; }
  void GrantConsent() override {}
  bool UserIsInGDPRCountry() override { return false; }
  int32_t GetCurrentConsentStatus() override { return 0; }
};

class ScriptedConsentLibrary final : public IConsentLibrary {
 public:
  bool should_ask = false;
  bool in_gdpr_country = false;
  int32_t status = 0;
  int init_calls = 0;
  int grant_calls = 0;

  void Init() override { ++init_calls; }
  bool ShouldAskForConsent() override { return should_ask; }
  void GrantConsent() override { ++grant_calls; }
  bool UserIsInGDPRCountry() override { return in_gdpr_country; }
  int32_t GetCurrentConsentStatus() override { return status; }
};

// The world's consent library: the null one unless another was installed.
IConsentLibrary& ConsentLibraryOf(engine::World& world);
// REQUIRES: library is not null.
void InstallConsentLibrary(engine::World& world, std::shared_ptr<IConsentLibrary> library);

}  // namespace native
