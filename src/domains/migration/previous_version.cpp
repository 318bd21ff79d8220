/*
 * Finds what the previous desktop version left on disk and reads it back. candidate_folders gives
 * the folders in search order. find_old_databases lists each folder's per-user database files, and
 * user_id_of_file_name turns a file name into its user id. database_file_name goes the other way,
 * and companions_of names the files kept beside a database. read_secure_config loads the folder's
 * settings file and passes every string member through settings_value, which hands enciphered
 * values to safe_storage::decipher.
 */
#include "domains/migration/previous_version.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "domains/migration/safe_storage.hpp"
#include "helpers/json_record.hpp"
#include "platform/folders.hpp"

namespace domains::migration::previous_version {
namespace {

// The two ends of a per-user database name, e.g. "velkora-local-abc.db" for user "abc".
constexpr std::string_view file_prefix = "velkora-local-";
constexpr std::string_view file_suffix = ".db";
// Prefix of a settings value stored enciphered; the text after it is the base64 text that
// safe_storage::decipher takes.
constexpr std::string_view encrypted_mark = "encrypted:";

// The value of one settings member, or none when it is marked enciphered
// and cannot be deciphered.
std::optional<std::string> settings_value(const std::string& stored) {
  // Deciphering is tried on unmarked text too, so an unmarked value that happens to decipher comes
  // back deciphered. A marked value that fails is dropped, while an unmarked one falls back to the
  // stored text as is.
  const bool marked = stored.starts_with(encrypted_mark);
  const std::string_view text = marked ? std::string_view(stored).substr(encrypted_mark.size()) : stored;
  if (auto value = safe_storage::decipher(text)) return value;
  if (marked) return std::nullopt;
  return stored;
}

}  // namespace

std::vector<std::filesystem::path> candidate_folders() {
  const auto base = platform::folders::user_data_base();
  return {base / "Velkora Inkarn", base / "Electron"};
}

// Strips repeatedly, so "velkora-local-velkora-local-x.db.db" gives "x"; a name with neither end
// comes back unchanged.
std::string user_id_of_file_name(std::string name) {
  while (name.starts_with(file_prefix)) name.erase(0, file_prefix.size());
  while (name.ends_with(file_suffix)) name.erase(name.size() - file_suffix.size());
  return name;
}

std::vector<OldDatabase> find_old_databases(const std::filesystem::path& folder) {
  std::vector<OldDatabase> found;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder, and a failure while listing,
  // from throwing. The first gives an empty list; the second stops with what was found so far.
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return found;
  for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    // Only names with both ends count, and the size check makes the name at least as long as
    // prefix and suffix together.
    if (name.starts_with(file_prefix) && name.ends_with(file_suffix) && name.size() >= file_prefix.size() + file_suffix.size()) {
      found.push_back({it->path(), user_id_of_file_name(name)});
    }
  }
  return found;
}

std::map<std::string, std::string> read_secure_config(const std::filesystem::path& folder) {
  std::map<std::string, std::string> values;
  std::ifstream file(folder / "secure-config.json", std::ios::binary);
  if (!file) return values;
  std::ostringstream content;
  content << file.rdbuf();
  // The whole file is read into one string before parsing.
  const auto parsed = helpers::json_record::Json::parse(content.str(), nullptr, false);
  // Text that does not parse, and JSON that is not an object, both end here with the empty map.
  if (!parsed.is_object()) return values;
  for (const auto& [key, member] : parsed.items()) {
    // Non-string members are skipped, and a value that settings_value drops leaves its key out of
    // the map.
    if (!member.is_string()) continue;
    if (auto value = settings_value(member.get<std::string>())) values.emplace(key, std::move(*value));
  }
  return values;
}

std::filesystem::path database_file_name(const std::string& user_id) {
  return std::string(file_prefix) + user_id + std::string(file_suffix);
}

std::vector<std::filesystem::path> companions_of(const std::filesystem::path& database) {
  // replace_extension swaps the final ".db" for ".db-wal" and ".db-shm", so "velkora-local-abc.db"
  // gives "velkora-local-abc.db-wal". The path must end in ".db" for the companions to keep the
  // database's name.
  auto wal = database, shm = database;
  wal.replace_extension("db-wal");
  shm.replace_extension("db-shm");
  return {wal, shm};
}

}  // namespace domains::migration::previous_version
