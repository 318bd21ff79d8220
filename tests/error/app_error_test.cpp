/*
 * Checks that error::AppError::display() puts a category label before each message while
 * user_message() gives only the message, and that a rejected app::CommandReply holds that message
 * as a JSON string.
 */
#include "error/app_error.hpp"

#include <gtest/gtest.h>

#include "app/command.hpp"

namespace {

using error::AppError;

TEST(AppError, UserMessageDropsTheCategoryThatTheDisplayFormCarries) {
  struct Case {
    AppError error;
    const char* display;
  };
  const Case cases[] = {
      {AppError::internal("Unable to delete attribute."), "Internal error: Unable to delete attribute."},
      {AppError::not_found("User not found."), "Not found: User not found."},
      {AppError::database("no such table: x"), "Database error: no such table: x"},
      {AppError::encryption("bad"), "Encryption error: bad"},
      {AppError::keyring("k"), "Keyring error: k"},
      {AppError::authentication("a"), "Authentication error: a"},
      {AppError::validation("v"), "Validation error: v"},
      {AppError::io("No such file or directory (os error 2)"), "IO error: No such file or directory (os error 2)"},
      {AppError::json("bad at line 1 column 2"), "JSON error: bad at line 1 column 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.display(), c.display);
    // The display text is cut just after its first ": " and the user message is appended. For "Not
    // found: User not found." the kept prefix is "Not found: ", so the check passes only when
    // user_message() is exactly "User not found.".
    EXPECT_EQ(c.display, std::string(c.display).substr(0, std::string(c.display).find(": ") + 2) + c.error.user_message());
  }
}

TEST(AppError, RejectionIsAJsonStringEscapedByTheWriter) {
  auto reply = app::CommandReply::rejected(AppError::database("say \"hi\"\\\n").user_message());
  EXPECT_FALSE(reply.resolved);
  ASSERT_TRUE(reply.value.is_string());
  EXPECT_EQ(reply.value.dump(), R"("say \"hi\"\\\n")");
}

}  // namespace
