// Gathering a large book for upload and storing it from a download, next to
// the bare work they cannot avoid in the same run: the SQLite reads and the
// AES decryption of the same texts, the AES encryption and the inserts of
// the same rows in one transaction. Read the ratios, not the times; the
// heap's peak of each is a counter.
//
// The book: 200 chapters with 3 versions of about 20 KB each, and 100
// characters with 290 attributes each (about 30,000 rows).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "domains/download/service.hpp"
#include "domains/upload/service.hpp"
#include "heap_peak.hpp"
#include "helpers/ids.hpp"
#include "large_book.hpp"
#include "platform/allocator.hpp"
#include "platform/keychain.hpp"

namespace {

using nlohmann::json;

using large_book_fixture::large_book;
using large_book_fixture::user;

// World holds one temporary user database that every benchmark in this file shares. Its
// constructor sets up the session, the database, the schema and the key, then saves the large book
// "b" through sync_save_book so that the gathering benchmarks have rows to read. It also keeps the
// parsed "copy" record for the storing benchmarks.
struct World {
  // The folder name carries a unique id, so parallel or leftover runs never share a database. It
  // is declared before state, so it is initialised first, because members initialise in
  // declaration order and state is built from it.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkora-exchange-bench-" + helpers::create_unique_id());
  app::AppState state = app::make_app_state(folder);
  std::string key;
  domains::book::service::CompleteBook copy;  // the set of book "copy", stored and removed again

  World() {
    // The in-memory keychain must be in place before the key is stored, three lines below.
    platform::keychain::use_in_memory_store_for_tests();
    shared::session::set_user(*state.session, user);
    (void)state.db->lock()->initialize(user);
    (void)db::schema::initialize_schema(conn());
    // The key is kept so that the bare benchmarks can run their own encrypt and decrypt calls on
    // the same texts.
    key = crypto::encryption::generate_user_encryption_key(user);
    (void)crypto::key_manager::set_user_encryption_key(user, key);
    app::CommandCall save{json{{"data", large_book("b")}}};
    // Every benchmark reads or replaces this book's data, so the run stops here rather than timing
    // an empty database.
    if (!app::dispatch_or_refuse(state, "sync_save_book", save).resolved) std::abort();
    // The dereference assumes that the fixture's record parses into a CompleteBook.
    copy = *helpers::json_record::read_record<domains::book::service::CompleteBook>(large_book("copy"));
  }
  ~World() { std::filesystem::remove_all(folder); }

  // Each call looks the user's connection up again through the manager; the double dereference
  // assumes that the lookup succeeded.
  db::Connection& conn() { return **state.db->lock()->get_connection(user); }

