#pragma once

// ABTest is the A/B-test bookkeeping on top of the remote-config module. The
// remote-config document lists, under "OrvoABTests", the tests this device
// takes part in. The module keeps every test the device has ever seen in the
// preferences (the list only grows: tests are updated or burned, never
// removed), reports each trackable assignment once per install to
// analytics, and sends the version of every unfinished test back to the
// service as query parameters "abt[<name>]" so that the device stays in its
// group. While new tests are disabled, a test that first appears is burned
// (its version made negative) and the document is fetched again at once.
//
// The query parameters of the tests are one collection that each update
// replaces, so a query never carries an older version of a test beside its
// newer one.
//
// Stored preferences: "ABTest.KnowTests" (the known list, ab_tests_format.h,
// Base64), "Orvo.ABTests.DefaultSerializer.LastSavedHash",
// "Orvo.ABTests.DisableTestsForUser" and one "ABTestLogEvent..." key per
// reported assignment. Per world; frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "platform/engine/event.h"
#include "services/ab_tests_format.h"
#include "services/secure_networking.h"
#include "telemetry/analytics_module/analytics_logger.h"

namespace engine {
class World;
}

namespace services {

class ABTest {
 public:
  using Test = ab_tests::Test;

  static constexpr const char* kRemoteConfigRoot = "OrvoABTests";
  static constexpr const char* kKnowTestsKey = "ABTest.KnowTests";
  static constexpr const char* kLastSavedHashKey = "Orvo.ABTests.DefaultSerializer.LastSavedHash";
  static constexpr const char* kDisableForUserKey = "Orvo.ABTests.DisableTestsForUser";
  static constexpr const char* kLogEventKeyPrefix = "ABTestLogEvent";
  static constexpr const char* kAttributionEvent = "ABTestAttribution";

  struct Config {
    // None when the member carries no list.
    std::optional<std::vector<Test>> tests;
    // Throws core::JsonError when the member is not an object or a test does not convert.
    static Config FromJson(const core::Json& member, const Config& fallback);
  };

  class IConfig {
   public:
    virtual ~IConfig() = default;
    // The document's record, or none when the document has no usable member.
    virtual std::optional<Config> Get() = 0;
    virtual engine::Event<>& Update() = 0;
    virtual void AddCustomParameters(const NameValueCollection& parameters, bool update) = 0;
  };
  class ITestSerializer {
   public:
    virtual ~ITestSerializer() = default;
    virtual void Save(const std::vector<Test>& tests) = 0;
    virtual std::vector<Test> Load() = 0;
    virtual void Clear() = 0;
  };
  class IAnalyticsLogger {
   public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters) = 0;
  };

  // The remote-config module's document, Changed event and query.
  class DefaultConfig final : public IConfig {
   public:
    explicit DefaultConfig(engine::World& world);
    std::optional<Config> Get() override;
    engine::Event<>& Update() override;
    void AddCustomParameters(const NameValueCollection& parameters, bool update) override;

   private:
    engine::World& world_;
    std::shared_ptr<NameValueCollection> parameters_;
  };
  // The known list in the preferences, mirrored to the registered second saver.
  class DefaultSerializer final : public ITestSerializer {
   public:
    explicit DefaultSerializer(engine::World& world) : world_(world) {}
    void Save(const std::vector<Test>& tests) override;
    // An absent or empty value gives no tests; one that does not decode is cleared.
    std::vector<Test> Load() override;
    void Clear() override;
    int32_t LastSavedHash() const;

   private:
    engine::World& world_;
  };
  // Logs each distinct (event, parameter values) once per install.
  class DefaultLogger final : public IAnalyticsLogger {
   public:
    explicit DefaultLogger(engine::World& world) : world_(world) {}
    void LogEvent(const std::string& event_id, const telemetry::AnalyticsParameters& parameters) override;

   private:
    engine::World& world_;
  };

  // Null parts get their defaults. Loads the known tests and sends their parameters (no update).
  static void Initialize(engine::World& world, std::shared_ptr<IConfig> config = nullptr,
                         std::shared_ptr<ITestSerializer> serializer = nullptr,
                         std::shared_ptr<IAnalyticsLogger> logger = nullptr);
  // The tests of the current document (a copy); empty when there is none.
  static std::vector<Test> GetTests(engine::World& world);
  static void DisableNewTests(engine::World& world);
  static void ResetDisableNewTests(engine::World& world);
  // Burns the known test of that name (adding it with version 1 when unknown) and saves the list.
  static void DisableSpecificTest(engine::World& world, const std::string& test_name);
  // A second saver mirroring the known list; its list is sent with an update when it differs.
  static void RegisterTestSaver(engine::World& world, std::shared_ptr<ITestSerializer> serializer);
  // Stable 32-bit hash of the tests' text forms sorted by name.
  static int32_t CalculateHash(const std::vector<Test>& tests);

 private:
  struct Statics;
  static Statics& StaticsOf(engine::World& world);
  static void ConfigUpdated(engine::World& world);
  static void UpdateAnalytics(engine::World& world, const std::vector<Test>& tests);
  static void UpdateRemoteConfig(engine::World& world, const std::vector<Test>& tests, bool force_update);
};

}  // namespace services
