/*
 * Tests, through a command harness that returns replies as JSON text, how a previous version's
 * data is taken over. auto_migrate_electron searches previous-version folders under root()/base
 * for per-user databases and a secure-config.json. It moves one user's token, encryption key, pin
 * hash and database into the current key store and data folder, then records that user for the
 * session. import_from_electron and check_electron_migration read a migration.json naming a user,
 * a key text, a pin hash and a database source; the import copies the files in and then removes
 * the exported files beside the migration file. The tests check the reply flags, the stored
 * secrets and files, and that an existing database or key is left unchanged.
 */
#include "domains/migration/commands.hpp"

#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "domains/migration/previous_version.hpp"
#include "platform/keychain.hpp"
#include "support/command_harness.hpp"
#include "support/previous_version_fixture.hpp"
#include "support/sqlite_queries.hpp"

namespace {

namespace fs = std::filesystem;
namespace km = crypto::key_manager;
using test_support::query_integer;
using test_support::query_text;
using test_support::write_old_database;
using test_support::write_text;

// The reply when nothing is taken over: every flag false, with no user and no error.
constexpr const char* nothing_taken_over =
    R"({"migrated":false,"userId":null,"tokenMigrated":false,"keyMigrated":false,"pinMigrated":false,"dbMigrated":false,"error":null})";

class MigrationCommands : public test_support::CommandHarness {
 protected:
  // Previous-version folders sit under root()/base, the same path base_ is built on.
  fs::path old_folder(const char* name) const { return root() / "base" / name; }
  // Opens the user's database in the current data folder and reads its book title, which tells
  // which copy ended up there.
  std::string current_title(const std::string& user) {
    auto database = db::Connection::open((data_dir() / ("velkora-local-" + user + ".db")).string()).value();
    return query_text(database, "SELECT title FROM velk_books");
  }

  test_support::DataBaseFolder base_{root() / "base"};
  // A key text in the current format, generated for "b" and reused for every user in these tests.
  const std::string key_text_ = crypto::encryption::generate_user_encryption_key("b");
};

TEST_F(MigrationCommands, NothingToTakeOver) {
  EXPECT_EQ(answer("auto_migrate_electron"), nothing_taken_over);
  fs::create_directories(old_folder("Velkora Inkarn"));
  write_text(old_folder("Velkora Inkarn") / "secure-config.json", R"({"token":"t"})");
  // A config holding only a token, with no database and no key, takes nothing over, not even the
  // token.
  EXPECT_EQ(answer("auto_migrate_electron"), nothing_taken_over);
  EXPECT_EQ(km::keyring_get("token").value(), std::nullopt);
  EXPECT_FALSE(fs::exists(km::config_path()));
}

TEST_F(MigrationCommands, FullTakeOverOfTheLastUser) {
  // The old password is stored in the platform keychain, under the previous version's entry, so
  // the encrypted token can be read.
  ASSERT_TRUE(platform::keychain::set("Velkora Inkarn Safe Storage", "Velkora Inkarn", "old password"));
  // The first folder has no database, so it does not hide the second.
  fs::create_directories(old_folder("Velkora Inkarn"));
  const fs::path folder = old_folder("Electron");
  write_old_database(folder / "velkora-local-a.db", "A's book");
  write_old_database(folder / "velkora-local-b.db", "B's book");
  write_text(folder / "velkora-local-b.db-wal", "");
  write_text(folder / "secure-config.json",
             R"({"token":")" + test_support::safe_storage_value("the-token", "old password") +
                 R"(","lastUserId":"b","encryptionKey-b":")" + key_text_ + R"(","pinHash-b":"$2b$10$abc"})");

  // lastUserId b chooses b over a, and all of b's secrets and its database are taken over.
  EXPECT_EQ(answer("auto_migrate_electron"),
            R"({"migrated":true,"userId":"b","tokenMigrated":true,"keyMigrated":true,"pinMigrated":true,"dbMigrated":true,"error":null})");
  EXPECT_EQ(km::keyring_get("token").value(), "the-token");
  EXPECT_EQ(km::get_user_encryption_key("b").value(), key_text_);
  EXPECT_EQ(km::keyring_get("pin_hash:b").value(), "$2b$10$abc");
  EXPECT_EQ(km::read_config()->last_user_id, "b");
  EXPECT_EQ(session_user(), "b");
  EXPECT_EQ(current_title("b"), "B's book");
  auto database = db::Connection::open((data_dir() / "velkora-local-b.db").string()).value();
  // The copied database reports user_version 5 and holds 43 tables.
  EXPECT_EQ(query_integer(database, "PRAGMA user_version"), 5);
  EXPECT_EQ(query_integer(database, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 43);
  // The previous version's files stay where they were.
  EXPECT_TRUE(fs::exists(folder / "velkora-local-b.db"));
  EXPECT_TRUE(fs::exists(folder / "secure-config.json"));

  // Once an account is recorded, nothing is taken over again.
  EXPECT_EQ(answer("auto_migrate_electron"), nothing_taken_over);
}

