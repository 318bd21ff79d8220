/*
 * Tests helpers::create_unique_id, which keeps a given id unchanged and otherwise makes a fresh
 * random one, and helpers::timestamp_in_seconds.
 */
#include "helpers/ids.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <set>

namespace {

TEST(CreateUniqueId, KeepsAGivenIdExactlyEvenWhenEmpty) {
  EXPECT_EQ(helpers::create_unique_id(std::string("Chapitre-1")), "Chapitre-1");
  EXPECT_EQ(helpers::create_unique_id(std::string("")), "");
}

TEST(CreateUniqueId, NewIdsAreLowerCaseVersionFourUuids) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = helpers::create_unique_id();
    // 36 characters are 32 lowercase hex digits plus four hyphens at indexes 8, 13, 18 and 23.
    ASSERT_EQ(id.size(), 36u);
    for (int hyphen : {8, 13, 18, 23}) EXPECT_EQ(id[hyphen], '-') << id;
    // Index 14 holds the version digit, and index 19 the variant digit, which must be one of 8, 9,
    // a or b.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    for (char c : id) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << id;
    seen.insert(id);
  }
  // All 200 ids landing in the set means none repeated.
  EXPECT_EQ(seen.size(), 200u);
}

TEST(TimestampInSeconds, IsTheCurrentUnixTimeInSeconds) {
  // Two std::time readings bracket the call, so the check holds even if a second boundary passes
  // during it.
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  const auto now = helpers::timestamp_in_seconds();
  const auto after = static_cast<std::int64_t>(std::time(nullptr));
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
