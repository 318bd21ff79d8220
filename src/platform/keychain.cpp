/*
 * Keeps text secrets addressed by a service and account pair, either in a process-local map when
 * the test switch is on or in the Secret Service through libsecret's blocking calls, with a new
 * connection for each call. Each of find, set and remove checks the address first, then branches
 * on the in_memory flag. Writes and removals raise change_count on every return after that check,
 * including failed ones, and switching stores raises it too. GLib objects are held in unique_ptr
 * with custom deleters, so they are released on each return path.
 */
#include "platform/keychain.hpp"

#include <libsecret/secret.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::keychain {
namespace {

// Items are matched by these two attributes alone, so the schema name may
// change without losing entries.
const SecretSchema* item_schema() {
  // A function-local static, built once on the first call; the entry with a null name ends the
  // attribute list, and the trailing zeros fill the remaining fields.
  static const SecretSchema schema = {
      "com.velkora.inkarn.desktop.Secret",
      SECRET_SCHEMA_DONT_MATCH_NAME,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

struct ErrorDeleter {
  void operator()(GError* e) const { g_error_free(e); }
};
using ErrorHolder = std::unique_ptr<GError, ErrorDeleter>;

// Falls back to a fixed text when no GError was set or it carries no message, e.g. a store call
// that returns FALSE without filling its error.
std::string describe(GError* e) { return e != nullptr && e->message != nullptr ? e->message : "unknown failure"; }

// ---- the in-memory store of unit tests -------------------------------------

std::atomic<bool> in_memory{false};
// Guards every access to the map returned by memory_store.
std::mutex memory_mutex;
// A function-local static, so the map is constructed on its first use rather than at load time.
std::map<std::pair<std::string, std::string>, std::string>& memory_store() {
  static std::map<std::pair<std::string, std::string>, std::string> store;
  return store;
}

// ---- the Secret Service ----------------------------------------------------

struct HashTableDeleter {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableDeleter>;

Attributes attributes_of(const std::string& service, const std::string& account) {
  // Both destroy functions are g_free, so the table owns the g_strdup copies of keys and values
  // and frees them when the holder unrefs it.
  Attributes attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
  g_hash_table_insert(attributes.get(), g_strdup("service"), g_strdup(service.c_str()));
  g_hash_table_insert(attributes.get(), g_strdup("account"), g_strdup(account.c_str()));
  return attributes;
}

struct ServiceDeleter {
  void operator()(SecretService* s) const { g_object_unref(s); }
};
using ServiceHolder = std::unique_ptr<SecretService, ServiceDeleter>;

// Opens a session on each call; a missing service becomes an Entry failure with GLib's text.
// ErrorHolder may hold null here, and then it frees nothing.
Outcome<ServiceHolder> connect() {
  GError* raw = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw);
  ErrorHolder e(raw);
  if (service == nullptr) return std::unexpected(Failure{Failure::Stage::Entry, describe(e.get())});
  return ServiceHolder(service);
}

// The names reach libsecret as C strings through c_str(), which would cut them at an embedded NUL:
// "svc\0x" would be addressed as "svc". Empty names are refused as well.
bool valid_address(std::string_view service, std::string_view account) {
  return !service.empty() && !account.empty() && service.find('\0') == std::string_view::npos &&
         account.find('\0') == std::string_view::npos;
}

// Read through changes(); raised by CountChange and by each store switch.
std::atomic<std::uint64_t> change_count{0};

// Raises the count when the write or removal is over, whatever its outcome.
struct CountChange {
  // Runs on every return from the scope that holds it, so success and failure both count.
  ~CountChange() { ++change_count; }
};

Failure bad_address() { return {Failure::Stage::Entry, "service and account must be non-empty texts"}; }

}  // namespace

std::uint64_t changes() { return change_count.load(); }

// The map is cleared under the lock before the flag is set, so each switch starts the test store
// empty.
void use_in_memory_store_for_tests() {
  {
    std::lock_guard lock(memory_mutex);
    memory_store().clear();
    in_memory = true;
  }
  ++change_count;
}

void use_secret_service_store() {
  in_memory = false;
  ++change_count;
}

Outcome<std::optional<std::string>> find(std::string_view service_name, std::string_view account) {
  if (!valid_address(service_name, account)) return std::unexpected(bad_address());
  if (in_memory) {
    std::lock_guard lock(memory_mutex);
    auto found = memory_store().find({std::string(service_name), std::string(account)});
    if (found == memory_store().end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->second};
  }
  auto service = connect();
  if (!service) return std::unexpected(service.error());
  auto attributes = attributes_of(std::string(service_name), std::string(account));
  GError* raw = nullptr;
  SecretValue* value = secret_service_lookup_sync(service->get(), item_schema(), attributes.get(), nullptr, &raw);
  ErrorHolder e(raw);
  // An error and a missing item are told apart: lookup returns null without an error when nothing
  // matches, which is the empty optional below.
  if (e) return std::unexpected(Failure{Failure::Stage::Read, describe(e.get())});
  if (value == nullptr) return std::optional<std::string>{};
  // Only text values are ours; anything else is a read failure.
  const gchar* text = secret_value_get_text(value);
  // secret_value_get_text yields null for a value that is not text; the value is unreffed before
  // the check, so it is released on both paths.
  std::optional<std::string> result;
  if (text != nullptr) result = std::string(text);
  secret_value_unref(value);
  if (!result) return std::unexpected(Failure{Failure::Stage::Read, "the stored value is not UTF-8 text"});
  return result;
}

Outcome<void> set(std::string_view service_name, std::string_view account, std::string_view value) {
  if (!valid_address(service_name, account)) return std::unexpected(bad_address());
  // Placed after the address check, so a rejected address leaves the count unchanged.
  const CountChange counted;
  if (in_memory) {
    std::lock_guard lock(memory_mutex);
    // operator[] creates the entry or overwrites its value.
    memory_store()[{std::string(service_name), std::string(account)}] = std::string(value);
    return {};
  }
  auto service = connect();
  if (!service) return std::unexpected(service.error());
  const std::string service_text(service_name), account_text(account);
  auto attributes = attributes_of(service_text, account_text);
  // Service "mail" and account "alice" give the label "mail (alice)".
  const std::string label = service_text + " (" + account_text + ")";
  SecretValue* secret = secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain");
  GError* raw = nullptr;
  // Storing under the same attributes replaces the existing item's value.
  const gboolean stored = secret_service_store_sync(service->get(), item_schema(), attributes.get(),
                                                    SECRET_COLLECTION_DEFAULT, label.c_str(), secret, nullptr, &raw);
  secret_value_unref(secret);
  ErrorHolder e(raw);
  if (!stored) return std::unexpected(Failure{Failure::Stage::Write, describe(e.get())});
  return {};
}

Outcome<bool> remove(std::string_view service_name, std::string_view account) {
  if (!valid_address(service_name, account)) return std::unexpected(bad_address());
  const CountChange counted;
  if (in_memory) {
    std::lock_guard lock(memory_mutex);
    // erase returns 0 or 1 here, since the map's keys are unique.
    return memory_store().erase({std::string(service_name), std::string(account)}) > 0;
  }
  auto service = connect();
  if (!service) return std::unexpected(service.error());
  auto attributes = attributes_of(std::string(service_name), std::string(account));
  GError* raw = nullptr;
  const gboolean removed = secret_service_clear_sync(service->get(), item_schema(), attributes.get(), nullptr, &raw);
  ErrorHolder e(raw);
  if (e) return std::unexpected(Failure{Failure::Stage::Delete, describe(e.get())});
  // FALSE without an error means no item matched, which is reported as false, not as a failure.
  return removed != FALSE;
}

}  // namespace platform::keychain