// With no lastUserId, the user comes from the first entry of find_old_databases. The test asks for
// that entry rather than assuming whether a or c comes first.
TEST_F(MigrationCommands, WithoutALastUserTheFirstListedDatabaseDecides) {
  const fs::path folder = old_folder("Velkora Inkarn");
  write_old_database(folder / "velkora-local-a.db", "A");
  write_old_database(folder / "velkora-local-c.db", "C");
  const std::string first = domains::migration::previous_version::find_old_databases(folder).front().user_id;
  // Only the chosen user has a key, and that key is what lets the database be taken over.
  write_text(folder / "secure-config.json", R"({"encryptionKey-)" + first + R"(":")" + key_text_ + R"("})");
  const std::string reply = answer("auto_migrate_electron");
  EXPECT_NE(reply.find(R"("userId":")" + first + "\""), std::string::npos) << reply;
  EXPECT_NE(reply.find(R"("dbMigrated":true)"), std::string::npos) << reply;
}

// User z has no database, but the key is still stored. a's database belongs to another user and is
// not copied.
TEST_F(MigrationCommands, LastUserWithoutADatabaseStillGetsTheSecrets) {
  const fs::path folder = old_folder("Electron");
  write_old_database(folder / "velkora-local-a.db", "A");
  write_text(folder / "secure-config.json", R"({"lastUserId":"z","encryptionKey-z":")" + key_text_ + R"("})");
  EXPECT_EQ(answer("auto_migrate_electron"),
            R"({"migrated":true,"userId":"z","tokenMigrated":false,"keyMigrated":true,"pinMigrated":false,"dbMigrated":false,"error":null})");
  EXPECT_FALSE(fs::exists(data_dir() / "velkora-local-a.db"));
}

// b already has a database and a key here, so neither is touched. The reply is still migrated with
// userId b.
TEST_F(MigrationCommands, NeverOverwritesACurrentDatabaseOrKey) {
  const fs::path folder = old_folder("Electron");
  write_old_database(folder / "velkora-local-b.db", "old copy");
  write_old_database(data_dir() / "velkora-local-b.db", "current work");
  const std::string current_key = crypto::encryption::generate_user_encryption_key("b");
  ASSERT_TRUE(km::set_user_encryption_key("b", current_key));
  write_text(folder / "secure-config.json", R"({"lastUserId":"b","encryptionKey-b":")" + key_text_ + R"("})");
  EXPECT_EQ(answer("auto_migrate_electron"),
            R"({"migrated":true,"userId":"b","tokenMigrated":false,"keyMigrated":false,"pinMigrated":false,"dbMigrated":false,"error":null})");
  EXPECT_EQ(current_title("b"), "current work");
  EXPECT_EQ(km::get_user_encryption_key("b").value(), current_key);
}

