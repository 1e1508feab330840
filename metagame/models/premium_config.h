#pragma once

// The premium (season pass) config: the perks premium brings, its extra
// decks and the free tournament tickets per day. Whether premium is on is
// read from the remote configuration at each call, also before any file was
// loaded. A failed update keeps what the config had; the file's hash is not
// kept. Main thread only.

#include <cstdint>

#include "core/config/runtime_configuration.h"
#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

struct PremiumPerks {
  PremiumPerks() = default;
  // The five bools, all required; throws core::JsonError otherwise.
  explicit PremiumPerks(const core::Json& perks);

  bool FreeEntryEnabled = false;
  bool BagRerollEnabled = false;
  bool QuestRerollEnabled = false;
  bool QuestPremiumEnabled = false;
  bool ExtraDeckEnabled = false;
};

class IPremiumConfig {
 public:
  virtual ~IPremiumConfig() = default;
  virtual bool Enabled() const = 0;
  virtual int32_t FreeEntryTicketsPerDay() const = 0;
  virtual PremiumPerks Perks() const = 0;
  virtual int32_t ExtraDecksQty() const = 0;
};

class PremiumConfig final : public IPremiumConfig, public core::MetagameConfig {
 public:
  // REQUIRES: `configuration` outlives the config.
  explicit PremiumConfig(const core::IRuntimeConfiguration& configuration) : _configuration(configuration) {}

  // Throws core::JsonError for a missing "perks", one of its bools or "extraDecksQty"; the config
  // then keeps what it had. A file without "content" changes nothing.
  void UpdateConfig(const core::Json& data) override;

  bool Enabled() const override { return _configuration.RemoteConfig()->Premium().Enabled(); }
  int32_t FreeEntryTicketsPerDay() const override { return FreeEntryTicketsPerDay_; }
  void SetFreeEntryTicketsPerDay(int32_t value) { FreeEntryTicketsPerDay_ = value; }
  PremiumPerks Perks() const override { return Perks_; }
  void SetPerks(PremiumPerks value) { Perks_ = value; }
  int32_t ExtraDecksQty() const override { return ExtraDecksQty_; }
  void SetExtraDecksQty(int32_t value) { ExtraDecksQty_ = value; }

 private:
  const core::IRuntimeConfiguration& _configuration;
  int32_t FreeEntryTicketsPerDay_ = 0;
  PremiumPerks Perks_;
  int32_t ExtraDecksQty_ = 0;
};

}  // namespace metagame
