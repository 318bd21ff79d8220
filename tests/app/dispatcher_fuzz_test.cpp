// Feeds the dispatcher malformed calls; every call must answer exactly one
// JSON value, and a rejection must be a JSON string.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/command_table.hpp"

namespace {

using app::Json;

Json random_value(std::mt19937_64& rng, int depth) {
  // Beyond depth 40 only the scalar cases 0 to 6 can be drawn, so the random tree stays finite.
  switch (rng() % (depth > 40 ? 7 : 9)) {
    case 0: return nullptr;
    case 1: return rng() % 2 == 0;
    case 2: return static_cast<std::int64_t>(rng());
    case 3: return static_cast<std::uint64_t>(rng());
    // A mantissa from -500 to 499 scaled by two to a power from -100 to 99 gives small, huge and
    // fractional doubles.
    case 4: return std::ldexp(static_cast<double>(rng() % 1000) - 500.0, static_cast<int>(rng() % 200) - 100);
    case 5: {
      std::string text;
      // Up to 11 characters with codes 32 to 121.
      for (int i = rng() % 12; i > 0; --i) text.push_back(static_cast<char>(' ' + rng() % 90));
      return text;
    }
    case 6: return "";
    case 7: {
      Json list = Json::array();
      for (int i = rng() % 4; i > 0; --i) list.push_back(random_value(rng, depth + 1));
      return list;
    }
    default: {
      static const char* keys[] = {"data", "bookId", "userId", "token", "since", "title", "tombstones", "pin"};
      Json object = Json::object();
      // Keys come from a fixed set of argument names, so handlers meet expected keys holding wrong
      // kinds of values; a repeated key overwrites.
      for (int i = rng() % 4; i > 0; --i) object[keys[rng() % 8]] = random_value(rng, depth + 1);
      return object;
    }
  }
}

Json deeply_nested(int depth) {
  Json value = Json::array();
  // Each step wraps the previous value as the data member, so depth 2000 gives 2000 nested objects
  // around an empty array.
  for (int i = 0; i < depth; ++i) value = Json{{"data", value}};
  return value;
}

TEST(DispatcherFuzz, EveryMalformedCallAnswersOnce) {
  const auto dir = std::filesystem::temp_directory_path() / ("velkora-fuzz-" + std::to_string(::getpid()));
  app::AppState state = app::make_app_state(dir);
  const auto names = app::command_table().names();
  // A fixed seed makes every run draw the same 4000 calls, so a failure repeats.
  std::mt19937_64 rng(20261215);
  for (int i = 0; i < 4000; ++i) {
    app::CommandCall call;
    // Every 500th call, 8 of the 4000, carries the 2000-deep nesting instead of a random value.
    call.arguments = i % 500 == 0 ? deeply_nested(2000) : random_value(rng, 0);
    const std::string& name = names[rng() % names.size()];
    auto reply = app::dispatch_or_refuse(state, name, call);
    if (!reply.resolved) {
      ASSERT_TRUE(reply.value.is_string()) << name << " " << call.arguments.dump();
    }
    ASSERT_FALSE(reply.value.is_discarded());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
