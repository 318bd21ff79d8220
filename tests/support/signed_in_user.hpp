// A signed-in user for tests that go through the real command road: a
// fresh data folder, the user's database file with the current schema and
// an account row, a key in the in-memory keychain, and the session set.
// Commands are called with JSON argument text and answer JSON, exactly as
// the front doors hand them over.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/app_state.hpp"
#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/user_database.hpp"
#include "helpers/regex.hpp"
#include "platform/keychain.hpp"
#include "support/temp_folder.hpp"

namespace test_support {

using Json = nlohmann::json;

// Whether `stored` has the encrypted field form: hex IV of 16 bytes, a
// colon, hex cipher text of whole AES blocks.
inline bool is_field_cipher(const Json& stored) {
  static const helpers::Regex form("^[0-9a-f]{32}:(?:[0-9a-f]{32})+$");
  return stored.is_string() && form.matches(stored.get<std::string>());
}

// The key of a fixture user, derived once per test process: a derivation
// is 100,000 rounds of PBKDF2, and many tests sign the same user in.
inline const std::string& fixture_user_key(const std::string& user_id) {
  static std::mutex mutex;
  static std::map<std::string, std::string> keys;
  std::lock_guard lock(mutex);
  auto [entry, made] = keys.try_emplace(user_id);
  if (made) entry->second = crypto::encryption::generate_user_encryption_key(user_id);
  return entry->second;
}

class SignedInUser {
 public:
  explicit SignedInUser(std::string user_id = "user-1") : user_id_(std::move(user_id)) {
    platform::keychain::use_in_memory_store_for_tests();
    state_ = app::make_app_state(folder_.path());
    open_database(user_id_);
    key_ = fixture_user_key(user_id_);
    EXPECT_TRUE(crypto::key_manager::set_user_encryption_key(user_id_, key_).has_value());
    shared::session::set_user(*state_.session, user_id_);
  }

  // Makes `other` the signed-in user, with a database but no key.
  void sign_in_without_key(const std::string& other) {
    open_database(other);
    shared::session::set_user(*state_.session, other);
  }

  void use_english(bool is_english) { state_.session->lock()->is_english = is_english; }

  app::CommandReply call(std::string_view command, const std::string& arguments = "{}") {
    app::CommandCall call;
    call.arguments = Json::parse(arguments);
    return app::dispatch_or_refuse(state_, command, call);
  }

  // The resolved answer as JSON; a rejection fails the test.
  Json ok(std::string_view command, const std::string& arguments = "{}") {
    auto reply = call(command, arguments);
    EXPECT_TRUE(reply.resolved) << command << " " << arguments << " -> " << reply.value.dump();
    return Json::parse(reply.value.dump());
  }

  // The rejection text; a resolved answer fails the test.
  std::string refused(std::string_view command, const std::string& arguments = "{}") {
    auto reply = call(command, arguments);
    EXPECT_FALSE(reply.resolved) << command << " " << arguments << " -> " << reply.value.dump();
    return reply.value.is_string() ? reply.value.get<std::string>() : reply.value.dump();
  }

  // The signed-in user's connection, for looking at stored rows.
  db::Connection& conn() { return **state_.db->lock()->get_connection(user_id_); }

  // Every row of `sql` as an array of arrays: NULL as null, integers,
  // texts (other storage classes as their text).
  Json rows(const std::string& sql) {
    Json all = Json::array();
    auto statement = conn().prepare(sql);
    EXPECT_TRUE(statement.has_value()) << sql;
    if (!statement) return all;
    const int count = statement->column_count();
    while (true) {
      auto row = statement->step();
      EXPECT_TRUE(row.has_value()) << sql;
      if (!row || !*row) return all;
      Json values = Json::array();
      for (int column = 0; column < count; ++column) {
        if (statement->is_null(column)) {
          values.push_back(nullptr);
        } else if (statement->column_type(column) == 1 /* SQLITE_INTEGER */) {
          values.push_back(statement->integer(column));
        } else {
          values.push_back(statement->text(column));
        }
      }
      all.push_back(std::move(values));
    }
  }

  void run_sql(const std::string& sql) {
    auto done = conn().execute_batch(sql);
    ASSERT_TRUE(done.has_value()) << sql << ": " << done.error().user_message();
  }

  std::string encrypt(const std::string& plain) { return *crypto::encryption::encrypt_data_with_user_key(plain, key_); }
  std::string decrypt(const std::string& stored) {
    auto plain = crypto::encryption::decrypt_data_with_user_key(stored, key_);
    EXPECT_TRUE(plain.has_value()) << stored;
    return plain.value_or("");
  }

  const std::string& user_id() const { return user_id_; }
  app::AppState& state() { return state_; }

 private:
  void open_database(const std::string& user_id) {
    auto manager = state_.db->lock();
    auto connection = db::open_user_database(*manager, user_id);
    ASSERT_TRUE(connection.has_value()) << connection.error().user_message();
    auto account = (*connection)->prepare(
        "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES (?1, '', '', '', '')");
    ASSERT_TRUE(account.has_value());
    account->bind(1, user_id);
    ASSERT_TRUE(account->run().has_value());
  }

  TempFolder folder_;
  std::string user_id_;
  std::string key_;
  app::AppState state_;
};

}  // namespace test_support
