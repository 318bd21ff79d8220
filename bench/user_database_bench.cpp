// Setting up a new user: creating the database with its full schema, and
// the key derivation that dominates the first sign-in.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "crypto/encryption.hpp"
#include "db/connection.hpp"
#include "db/schema.hpp"
#include "helpers/ids.hpp"

namespace {

// A fresh database file opened as the program opens it, schema batch and
// migrations included.
void BM_CreateUserDatabase(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("velkora-bench-" + helpers::create_unique_id());
  db::connection::DatabaseManager manager(folder);
  for (auto _ : state) {
    const std::string user = helpers::create_unique_id();
    if (!manager.initialize(user)) state.SkipWithError("open failed");
    auto connection = manager.get_connection(user);
    if (!db::schema::initialize_schema(**connection) || !db::schema::run_migrations(**connection)) {
      state.SkipWithError("schema failed");
    }
    manager.close(user);
  }
  std::filesystem::remove_all(folder);
}

// Only opening the file (WAL and foreign keys), the part of the above that
// is not schema work.
void BM_OpenEmptyDatabase(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("velkora-bench-" + helpers::create_unique_id());
  db::connection::DatabaseManager manager(folder);
  for (auto _ : state) {
    const std::string user = helpers::create_unique_id();
    if (!manager.initialize(user)) state.SkipWithError("open failed");
    manager.close(user);
  }
  std::filesystem::remove_all(folder);
}

void BM_GenerateUserKey(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(crypto::encryption::generate_user_encryption_key("bench-user"));
}

}  // namespace

BENCHMARK(BM_CreateUserDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateUserKey)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
