// get_book with the user key kept for the session, next to the same command
// reading the key from the keychain on every call (the key forgotten before
// each), and to the bare work: the select of the book and the decryption of
// its texts. Under scripts/with-private-keyring the keychain is the real
// Secret Service; elsewhere the in-memory store stands in (no round trip, so
// the two command figures come close). Read the ratios, not the times.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "platform/keychain.hpp"

namespace {

const std::string user_id = "bench-session-key-user";

struct OneBook {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "velkora-session-key-bench";
  app::AppState state;
  std::string key;
  std::string book_id;

  OneBook() {
    std::filesystem::remove_all(folder);
    if (std::getenv("VELKORA_PRIVATE_KEYRING") == nullptr) platform::keychain::use_in_memory_store_for_tests();
    state = app::make_app_state(folder);
    {
      auto manager = state.db->lock();
      (void)manager->initialize(user_id);
      (void)db::schema::initialize_schema(**manager->get_connection(user_id));
    }
    key = crypto::encryption::generate_user_encryption_key(user_id);
    (void)crypto::key_manager::set_user_encryption_key(user_id, key);
    shared::session::set_user(*state.session, user_id);
    app::CommandCall create;
    create.arguments = {{"data", {{"title", "Le livre"}, {"subTitle", "Tome 1"}, {"summary", std::string(400, 'x')}}}};
    book_id = app::dispatch_or_refuse(state, "create_book", create).value.get<std::string>();
  }
  ~OneBook() {
    (void)platform::keychain::remove(crypto::key_manager::keychain_service,
                                     crypto::key_manager::encryption_key_account(user_id));
    std::filesystem::remove_all(folder);
  }
};

OneBook& book() {
  static OneBook shared;
  return shared;
}

void BareSelectAndDecryptOneBook(benchmark::State& loop) {
  auto& one = book();
  auto manager = one.state.db->lock();
  auto& conn = **manager->get_connection(user_id);
  for (auto _ : loop) {
    auto statement = conn.prepare(
        "SELECT book_id, author_id, title, sub_title, summary, serie_id, desired_release_date, desired_word_count, "
        "words_count, cover_image FROM velk_books WHERE book_id = ?1 AND author_id = ?2");
    statement->bind(1, one.book_id).bind(2, user_id);
    std::size_t plain_bytes = 0;
    while (*statement->step()) {
      for (int column : {2, 3, 4}) {
        plain_bytes += crypto::encryption::decrypt_data_with_user_key(statement->text(column), one.key)->size();
      }
    }
    benchmark::DoNotOptimize(plain_bytes);
  }
}
BENCHMARK(BareSelectAndDecryptOneBook);

void GetBookKeyReadEachCall(benchmark::State& loop) {
  auto& one = book();
  app::CommandCall call;
  call.arguments = {{"bookId", one.book_id}};
  for (auto _ : loop) {
    crypto::key_manager::forget_session_key();
    auto reply = app::dispatch_or_refuse(one.state, "get_book", call);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(GetBookKeyReadEachCall);

void GetBookKeyKeptForSession(benchmark::State& loop) {
  auto& one = book();
  app::CommandCall call;
  call.arguments = {{"bookId", one.book_id}};
  for (auto _ : loop) {
    auto reply = app::dispatch_or_refuse(one.state, "get_book", call);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(GetBookKeyKeptForSession);

}  // namespace

BENCHMARK_MAIN();
