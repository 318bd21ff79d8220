// Setting up a new user: creating the database with its full schema, and
// the key derivation that dominates the first sign-in.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <cstdlib>

#include "app/app_state.hpp"
#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "platform/keychain.hpp"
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

// The whole first sign-in of a new user through the command table: the
// database with its schema, app-config.json and the new key. The keychain
// is the in-memory one, so the figure leaves out the Secret Service round
// trips (a few milliseconds) and never touches a real keyring.
void BM_InitUserForANewUser(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("velkora-bench-" + helpers::create_unique_id());
  ::setenv("VELKORA_DATA_DIR", folder.c_str(), 1);
  platform::keychain::use_in_memory_store_for_tests();
  app::AppState app_state = app::make_app_state(folder);
  for (auto _ : state) {
    app::CommandCall call;
    call.arguments = {{"data", {{"userId", helpers::create_unique_id()}}}};
    auto reply = app::dispatch_or_refuse(app_state, "init_user", call);
    if (!reply.resolved) state.SkipWithError(reply.value.dump().c_str());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_CreateUserDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateUserKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitUserForANewUser)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
