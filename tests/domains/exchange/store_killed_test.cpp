// A served program killed while it stores a large downloaded book leaves the
// user's database as it was before the store; started again, it stores the
// same book whole. The real program in serve mode, the real database file
// and the real Secret Service of the private keyring session
// (scripts/with-private-keyring).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "book_set_fixture.hpp"
#include "db/sqlite.hpp"
#include "helpers/ids.hpp"
#include "platform/keychain.hpp"
#include "support/served_program.hpp"

namespace {

using nlohmann::json;
using test_support::ServedProgram;

constexpr int chapter_count = 200;
constexpr int version_count = 3;

// About 20 KB of editor document.
json long_document(int seed) {
  json paragraphs = json::array();
  for (int p = 0; p < 40; ++p) {
    std::string text;
    for (int w = 0; w < 70; ++w) text += (w + p + seed) % 3 ? "rivière " : "ombre ";
    paragraphs.push_back({{"type", "paragraph"}, {"content", {{{"type", "text"}, {"text", text}}}}});
  }
  return {{"type", "doc"}, {"content", paragraphs}};
}

// 200 chapters in 3 versions of about 20 KB each, and one character whose
// attribute is the last row stored.
json large_book(const std::string& user) {
  json set = exchange_test::whole_book("big", user);
  for (auto& [key, list] : set.items()) {
    if (key != "velkBooks") list = json::array();
  }
  for (int c = 0; c < chapter_count; ++c) {
    const std::string chapter = "big-c" + std::to_string(c);
    set["chapters"].push_back({{"chapter_id", chapter}, {"book_id", "big"}, {"author_id", user},
                               {"title", "Chapitre " + std::to_string(c)}, {"hashed_title", std::string(64, 'c')},
                               {"chapter_order", c}, {"last_update", 1}});
    for (int v = 1; v <= version_count; ++v) {
      set["chapterContents"].push_back({{"content_id", chapter + "-v" + std::to_string(v)}, {"chapter_id", chapter},
                                        {"author_id", user}, {"version", v}, {"content", long_document(c + v)},
                                        {"words_count", 2800}, {"time_on_it", 0}, {"last_update", 1}});
    }
  }
  set["characters"].push_back({{"character_id", "big-p"}, {"book_id", "big"}, {"user_id", user},
                               {"first_name", "Ana"}, {"category", "principal"}, {"last_update", 1}});
  set["characterAttributes"].push_back({{"attr_id", "big-last"}, {"character_id", "big-p"}, {"user_id", user},
                                        {"attribute_name", "qualities"}, {"attribute_value", "tenace"},
                                        {"last_update", 1}});
  return set;
}

class StoreKilled : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("VELKORA_PRIVATE_KEYRING") == nullptr) {
      GTEST_SKIP() << "needs the private keyring of scripts/with-private-keyring";
    }
    platform::keychain::use_secret_service_store();
  }

  void sign_in(const ServedProgram& program) {
    ASSERT_GT(program.port(), 0) << program.first_line();
    const std::string user_arg = R"({"userId":")" + user_ + R"("})";
    ASSERT_EQ(program.call("init_user", R"({"data":)" + user_arg + "}").status, 200);
    const auto key = program.call("get_user_encryption_key", user_arg);
    ASSERT_TRUE(key.body.is_string()) << key.raw;
    ASSERT_EQ(program.call("db_initialize", R"({"userId":")" + user_ + R"(","encryptionKey":)" + key.raw + "}").raw,
              "true");
  }

  std::string database(const ServedProgram& program) const {
    return (program.data_dir() / ("velkora-local-" + user_ + ".db")).string();
  }

  // Every table's rows, one text per table, in a fixed order: what "the
  // database as before" compares.
  static std::vector<std::string> contents(db::Connection& conn) {
    std::vector<std::string> tables;
    auto names = conn.prepare("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (*names->step()) tables.push_back(names->text(0));
    std::vector<std::string> all;
    for (const auto& table : tables) {
      auto rows = conn.prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
      if (!rows) rows = conn.prepare("SELECT * FROM \"" + table + "\"");  // a table without rowid
      std::string text = table + ":";
      while (*rows->step()) {
        for (int column = 0; column < rows->column_count(); ++column) {
          text += (rows->is_null(column) ? std::string("NULL") : rows->text(column)) + "|";
        }
        text += "\n";
      }
      all.push_back(std::move(text));
    }
    return all;
  }

  static std::uintmax_t size_of(const std::string& path) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(path, absent);
    return absent ? 0 : size;
  }

  const std::string user_ = helpers::create_unique_id();
};

TEST_F(StoreKilled, AProgramKilledDuringAStoreLeavesTheDatabaseAsBefore) {
  ServedProgram program;
  sign_in(program);
  ASSERT_EQ(program.call("sync_save_book", exchange_test::data(exchange_test::whole_book("b1", user_)).dump()).raw,
            "true");

  // The last row of the large book waits, inside the store's transaction,
  // on a long count: whenever the kill comes after the first rows reached
  // the file, it comes before the commit.
  std::vector<std::string> before;
  {
    auto conn = db::Connection::open(database(program));
    ASSERT_TRUE(conn.has_value());
    ASSERT_TRUE(conn->execute_batch(
                        "CREATE TRIGGER hold_the_store BEFORE INSERT ON book_characters_attributes "
                        "WHEN NEW.attr_id = 'big-last' BEGIN SELECT count(*) FROM book_chapter_content a, "
                        "book_chapter_content b, book_chapter_content c; END;")
                    .has_value());
    before = contents(*conn);
  }
  const std::string wal = database(program) + "-wal";
  const auto wal_before = size_of(wal);

  const std::string body = exchange_test::data(large_book(user_)).dump();
  ServedProgram::Answer answer;
  std::thread store([&] { answer = program.call("sync_save_book", body); });
  // Rows of the store reach the write-ahead log long before its commit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (size_of(wal) < wal_before + 4'000'000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GE(size_of(wal), wal_before + 4'000'000) << "the store never wrote";
  int status = 0;
  ASSERT_TRUE(program.signal_and_wait(SIGKILL, std::chrono::seconds(30), status));
  store.join();
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(answer.status, 0) << answer.raw;  // no answer ever came

  {
    auto conn = db::Connection::open(database(program));
    ASSERT_TRUE(conn.has_value());
    auto check = conn->prepare("PRAGMA integrity_check");
    ASSERT_TRUE(*check->step());
    EXPECT_EQ(check->text(0), "ok");
    EXPECT_EQ(contents(*conn), before);
    ASSERT_TRUE(conn->execute_batch("DROP TRIGGER hold_the_store;").has_value());
  }

  // Started again on the same folder, the same store succeeds whole.
  ServedProgram again({{"VELKORA_DATA_DIR", program.data_dir().string()}});
  sign_in(again);
  EXPECT_EQ(again.call("sync_save_book", body).raw, "true");
  const auto gathered = again.call("upload_book_to_server", R"({"bookId":"big"})");
  ASSERT_EQ(gathered.status, 200) << gathered.raw.substr(0, 200);
  EXPECT_EQ(gathered.body["chapterContents"].size(), static_cast<std::size_t>(chapter_count * version_count));
  EXPECT_EQ(gathered.body["characterAttributes"].size(), 1u);
}

}  // namespace