  // The storing benchmarks call this between iterations, so that the next insert of the same ids
  // starts from a database without them.
  void remove(const std::string& book) {
    // The book's rows go with it: every child table cascades from the book,
    // the characters' attributes from their characters.
    (void)conn().execute_batch("DELETE FROM velk_books WHERE book_id='" + book + "'");
  }
};

// World is built once, on first use, and destroyed at exit, which removes its folder.
World& world() {
  static World instance = [] {
    // The allocator setting is applied before World exists, so the book's large allocations
    // already run under it.
    platform::allocator::keep_freed_memory_for_reuse();
    return World();
  }();
  return instance;
}

// The rows counter puts the fixture's row count on every result line, so results from different
// book sizes can be compared.
void count_bytes(benchmark::State& loop) {
  loop.counters["rows"] = large_book_fixture::row_count;
}

// ---- gathering ----

void BareSelectAndDecrypt(benchmark::State& loop) {
  auto& w = world();
  // Every selected column is decrypted below, and ?1 is bound to the user on each statement.
  const char* reads[] = {
      "SELECT title FROM book_chapters WHERE author_id=?1 AND book_id='b'",
      "SELECT c.content FROM book_chapter_content c JOIN book_chapters h ON h.chapter_id=c.chapter_id "
      "WHERE c.author_id=?1 AND h.book_id='b'",
      "SELECT first_name, category FROM book_characters WHERE user_id=?1 AND book_id='b'",
      "SELECT a.attribute_name, a.attribute_value FROM book_characters_attributes a JOIN book_characters c "
      "ON c.character_id=a.character_id WHERE a.user_id=?1 AND c.book_id='b'"};
  for (auto _ : loop) {
    std::vector<std::string> plain;
    for (const char* sql : reads) {
      // The statement is prepared inside the loop, so each iteration pays for preparing all four
      // reads.
      auto statement = w.conn().prepare(sql);
      statement->bind(1, user);
      // The loop ends when step yields false; the dereference assumes that no step fails.
      while (*statement->step()) {
        for (int column = 0; column < statement->column_count(); ++column) {
          plain.push_back(*crypto::encryption::decrypt_data_with_user_key(statement->text(column), w.key));
        }
      }
    }
    benchmark::DoNotOptimize(plain);
  }
  count_bytes(loop);
}
BENCHMARK(BareSelectAndDecrypt)->Unit(benchmark::kMillisecond)->UseRealTime();

void GatherService(benchmark::State& loop) {
  auto& w = world();
  // Only the highest heap peak across all iterations is reported.
  long long peak = 0;
  for (auto _ : loop) {
    peak = std::max(peak, heap_peak::peak_during([&] {
      auto set = domains::upload::service::upload_book_for_sync(w.conn(), user, "b", false);
      benchmark::DoNotOptimize(set);
    }));
  }
  count_bytes(loop);
  loop.counters["heap_peak_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(GatherService)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole command, its JSON answer written.
void UploadBookToServerCommand(benchmark::State& loop) {
  auto& w = world();
  const app::CommandCall call{json{{"bookId", "b"}}};
  for (auto _ : loop) {
    // The call is built once, outside the loop, and reused; each iteration measures dispatch, the
    // service and the JSON answer.
    auto answer = app::dispatch_or_refuse(w.state, "upload_book_to_server", call);
    benchmark::DoNotOptimize(answer);
  }
  count_bytes(loop);
}
BENCHMARK(UploadBookToServerCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- storing ----

void BareEncryptAndInsert(benchmark::State& loop) {
  auto& w = world();
  const auto& set = w.copy;
  for (auto _ : loop) {
    (void)w.conn().execute_batch("BEGIN");
    auto book = w.conn().prepare(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) VALUES (?1,?2,?3,?4,?5)");
    // Only the first book record is inserted; front() assumes the set holds one.
    const auto& b = set.velkBooks.front();
    book->bind(1, b.book_id).bind(2, user).bind(3, *crypto::encryption::encrypt_data_with_user_key(b.title, w.key));
    book->bind(4, b.hashed_title).bind(5, b.last_update);
    (void)book->run();
    auto chapter = w.conn().prepare(
        "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order, last_update)"
        " VALUES (?1,?2,?3,?4,?5,?6,?7)");
    for (const auto& c : set.chapters) {
      // Resetting before rebinding lets a single prepared statement per table serve every row.
      chapter->reset();
      chapter->bind(1, c.chapter_id).bind(2, c.book_id).bind(3, user);
      chapter->bind(4, *crypto::encryption::encrypt_data_with_user_key(c.title, w.key));
      chapter->bind(5, c.hashed_title).bind(6, c.chapter_order).bind(7, c.last_update);
      (void)chapter->run();
    }
    auto content = w.conn().prepare(
        "INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count, "
        "time_on_it, last_update) VALUES (?1,?2,?3,?4,?5,?6,?7,?8)");
    for (const auto& c : set.chapterContents) {
      content->reset();
      content->bind(1, c.content_id).bind(2, c.chapter_id).bind(3, user).bind(4, c.version);
      // The content JSON is dumped to text before it is encrypted.
      content->bind(5, *crypto::encryption::encrypt_data_with_user_key(c.content.dump(), w.key));
      // words_count and time_on_it are optional and are dereferenced here, so the fixture must
      // fill both.
      content->bind(6, *c.words_count).bind(7, *c.time_on_it).bind(8, c.last_update);
      (void)content->run();
    }
    auto character = w.conn().prepare(
        "INSERT INTO book_characters (character_id, book_id, user_id, first_name, category, last_update) "
        "VALUES (?1,?2,?3,?4,?5,?6)");
    for (const auto& c : set.characters) {
      character->reset();
      character->bind(1, c.character_id).bind(2, c.book_id).bind(3, user);
      character->bind(4, *crypto::encryption::encrypt_data_with_user_key(c.first_name, w.key));
      character->bind(5, *crypto::encryption::encrypt_data_with_user_key(*c.category, w.key));
      character->bind(6, c.last_update);
      (void)character->run();
    }
    auto attribute = w.conn().prepare(
        "INSERT INTO book_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value, "
        "last_update) VALUES (?1,?2,?3,?4,?5,?6)");
    for (const auto& a : set.characterAttributes) {
      attribute->reset();
      attribute->bind(1, a.attr_id).bind(2, a.character_id).bind(3, user);
      attribute->bind(4, *crypto::encryption::encrypt_data_with_user_key(a.attribute_name, w.key));
      attribute->bind(5, *crypto::encryption::encrypt_data_with_user_key(a.attribute_value, w.key));
      attribute->bind(6, a.last_update);
      (void)attribute->run();
    }
    (void)w.conn().execute_batch("COMMIT");
    // Removing the copy is left out of the timing; it is there so the next iteration can insert
    // the same ids again.
    loop.PauseTiming();
    w.remove("copy");
    loop.ResumeTiming();
  }
  count_bytes(loop);
}
BENCHMARK(BareEncryptAndInsert)->Unit(benchmark::kMillisecond)->UseRealTime();

void StoreService(benchmark::State& loop) {
  auto& w = world();
  long long peak = 0;
  for (auto _ : loop) {
    loop.PauseTiming();
    // The copy is made outside the timing, so each save starts from an intact set.
    auto set = w.copy;
    loop.ResumeTiming();
    peak = std::max(peak, heap_peak::peak_during([&] {
      auto stored = domains::download::service::save_complete_book(w.conn(), user, set, false);
      // The run aborts when the call fails or reports false, so a failed save is never timed as a
      // fast one.
      if (!stored || !*stored) std::abort();
    }));
    loop.PauseTiming();
    w.remove("copy");
    loop.ResumeTiming();
  }
  count_bytes(loop);
  loop.counters["heap_peak_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(StoreService)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Google Benchmark's main runs every benchmark registered above.
BENCHMARK_MAIN();