// The key text cannot be read, so the database stays behind. The token is taken over anyway.
TEST_F(MigrationCommands, NoDatabaseIsTakenOverWithoutItsKey) {
  const fs::path folder = old_folder("Electron");
  write_old_database(folder / "velkora-local-b.db", "unreadable without key");
  write_text(folder / "secure-config.json", R"({"lastUserId":"b","encryptionKey-b":"too short","token":"t"})");
  EXPECT_EQ(answer("auto_migrate_electron"),
            R"({"migrated":true,"userId":"b","tokenMigrated":true,"keyMigrated":false,"pinMigrated":false,"dbMigrated":false,"error":null})");
  EXPECT_FALSE(fs::exists(data_dir() / "velkora-local-b.db"));
  EXPECT_FALSE(km::has_user_encryption_key("b").value());
}

// Manual import from a migration.json that the test writes itself.
class ManualImport : public MigrationCommands {
 protected:
  fs::path migration_file(const std::string& content, const fs::path& folder) {
    write_text(folder / "migration.json", content);
    return folder / "migration.json";
  }
  std::string import(const fs::path& file) {
    return answer("import_from_electron", R"({"data":{"migrationFilePath":")" + file.string() + R"("}})");
  }
  // db_source defaults to a path that does not exist, so a database is found only when one lies
  // beside the file.
  std::string file_for(const std::string& user, int version, const std::string& db_source = "/nowhere.db") {
    return R"({"version":)" + std::to_string(version) + R"(,"user_id":")" + user + R"(","encryption_key":")" + key_text_ +
           R"(","pin_hash":"$2b$10$pin","db_source":")" + db_source + R"("})";
  }
  const fs::path export_folder_ = root() / "export";
};

TEST_F(ManualImport, AnswersWithoutDoingAnything) {
  // The refusals come in order: the file must exist, only version 1 is accepted, and then a
  // database must be found.
  EXPECT_EQ(import(export_folder_ / "missing.json"), R"({"success":false,"userId":null,"error":"Migration file not found"})");
  EXPECT_EQ(import(migration_file(file_for("m", 2), export_folder_)),
            R"({"success":false,"userId":null,"error":"Unsupported version: 2"})");
  EXPECT_EQ(import(migration_file(file_for("m", 1), export_folder_)),
            R"({"success":false,"userId":null,"error":"Database file not found."})");
  EXPECT_EQ(answer("check_electron_migration", R"({"migrationFilePath":")" + (export_folder_ / "missing.json").string() + "\"}"),
            R"({"found":false,"userId":null,"hasDb":false,"migrationPath":null})");
  // The check reports version 7 as found without refusing it; it only reads the user and looks for
  // a database.
  const auto version7 = migration_file(file_for("m", 7), export_folder_);
  EXPECT_EQ(answer("check_electron_migration", R"({"migrationFilePath":")" + version7.string() + "\"}"),
            R"({"found":true,"userId":"m","hasDb":false,"migrationPath":")" + version7.string() + "\"}");
  // A cut file: the reader's complaint with its position, as both commands answer it.
  write_text(export_folder_ / "migration.json", "{\"version\": 1,\n \"user_id\": \"m");
  // The cut text overwrites migration.json, which is the same path as version7 because
  // migration_file always writes that name.
  const std::string cut = refusal("import_from_electron", R"({"data":{"migrationFilePath":")" + version7.string() + "\"}}");
  EXPECT_TRUE(cut.ends_with(" at line 2 column 14")) << cut;
  // The message keeps the reader's position text but drops the library's exception prefix.
  EXPECT_FALSE(cut.starts_with("[json.exception")) << cut;
  EXPECT_EQ(refusal("check_electron_migration", R"({"migrationFilePath":")" + version7.string() + "\"}"), cut);
  // The database is looked for before the key text is read.
  write_text(export_folder_ / "migration.json",
             R"({"version":1,"user_id":"m","encryption_key":"not a key","db_source":"/nowhere.db"})");
  // A bad key text combined with no database is answered by the database check, and no key or
  // config is stored.
  EXPECT_EQ(import(version7), R"({"success":false,"userId":null,"error":"Database file not found."})");
  EXPECT_FALSE(km::has_user_encryption_key("m").value());
  EXPECT_FALSE(fs::exists(km::config_path()));
}

