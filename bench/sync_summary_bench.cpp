// The synchronisation summaries of 5, 10 and 20 large books (about 30,000
// rows each, see large_book.hpp) next to the bare work they cannot avoid in
// the same run: the SQLite reads of the same columns and the AES decryption
// of the same names. Read the ratios, and the time per record across the
// three sizes: it stays flat when the summaries grow linearly.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "domains/sync_summary/service.hpp"
#include "helpers/ids.hpp"
#include "large_book.hpp"
#include "platform/allocator.hpp"
#include "platform/keychain.hpp"

namespace {

using large_book_fixture::large_book;
using large_book_fixture::user;
using nlohmann::json;

struct World {
  // A unique folder per process keeps concurrent or earlier runs from sharing databases.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkora-summary-bench-" + helpers::create_unique_id());
  // This relies on `folder` being declared above, so that it is initialised first.
  app::AppState state = app::make_app_state(folder);
  std::string key;
  // The number of large books stored so far. It only grows, because hold never deletes.
  int books = 0;

  World() {
    // The in-memory keychain must be in place before the key is stored below.
    platform::keychain::use_in_memory_store_for_tests();
    shared::session::set_user(*state.session, user);
    (void)state.db->lock()->initialize(user);
    (void)db::schema::initialize_schema(conn());
    key = crypto::encryption::generate_user_encryption_key(user);
    (void)crypto::key_manager::set_user_encryption_key(user, key);
  }
  ~World() { std::filesystem::remove_all(folder); }

  // Looks up the user's connection through the manager's lock on each call.
  db::Connection& conn() { return **state.db->lock()->get_connection(user); }

