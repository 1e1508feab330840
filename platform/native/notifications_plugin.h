#pragma once

// INotificationsPlugin is the native local-notification library: started
// once with the app's activity and its project ids, it enables push delivery
// for a player, cancels every pending local notification, and schedules one
// after a delay in seconds, plain, with a picture (from an address or from
// the app's resources) or styled by a JSON record.
//
// DesktopNotificationsPlugin shows nothing: it records every call, in order,
// as its operation name and its arguments as texts, for tests.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace native {

class IAppActivity;

class INotificationsPlugin {
 public:
  virtual ~INotificationsPlugin() = default;
  virtual void Init(IAppActivity& activity, const std::string& project_id, const std::string& cloud_app_id,
                    bool debug) = 0;
  virtual void EnablePush(const std::string& player_id) = 0;
  virtual void Clear() = 0;
  virtual void DisplayLater(const std::string& tag, const std::string& title, const std::string& message,
                            int32_t delay_s) = 0;
  virtual void DisplayLaterWithUrlPicture(const std::string& tag, const std::string& title, const std::string& message,
                                          int32_t delay_s, const std::string& picture_url,
                                          const std::string& picture_title, const std::string& picture_text) = 0;
  virtual void DisplayLaterWithLocalPicture(const std::string& tag, const std::string& title,
                                            const std::string& message, int32_t delay_s,
                                            const std::string& picture_name, const std::string& picture_title,
                                            const std::string& picture_text) = 0;
  virtual void DisplayLaterWithCustomNotification(const std::string& notification_json) = 0;
};

class DesktopNotificationsPlugin final : public INotificationsPlugin {
 public:
  struct Call {
    std::string operation;
    std::vector<std::string> arguments;
    bool operator==(const Call&) const = default;
  };

  void Init(IAppActivity& activity, const std::string& project_id, const std::string& cloud_app_id,
            bool debug) override;
  void EnablePush(const std::string& player_id) override { calls.push_back({"EnablePush", {player_id}}); }
  void Clear() override { calls.push_back({"Clear", {}}); }
  void DisplayLater(const std::string& tag, const std::string& title, const std::string& message,
                    int32_t delay_s) override;
  void DisplayLaterWithUrlPicture(const std::string& tag, const std::string& title, const std::string& message,
                                  int32_t delay_s, const std::string& picture_url, const std::string& picture_title,
                                  const std::string& picture_text) override;
  void DisplayLaterWithLocalPicture(const std::string& tag, const std::string& title, const std::string& message,
                                    int32_t delay_s, const std::string& picture_name, const std::string& picture_title,
                                    const std::string& picture_text) override;
  void DisplayLaterWithCustomNotification(const std::string& notification_json) override {
    calls.push_back({"DisplayLaterWithCustomNotification", {notification_json}});
  }

  // The operation names of `calls`, in order.
  std::vector<std::string> Operations() const;

  std::vector<Call> calls;
};

// The world's plugin: a desktop one unless another was installed; null when null was installed
// (a device without the library).
INotificationsPlugin* NotificationsPluginOf(engine::World& world);
void InstallNotificationsPlugin(engine::World& world, std::shared_ptr<INotificationsPlugin> plugin);

}  // namespace native