// A database and its -shm file lie beside the migration file.
TEST_F(ManualImport, ImportsCopiesAndCleansUpBehindItself) {
  write_old_database(export_folder_ / "velkora-local-m.db", "exported");
  write_text(export_folder_ / "velkora-local-m.db-shm", "");
  const auto file = migration_file(file_for("m", 1), export_folder_);
  EXPECT_EQ(answer("check_electron_migration", R"({"migrationFilePath":")" + file.string() + "\"}"),
            R"({"found":true,"userId":"m","hasDb":true,"migrationPath":")" + file.string() + "\"}");
  EXPECT_EQ(import(file), R"({"success":true,"userId":"m","error":null})");
  EXPECT_EQ(current_title("m"), "exported");
  // The -shm file is copied along with the database.
  EXPECT_TRUE(fs::exists(data_dir() / "velkora-local-m.db-shm"));
  // After a successful import, the migration file and the exported files beside it are removed.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(export_folder_ / "velkora-local-m.db"));
  EXPECT_FALSE(fs::exists(export_folder_ / "velkora-local-m.db-shm"));
  EXPECT_EQ(km::get_user_encryption_key("m").value(), key_text_);
  EXPECT_EQ(km::keyring_get("pin_hash:m").value(), "$2b$10$pin");
  EXPECT_EQ(km::read_config()->last_user_id, "m");
  EXPECT_EQ(session_user(), "m");
}

// No velkora-local-m.db lies beside the file, so db_source is copied instead.
TEST_F(ManualImport, UsesTheNamedSourceWhenNoDatabaseLiesBesideTheFile) {
  write_old_database(root() / "elsewhere" / "old.db", "from elsewhere");
  const auto file = migration_file(file_for("m", 1, (root() / "elsewhere" / "old.db").string()), export_folder_);
  EXPECT_EQ(import(file), R"({"success":true,"userId":"m","error":null})");
  EXPECT_EQ(current_title("m"), "from elsewhere");
  EXPECT_TRUE(fs::exists(root() / "elsewhere" / "old.db"));  // only files beside the migration file go
}

TEST_F(ManualImport, NeverReplacesCurrentDataOrDeletesIt) {
  // The migration file lies in the data folder itself, beside the user's current database.
  write_old_database(data_dir() / "velkora-local-m.db", "current");
  const auto file = migration_file(file_for("m", 1), data_dir());
  // The migration file lies next to m's current database. The import is refused and that database
  // keeps its title.
  EXPECT_EQ(import(file), R"({"success":false,"userId":null,"error":"A database for this user already exists."})");
  EXPECT_EQ(current_title("m"), "current");

  write_old_database(export_folder_ / "velkora-local-k.db", "exported");
  ASSERT_TRUE(km::set_user_encryption_key("k", crypto::encryption::generate_user_encryption_key("k")));
  // k already has a key, so the import is refused and the exported database is left in place.
  EXPECT_EQ(import(migration_file(file_for("k", 1), export_folder_)),
            R"({"success":false,"userId":null,"error":"An encryption key for this user already exists."})");
  EXPECT_TRUE(fs::exists(export_folder_ / "velkora-local-k.db"));

  // A key that cannot be read refuses the import before anything is copied.
  write_old_database(export_folder_ / "velkora-local-k2.db", "exported");
  write_text(export_folder_ / "migration.json",
             R"({"version":1,"user_id":"k2","encryption_key":"short","db_source":"/x"})");
  // "short" has five characters, the length the refusal reports. This key error comes back as a
  // refusal, not as a success-false reply.
  EXPECT_EQ(refusal("import_from_electron", R"({"data":{"migrationFilePath":")" + (export_folder_ / "migration.json").string() + "\"}}"),
            "Invalid base64 key: Invalid input length: 5");
  EXPECT_TRUE(fs::exists(export_folder_ / "velkora-local-k2.db"));
  // Nothing was copied into the data folder.
  EXPECT_FALSE(fs::exists(data_dir() / "velkora-local-k2.db"));
}

}  // namespace