  // Stores large books until the user has `count` of them.
  void hold(int count) {
    // Saves only the missing books: after hold(5), hold(10) stores "b5" to "b9".
    for (; books < count; ++books) {
      app::CommandCall save{json{{"data", large_book("b" + std::to_string(books))}}};
      // A rejected save aborts, so nothing is ever timed on a partial data set.
      if (!app::dispatch_or_refuse(state, "sync_save_book", save).resolved) std::abort();
    }
  }
};

World& world() {
  // One World for the whole process. The allocator setting runs once, before any database is
  // opened.
  static World instance = [] {
    platform::allocator::keep_freed_memory_for_reuse();
    return World();
  }();
  return instance;
}

// Sets the counters after the loop, when iterations() is final.
void count_records(benchmark::State& loop, int books) {
  // Example: 5 books give 5 × 29,901 = 149,505 records.
  const double records = static_cast<double>(books) * large_book_fixture::row_count;
  loop.counters["records"] = records;
  // kIsRate divides records × iterations by the elapsed time, and kInvert turns that into seconds
  // per record.
  loop.counters["per_record"] =
      benchmark::Counter(records * static_cast<double>(loop.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The statements of the summary's reads, with the columns each decrypts.
struct Read {
  const char* sql;
  // Zero-based indices of the columns to decrypt; an empty list means that no column is decrypted.
  std::vector<int> names;
};

const std::vector<Read>& summary_reads() {
  // Built once and shared by every call. Each statement binds the user as ?1.
  static const std::vector<Read> reads = {
      {"SELECT book_id, title, sub_title, last_update FROM velk_books WHERE author_id=?1", {1, 2}},
      {"SELECT chapter_id, book_id, title, last_update FROM book_chapters WHERE author_id=?1", {2}},
      {"SELECT content_id, chapter_id, last_update FROM book_chapter_content WHERE author_id=?1", {}},
      {"SELECT chapter_info_id, chapter_id, book_id, last_update FROM book_chapter_infos WHERE author_id=?1", {}},
      {"SELECT character_id, book_id, first_name, last_update FROM book_characters WHERE user_id=?1", {2}},
      {"SELECT attr_id, character_id, attribute_name, last_update FROM book_characters_attributes WHERE user_id=?1",
       {2}},
      {"SELECT loc_id, book_id, loc_name, last_update FROM book_location WHERE user_id=?1", {2}},
      {"SELECT element_id, location, element_name, last_update FROM location_element WHERE user_id=?1", {2}},
      {"SELECT sub_element_id, element_id, sub_elem_name, last_update FROM location_sub_element WHERE user_id=?1",
       {2}},
      {"SELECT world_id, book_id, name, last_update FROM book_world WHERE author_id=?1", {2}},
      {"SELECT element_id, world_id, name, last_update FROM book_world_elements WHERE user_id=?1", {2}},
      {"SELECT incident_id, book_id, title, last_update FROM book_incidents WHERE author_id=?1", {2}},
      {"SELECT plot_point_id, book_id, title, last_update FROM book_plot_points WHERE author_id=?1", {2}},
      {"SELECT issue_id, book_id, name, last_update FROM book_issues WHERE author_id=?1", {2}},
      {"SELECT act_sum_id, book_id, last_update FROM book_act_summaries WHERE user_id=?1", {}},
      {"SELECT book_id, last_update FROM book_guide_line WHERE user_id=?1", {}},
      {"SELECT book_id, last_update FROM book_ai_guide_line WHERE user_id=?1", {}},
      {"SELECT spell_id, book_id, name, last_update FROM book_spells WHERE user_id=?1", {2}},
      {"SELECT tag_id, book_id, name, last_update FROM book_spell_tags WHERE user_id=?1", {2}},
      {"SELECT note_id, owner_type, owner_id, last_update FROM notes WHERE user_id=?1", {}},
      {"SELECT tag_id, owner_type, owner_id, last_update FROM note_tags WHERE user_id=?1", {}},
      {"SELECT last_update, characters_enabled, worlds_enabled, locations_enabled, spells_enabled, notes_enabled "
       "FROM book_tools WHERE user_id=?1",
       {}},
  };
  return reads;
}

// Every value read into memory, every name decrypted: what any summary of
// these rows costs before a single child is attached to its parent.
void BareSummaryReads(benchmark::State& loop, int books) {
  auto& w = world();
  w.hold(books);
  for (auto _ : loop) {
    std::vector<std::string> values;
    for (const auto& read : summary_reads()) {
      // Preparing every statement inside the loop counts the preparation in each iteration, as a
      // fresh summary would pay it.
      auto statement = w.conn().prepare(read.sql);
      statement->bind(1, user);
      while (*statement->step()) {
        for (int column = 0; column < statement->column_count(); ++column) {
          // A NULL column adds no value.
          if (statement->is_null(column)) continue;
          const bool name = std::find(read.names.begin(), read.names.end(), column) != read.names.end();
          // A name that fails to decrypt is stored as an empty string instead of stopping the run.
          values.push_back(name ? crypto::encryption::decrypt_data_with_user_key(statement->text(column), w.key)
                                      .value_or("")
                                : statement->text(column));
        }
      }
    }
    benchmark::DoNotOptimize(values);
  }
  count_records(loop, books);
}

void GetSyncedBooksService(benchmark::State& loop, int books) {
  auto& w = world();
  w.hold(books);
  for (auto _ : loop) {
    auto summaries = domains::sync_summary::service::get_synced_books(w.conn(), user, false);
    // Aborts if the service fails or returns a count other than the number of books held, so a
    // wrong result is never timed.
    if (!summaries || summaries->size() != static_cast<std::size_t>(books)) std::abort();
    benchmark::DoNotOptimize(summaries);
  }
  count_records(loop, books);
}

// The whole command, its JSON answer written.
void GetSyncedBooksCommand(benchmark::State& loop, int books) {
  auto& w = world();
  w.hold(books);
  // get_synced_books takes no parameters, so the arguments are an empty object.
  const app::CommandCall call{json::object()};
  for (auto _ : loop) {
    // Times the dispatch and the JSON reply, on top of the service.
    auto answer = app::dispatch_or_refuse(w.state, "get_synced_books", call);
    benchmark::DoNotOptimize(answer);
  }
  count_records(loop, books);
}

// By size, smallest first: the user's books only grow between runs.
[[maybe_unused]] const bool registered = [] {
  // Registering in this order lets each size reuse the books stored for the smaller sizes.
  for (int books : {5, 10, 20}) {
    const std::string size = "/books:" + std::to_string(books);
    // UseRealTime reports wall-clock time instead of the main thread's CPU time.
    benchmark::RegisterBenchmark(("BareSummaryReads" + size).c_str(), BareSummaryReads, books)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("GetSyncedBooksService" + size).c_str(), GetSyncedBooksService, books)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("GetSyncedBooksCommand" + size).c_str(), GetSyncedBooksCommand, books)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // The value only exists so that the registration runs during static initialisation, before
  // BENCHMARK_MAIN parses the command line.
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
