// What the previous desktop version left on disk: its folders, its
// per-user databases and its settings file "secure-config.json".
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace domains::migration::previous_version {

// The folders to look in, in order: "Velkora Inkarn", then "Electron",
// under the per-user data base folder.
std::vector<std::filesystem::path> candidate_folders();

struct OldDatabase {
  std::filesystem::path path;
  std::string user_id;
};

// "velkora-local-{id}.db" files of the folder, in the order the system
// lists them; nothing when the folder cannot be listed.
std::vector<OldDatabase> find_old_databases(const std::filesystem::path& folder);

// The user id a database file name stands for: every leading
// "velkora-local-" and every trailing ".db" removed.
std::string user_id_of_file_name(std::string name);

// The string members of the folder's "secure-config.json", deciphered where
// they are marked "encrypted:" (left out when they do not decipher). An
// absent or broken file gives nothing.
std::map<std::string, std::string> read_secure_config(const std::filesystem::path& folder);

// "velkora-local-{id}.db" and its "-wal" and "-shm" companions.
std::filesystem::path database_file_name(const std::string& user_id);
std::vector<std::filesystem::path> companions_of(const std::filesystem::path& database);

}  // namespace domains::migration::previous_version
