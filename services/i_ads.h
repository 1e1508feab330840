#pragma once

// IAds is the game's rewarded-video offers as the screens see them: free
// coins and free strings on the home screen, a bag's unlock speed-up on the
// bag screen. AdsWrapper (app/wrappers/ads_wrapper.h) is the game's; it says
// when each callback runs. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

namespace services {

// (code, detail); the codes are AdsWrapper's k...Error constants.
using AdsError = std::function<void(const std::string& code, const std::string& detail)>;
using FreeCoinsSuccess = std::function<void(int32_t coins_added, int32_t videos_remaining)>;
using FreeStringsSuccess =
    std::function<void(const std::string& string_id, int32_t quantity, int32_t videos_remaining)>;
using BagSpeedUpSuccess = std::function<void(int32_t minutes_saved, int32_t chest_remaining, int32_t daily_remaining)>;

class IAds {
 public:
  virtual ~IAds() = default;
  virtual void Initialize(const std::string& project_id) = 0;
  virtual void GetFreeCoins(FreeCoinsSuccess success, AdsError error) = 0;
  virtual void GetFreeStrings(FreeStringsSuccess success, AdsError error) = 0;
  virtual void BagSpeedUp(int32_t chest_index, BagSpeedUpSuccess success, AdsError error) = 0;
  virtual bool CanGetFreeCoins(int64_t current_coins) = 0;
  virtual bool CanGetFreeStrings(int32_t total_strings) = 0;
  virtual bool CanSpeedUpBags() = 0;
  virtual void Dispose() = 0;
  virtual int32_t GetSpeedUpMinutes() = 0;
};

}  // namespace services
