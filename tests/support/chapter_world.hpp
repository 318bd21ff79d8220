// A signed-in user (the shared SignedInUser) with one local book, and the
// chapter commands driven through the command road. Answers are kept as the
// road writes them, keys in their written order.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "crypto/key_manager.hpp"
#include "support/signed_in_user.hpp"

namespace test_support {

class ChapterWorld : public ::testing::Test {
 protected:
  static constexpr const char* user = "user-1";
  static constexpr const char* book = "book-1";

  void SetUp() override { add_book(book, user); }

  db::Connection& conn() { return signed_in_.conn(); }
  app::AppState& state() { return signed_in_.state(); }

  void add_book(const std::string& book_id, const std::string& author) {
    sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('" + book_id + "','" + author +
        "','t','h')");
  }

  void sql(const std::string& statement) { signed_in_.run_sql(statement); }

  // The single integer or text a query answers.
  std::int64_t count(const std::string& query) { return value(query).get<std::int64_t>(); }
  std::string text(const std::string& query) { return value(query).get<std::string>(); }

  app::CommandReply call(std::string_view name, const std::string& arguments) {
    return signed_in_.call(name, arguments);
  }

  // The resolved value of a call that must succeed.
  nlohmann::ordered_json ok(std::string_view name, const std::string& arguments) {
    auto reply = call(name, arguments);
    EXPECT_TRUE(reply.resolved) << name << " " << arguments << " -> " << reply.value.dump();
    return reply.value;
  }

  std::string refused(std::string_view name, const std::string& arguments) {
    return signed_in_.refused(name, arguments);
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

  std::string encrypt(const std::string& plain) { return signed_in_.encrypt(plain); }
  std::string decrypt(const std::string& stored) { return signed_in_.decrypt(stored); }
  std::string key_text() { return crypto::key_manager::get_user_encryption_key(user).value(); }

  void use_english(bool is_english) { signed_in_.use_english(is_english); }

  // Takes the user's key away, as a keychain that lost it would.
  void lose_key() { platform::keychain::use_in_memory_store_for_tests(); }

 private:
  nlohmann::json value(const std::string& query) {
    auto rows = signed_in_.rows(query);
    EXPECT_EQ(rows.size(), 1u) << query;
    return rows.empty() ? nlohmann::json() : rows[0][0];
  }

  SignedInUser signed_in_{user};
};

// A paragraph document of one text, as the editor writes it.
inline nlohmann::json paragraph_document(const std::string& words) {
  auto document = nlohmann::json::parse(
      R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":""}]}]})");
  document["content"][0]["content"][0]["text"] = words;
  return document;
}

}  // namespace test_support
