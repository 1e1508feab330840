#pragma once

// IMailbox is the game's inbox service: it splits the mailbox service's
// mails into news and inbox (claim) mails, counts the unread ones for the
// badges, and hands the inbox screen one Mailbox per tab for its pages.
// MailboxWrapper reads one metadata mailbox (loaded only while the remote
// configuration's EnableInbox is on) and keeps two page mailboxes it never
// loads; NullMailbox stands where there is no inbox. All three mailboxes use
// the service path "soccer" and the selected language read once at
// construction. A news mail counts while new and released at most 7 days
// before the device clock's now; an inbox mail counts while new. Frame-loop
// only.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "platform/engine/event.h"
#include "services/mailbox.h"

namespace engine {
class World;
}

namespace services {

class IMailbox {
 public:
  virtual ~IMailbox() = default;
  // Null when there is none.
  virtual Mailbox* News() = 0;
  virtual Mailbox* Inbox() = 0;
  virtual int32_t UnreadNewsCount() const = 0;
  virtual int32_t UnreadInboxCount() const = 0;
  virtual int32_t UnreadCount() const = 0;
  // After every mail-list update and every read.
  virtual engine::Event<>& UpdatedMetadata() = 0;
  virtual void ReadNews() = 0;
  virtual void ReadInbox() = 0;
  virtual void Initialize() = 0;
  virtual void RequestMetadata() = 0;
  virtual void Dispose() = 0;
};

class NullMailbox final : public IMailbox {
 public:
  Mailbox* News() override { return nullptr; }
  Mailbox* Inbox() override { return nullptr; }
  int32_t UnreadNewsCount() const override { return 0; }
  int32_t UnreadInboxCount() const override { return 0; }
  int32_t UnreadCount() const override { return 0; }
  engine::Event<>& UpdatedMetadata() override { return updated_; }
  void ReadNews() override {}
  void ReadInbox() override {}
  void Initialize() override {}
  void RequestMetadata() override {}
  void Dispose() override {}

 private:
  engine::Event<> updated_;
};

class MailboxWrapper final : public IMailbox {
 public:
  static constexpr const char* kNewsTemplate = "main_template_news";
  static constexpr const char* kInboxTemplate = "main_template_claims";
  static constexpr int64_t kNewsMaxAgeS = 7 * 24 * 3600;
  static const std::vector<std::string>& DefaultInboxMailTypes();

  // REQUIRES: configuration and device_clock are not null.
  MailboxWrapper(engine::World& world, std::shared_ptr<const core::IRuntimeConfiguration> configuration,
                 std::shared_ptr<const core::IDeviceClock> device_clock);
  ~MailboxWrapper() override { Dispose(); }

  Mailbox* News() override { return &news_; }
  Mailbox* Inbox() override { return &inbox_; }
  int32_t UnreadNewsCount() const override;
  int32_t UnreadInboxCount() const override;
  int32_t UnreadCount() const override { return UnreadNewsCount() + UnreadInboxCount(); }
  engine::Event<>& UpdatedMetadata() override { return updated_; }
  // The unread news (new, not of an inbox type, any age) marked read; then UpdatedMetadata.
  void ReadNews() override;
  void ReadInbox() override;
  // Every mail of the list marked read; then UpdatedMetadata.
  void ReadAll();
  // First call only: listens to the metadata mailbox and requests it.
  void Initialize() override;
  void RequestMetadata() override;
  void Dispose() override { listening_.Reset(); }

  Mailbox& MetadataMailbox() { return mailbox_; }

 private:
  bool IsInboxType(const std::string& type) const;
  void Read(std::vector<Mailbox::Mail> mails);

  // Fixed after construction.
  std::shared_ptr<const core::IRuntimeConfiguration> configuration_;
  std::shared_ptr<const core::IDeviceClock> device_clock_;
  Mailbox mailbox_;
  Mailbox news_;
  Mailbox inbox_;

  // Frame-loop state.
  bool initialized_ = false;
  engine::Subscription listening_;
  engine::Event<> updated_;
};

}  // namespace services
