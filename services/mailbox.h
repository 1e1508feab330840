#pragma once

// Mailbox is the client of one mailbox of the maker's mailbox service: it
// fetches the mail list ("news"), marks the mails released after the last
// one read of their type as new, keeps the read marks in the preferences
// ("Orvo.Mailbox.lastSeen.<type>", the highest release time read, as decimal
// text) and builds the address and query of the mailbox's pages.
//
// A fetch that ends without a response or with a status of 500 or more is
// sent again on the main-thread dispatcher after 1, 2, 4, ... seconds; one
// answered below 500 is not. OnMailUpdate is raised only after a successful
// fetch whose body holds a list. Mails without an id, a type or a release
// time, and mails whose type could not be a preference key (control or
// space characters, more than kMaxTypeBytes), are dropped. A mailbox
// destroyed with a fetch or a retry pending is never called back. A body
// that is no list is logged (its first kMaxLoggedBodyBytes) and ignored.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "platform/engine/event.h"
#include "services/framework/module_data.h"

namespace engine {
class World;
}

namespace services {

// Ordered query parameters: a key appears once, in the place it was first set.
using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// Sets `key` in place when present, else appends it.
void SetQueryParameter(QueryParameters& parameters, const std::string& key, const std::string& value);

struct MailboxAccessConfig {
  std::string productionUrl;
  std::string stagingUrl;
};

// The module's settings asset.
struct MailboxData : ModuleData {
  static constexpr const char* kTypeName = "MailboxData";
  MailboxAccessConfig Config;
  static MailboxData FromJson(const core::Json& object);
};

class Mailbox {
 public:
  static constexpr int32_t DefaultRetryWait = 1;
  static constexpr const char* LastSeenPlayerPrefs = "Orvo.Mailbox.lastSeen";
  // Why 128: the service's types are short tags such as "claim:resource"; a longer one is no type.
  static constexpr size_t kMaxTypeBytes = 128;
  // Why 1 KiB: enough to see what the service sent instead of a list.
  static constexpr size_t kMaxLoggedBodyBytes = 1024;

  struct Mail {
    std::string id;
    std::string type;
    int64_t releaseEpoch = 0;
    bool isNew = false;

    // An id, a usable type and a non-zero release time.
    bool IsValid() const;
    // Ids, types and release times equal; isNew is not compared.
    bool operator==(const Mail& other) const {
      return id == other.id && type == other.type && releaseEpoch == other.releaseEpoch;
    }
    // The mail of a list element; none when the element is not an object or a member has the wrong type.
    static std::optional<Mail> FromJson(const core::Json& element);
  };

  Mailbox(engine::World& world, std::string mailbox_path,
          std::optional<QueryParameters> custom_query_parameters = std::nullopt);
  ~Mailbox();
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;

  engine::Event<const std::vector<Mail>&>& OnMailUpdate() { return on_mail_update_; }

  // Without a listener of OnMailUpdate: a warning, nothing sent. While a fetch is in flight: the
  // retry wait goes back to 1, nothing sent. Otherwise the list request is sent; its answer arrives
  // on a later frame. Without the settings asset (or its production address) an error is logged and
  // nothing is sent.
  void LoadMails();
  // The live list, in the service's order.
  std::vector<Mail>& GetMails() { return mails_; }
  const std::vector<Mail>& GetMails() const { return mails_; }
  // Marks `mails` (null: nothing) and every mail of their types released at or before them as read,
  // in memory and in the preferences.
  void ReadMails(const std::vector<Mail>* mails);
  // player, platform, region, language, build_number, then the custom parameters over them.
  QueryParameters GetParams() const;
  // The production address with its path replaced by /public/<mailbox path>/html; "" without settings.
  std::string GetMainHtmlUri() const;

  const std::string& MailboxPath() const { return mailbox_path_; }
  int32_t SecondsToRetry() const { return seconds_to_retry_; }
  bool IsLoading() const { return is_loading_; }

  // The stored last-seen release time of `type`; 0 when missing or not a number.
  static int64_t LastSeen(engine::World& world, const std::string& type);

 private:
  void OnAnswer(bool has_response, int32_t status, const std::string& body);
  void HandleBody(const std::string& body);
  void ScheduleRetry();

  // Fixed after construction.
  engine::World& world_;
  std::string mailbox_path_;
  std::optional<QueryParameters> custom_query_parameters_;
  // Lets pending callbacks see that the mailbox is gone.
  std::shared_ptr<Mailbox*> self_;

  // Frame-loop state.
  int32_t seconds_to_retry_ = DefaultRetryWait;
  bool is_loading_ = false;
  std::vector<Mail> mails_;
  engine::Event<const std::vector<Mail>&> on_mail_update_;
};

}  // namespace services
