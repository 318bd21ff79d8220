// get_books on a user with 200 books, next to the bare work it cannot
// avoid: the same select and the decryption of the same texts. Read the
// ratio, not the times.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "platform/keychain.hpp"

namespace {

constexpr int book_count = 200;
const std::string user_id = "bench-user";

struct Library {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "velkora-books-bench";
  app::AppState state;
  std::string key;

  Library() {
    std::filesystem::remove_all(folder);
    platform::keychain::use_in_memory_store_for_tests();
    state = app::make_app_state(folder);
    {
      auto manager = state.db->lock();
      (void)manager->initialize(user_id);
      (void)db::schema::initialize_schema(**manager->get_connection(user_id));
    }
    key = crypto::encryption::generate_user_encryption_key(user_id);
    (void)crypto::key_manager::set_user_encryption_key(user_id, key);
    shared::session::set_user(*state.session, user_id);
    for (int i = 0; i < book_count; ++i) {
      app::CommandCall call;
      call.arguments = {{"data",
                         {{"title", "Livre numéro " + std::to_string(i)},
                          {"subTitle", "Tome " + std::to_string(i)},
                          {"summary", std::string(400, 'x')}}}};
      (void)app::dispatch_or_refuse(state, "create_book", call);
    }
  }
  ~Library() { std::filesystem::remove_all(folder); }
};

Library& library() {
  static Library shared;
  return shared;
}

void BareSelectAndDecrypt(benchmark::State& loop) {
  auto& lib = library();
  auto manager = lib.state.db->lock();
  auto& conn = **manager->get_connection(user_id);
  for (auto _ : loop) {
    auto statement = conn.prepare(
        "SELECT book_id, author_id, title, sub_title, summary, serie_id, desired_release_date, desired_word_count, "
        "words_count, cover_image FROM velk_books WHERE author_id = ?1 ORDER BY book_id DESC");
    statement->bind(1, user_id);
    std::size_t plain_bytes = 0;
    while (*statement->step()) {
      for (int column : {2, 3, 4}) {
        plain_bytes += crypto::encryption::decrypt_data_with_user_key(statement->text(column), lib.key)->size();
      }
    }
    benchmark::DoNotOptimize(plain_bytes);
  }
}
BENCHMARK(BareSelectAndDecrypt);

// The command road up to its answer value: session, lock, key, select,
// decryption, the answer's records and their JSON value.
void GetBooksCommand(benchmark::State& loop) {
  auto& lib = library();
  const app::CommandCall call;
  for (auto _ : loop) {
    auto reply = app::dispatch_or_refuse(lib.state, "get_books", call);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(GetBooksCommand);

// As a front door runs it: the same, plus the answer's JSON text, which
// escapes every decrypted text once more.
void GetBooksCommandAnswerText(benchmark::State& loop) {
  auto& lib = library();
  const app::CommandCall call;
  for (auto _ : loop) {
    auto reply = app::dispatch_or_refuse(lib.state, "get_books", call);
    auto text = reply.value.dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(GetBooksCommandAnswerText);

}  // namespace

BENCHMARK_MAIN();
