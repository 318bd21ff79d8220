/*
 * Tests helpers::nested_deeper_than, which tells whether the nesting of arrays and objects in a
 * JSON value exceeds a limit. A scalar has depth 0, and each enclosing container adds one.
 */
#include "helpers/json_depth.hpp"

#include <gtest/gtest.h>

namespace {

TEST(JsonDepth, CountsArraysAndObjectsAtEveryBranch) {
  struct Case {
    const char* value;
    std::size_t limit;
    bool deeper;
  };
  // In [1,{"b":{}},[[[]]],"x"] the third element adds three arrays to the outer one, for depth 4.
  // The object branch reaches only 3, so the value is deeper than 3 but not deeper than 4.
  const Case cases[] = {
      {"7", 0, false},
      {"[]", 0, true},
      {"[]", 1, false},
      {R"({"a":[1]})", 1, true},
      {R"({"a":[1]})", 2, false},
      // The deepest branch counts, wherever it stands among its siblings.
      {R"([1,{"b":{}},[[[]]],"x"])", 3, true},
      {R"([1,{"b":{}},[[[]]],"x"])", 4, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(helpers::nested_deeper_than(nlohmann::json::parse(c.value), c.limit), c.deeper)
        << c.value << " limit " << c.limit;
  }
}

TEST(JsonDepth, AMillionLevelsAreMeasuredWithoutRecursing) {
  // A million opening brackets give depth exactly 1,000,000, so the value is deeper than 999,999
  // but not deeper than the second limit.
  const auto deep = nlohmann::json::parse(std::string(1'000'000, '[') + std::string(1'000'000, ']'));
  EXPECT_TRUE(helpers::nested_deeper_than(deep, 999'999));
  EXPECT_FALSE(helpers::nested_deeper_than(deep, 1'000'000));
}

}  // namespace
