// A signed-in user with an open database of the real schema, a key in the
// in-memory keychain and one local book, driven through the command road.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "platform/keychain.hpp"
#include "support/temp_folder.hpp"

namespace test_support {

inline const std::string& shared_key_text() {
  // Deriving a key is slow by design; every test may share one.
  static const std::string key = crypto::encryption::generate_user_encryption_key("user-1");
  return key;
}

class ChapterWorld : public ::testing::Test {
 protected:
  static constexpr const char* user = "user-1";
  static constexpr const char* book = "book-1";

  void SetUp() override {
    platform::keychain::use_in_memory_store_for_tests();
    state_ = app::make_app_state(folder_.path());
    shared::session::set_user(*state_.session, user);
    ASSERT_TRUE(state_.db->lock()->initialize(user));
    ASSERT_TRUE(db::schema::initialize_schema(conn()));
    ASSERT_TRUE(crypto::key_manager::set_user_encryption_key(user, shared_key_text()));
    add_book(book, user);
  }

  // The user's connection; the manager's lock is not held between calls.
  db::Connection& conn() { return **state_.db->lock()->get_connection(user); }

  void add_book(const std::string& book_id, const std::string& author) {
    sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('" + book_id + "','" + author +
        "','t','h')");
  }

  void sql(const std::string& statement) {
    auto done = conn().execute_batch(statement);
    ASSERT_TRUE(done.has_value()) << statement << ": " << done.error().user_message();
  }

  std::int64_t count(const std::string& query) {
    auto statement = conn().prepare(query);
    EXPECT_TRUE(statement.has_value()) << query;
    if (!statement) return -1;
    auto row = statement->step();
    EXPECT_TRUE(row && *row) << query;
    return statement->integer(0);
  }

  std::string text(const std::string& query) {
    auto statement = conn().prepare(query);
    EXPECT_TRUE(statement.has_value()) << query;
    if (!statement) return {};
    auto row = statement->step();
    EXPECT_TRUE(row && *row) << query;
    return statement->text(0);
  }

  // A call as the page makes it; the arguments are JSON text.
  app::CommandReply call(std::string_view name, const std::string& arguments) {
    app::CommandCall request;
    request.arguments = nlohmann::json::parse(arguments);
    return app::dispatch_or_refuse(state_, name, request);
  }

  // The resolved value of a call that must succeed.
  nlohmann::ordered_json ok(std::string_view name, const std::string& arguments) {
    auto reply = call(name, arguments);
    EXPECT_TRUE(reply.resolved) << name << " " << arguments << " -> " << reply.value.dump();
    return reply.value;
  }

  // The rejection text of a call that must fail.
  std::string refused(std::string_view name, const std::string& arguments) {
    auto reply = call(name, arguments);
    EXPECT_FALSE(reply.resolved) << name << " " << arguments << " -> " << reply.value.dump();
    return reply.value.is_string() ? reply.value.get<std::string>() : reply.value.dump();
  }

  std::string add_chapter(const std::string& title, std::int64_t order, const std::string& book_id = book) {
    return ok("add_chapter", nlohmann::json{{"data", {{"bookId", book_id}, {"title", title}, {"chapterOrder", order}}}}
                                 .dump())
        .get<std::string>();
  }

  bool save(const std::string& chapter_id, std::int64_t version, const nlohmann::json& document,
            std::int64_t size = 0) {
    return ok("save_chapter_content",
              nlohmann::json{{"data",
                              {{"chapterId", chapter_id},
                               {"version", version},
                               {"content", document},
                               {"totalWordCount", size}}}}
                  .dump())
        .get<bool>();
  }

  std::string decrypt(const std::string& stored) {
    auto plain = crypto::encryption::decrypt_data_with_user_key(stored, shared_key_text());
    EXPECT_TRUE(plain.has_value()) << stored;
    return plain.value_or("");
  }

  std::string encrypt(const std::string& plain) {
    return crypto::encryption::encrypt_data_with_user_key(plain, shared_key_text()).value();
  }

  TempFolder folder_;
  app::AppState state_;
};

// A paragraph document of one text, as the editor writes it.
inline nlohmann::json paragraph_document(const std::string& words) {
  auto document = nlohmann::json::parse(
      R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":""}]}]})");
  document["content"][0]["content"][0]["text"] = words;
  return document;
}

}  // namespace test_support
