/*
 * Sorts the metadata mailbox's mails into news and inbox by their type, counts the new ones and
 * marks them read. Counts are worked out from the current list and configuration on each call, so
 * nothing has to be kept in step. Initialize subscribes and then loads; a list that arrives raises
 * updated_, and so does each read.
 */
#include "services/mailbox_wrapper.h"

#include <algorithm>
#include <cassert>

#include "core/config/defines.h"
#include "services/localization_manager.h"

namespace services {

namespace {

// The selection of the world's localization manager; its default without one.
std::string SelectedLanguage(engine::World& world) {
  if (LocalizationManager* manager = LocalizationManager::Instance(world)) return manager->SelectedLanguage();
  return world.GetPreferences().GetString(LocalizationManager::KeyLocalizationSelectedLanguage, "en-US");
}

}  // namespace

const std::vector<std::string>& MailboxWrapper::DefaultInboxMailTypes() {
  static const std::vector<std::string> types{"claim:resource", "claim:message"};
  return types;
}

MailboxWrapper::MailboxWrapper(engine::World& world, std::shared_ptr<const core::IRuntimeConfiguration> configuration,
                               std::shared_ptr<const core::IDeviceClock> device_clock)
    : configuration_(std::move(configuration)),
      device_clock_(std::move(device_clock)),
      mailbox_(world, std::string(core::Defines::mailboxModulePath),
               QueryParameters{{"language", SelectedLanguage(world)}}),
      news_(world, std::string(core::Defines::mailboxModulePath),
            QueryParameters{{"template", kNewsTemplate}, {"language", SelectedLanguage(world)}}),
      inbox_(world, std::string(core::Defines::mailboxModulePath),
             QueryParameters{{"template", kInboxTemplate}, {"language", SelectedLanguage(world)}}) {
  assert(configuration_ && device_clock_);
}

bool MailboxWrapper::IsInboxType(const std::string& type) const {
  const core::OptionalTextList& remote = configuration_->RemoteConfig()->MailboxInboxMailTypes();
  // A remote list replaces the defaults and does not add to them, so one that is set but empty
  // makes every mail news.
  const std::vector<std::string>& types = remote ? *remote : DefaultInboxMailTypes();
  return std::find(types.begin(), types.end(), type) != types.end();
}

int32_t MailboxWrapper::UnreadNewsCount() const {
  // The clock gives milliseconds and releases are in seconds. The limit is inclusive: a mail
  // released exactly 604800 s ago still counts.
  const int64_t oldest = device_clock_->UtcMilliseconds() / 1000 - kNewsMaxAgeS;
  int32_t count = 0;
  for (const Mailbox::Mail& mail : mailbox_.GetMails()) {
    if (mail.isNew && !IsInboxType(mail.type) && mail.releaseEpoch >= oldest) ++count;
  }
  return count;
}

int32_t MailboxWrapper::UnreadInboxCount() const {
  int32_t count = 0;
  for (const Mailbox::Mail& mail : mailbox_.GetMails()) {
    if (mail.isNew && IsInboxType(mail.type)) ++count;
  }
  return count;
}

// Works on its own copy, so ReadAll does not hand the mailbox the very list whose new flags change
// during the read. The event is raised even when there was nothing to mark.
void MailboxWrapper::Read(std::vector<Mailbox::Mail> mails) {
  mailbox_.ReadMails(&mails);
  updated_.Raise();
}

void MailboxWrapper::ReadNews() {
  std::vector<Mailbox::Mail> unread;
  for (const Mailbox::Mail& mail : mailbox_.GetMails()) {
    // Has no age check, unlike UnreadNewsCount, so news too old for the badge is marked read as
    // well.
    if (mail.isNew && !IsInboxType(mail.type)) unread.push_back(mail);
  }
  Read(std::move(unread));
}

void MailboxWrapper::ReadInbox() {
  std::vector<Mailbox::Mail> unread;
  for (const Mailbox::Mail& mail : mailbox_.GetMails()) {
    if (mail.isNew && IsInboxType(mail.type)) unread.push_back(mail);
  }
  Read(std::move(unread));
}

void MailboxWrapper::ReadAll() { Read(mailbox_.GetMails()); }

void MailboxWrapper::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Must come before the request, because a mailbox without a listener sends nothing. For the same
  // reason RequestMetadata has no effect after Dispose, and initialized_ stays true, so Initialize
  // does not listen again.
  listening_ = mailbox_.OnMailUpdate().Subscribe([this](const std::vector<Mailbox::Mail>&) { updated_.Raise(); });
  RequestMetadata();
}

void MailboxWrapper::RequestMetadata() {
  // The switch is read on each call, so turning it on later takes effect at the next request.
  if (configuration_->RemoteConfig()->EnableInbox()) mailbox_.LoadMails();
}

}  // namespace services
