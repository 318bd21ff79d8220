/*
 * Tests the command dispatcher: exact name matching with a not-found rejection, the registered
 * names against a list of the program's commands, refusal of a duplicate name, argument rejection
 * texts naming the key and the command, the data road checking the session before the connection,
 * and thrown exceptions turning into rejections.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "app/command_table.hpp"
#include "app/data_road.hpp"

namespace {

using app::CommandCall;
using app::Json;

// Its record name is CreateThingData, so a type rejection names that record and not the C++ type.
struct CreateThing {
  std::string title;
  static constexpr std::string_view record_name = "CreateThingData";
  static constexpr auto fields() { return std::tuple{helpers::json_record::field("title", &CreateThing::title)}; }
};

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("velkora-dispatch-" + std::to_string(::getpid()));
    state_ = app::make_app_state(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Parses the argument text and runs it through the program's own command table.
  app::CommandReply dispatch(std::string_view name, const std::string& arguments = "{}") {
    CommandCall call;
    call.arguments = Json::parse(arguments);
    return app::dispatch_or_refuse(state_, name, call);
  }

  std::filesystem::path dir_;
  app::AppState state_;
};

TEST_F(DispatcherTest, MatchesNamesExactly) {
  EXPECT_EQ(dispatch("get_platform").value, "macos");
  // Arguments that are not an object still reach a command that takes none.
  EXPECT_EQ(dispatch("get_platform", "[1]").value, "macos");
  for (const char* name : {"GET_PLATFORM", "Get_books", "get_platforms", "get_chapter", "", " get_platform"}) {
    auto reply = dispatch(name);
    EXPECT_FALSE(reply.resolved);
    // Each near miss in case, spelling or spacing, and the empty name, is rejected with the name
    // echoed as given.
    EXPECT_EQ(reply.value, "Command " + std::string(name) + " not found");
  }
}

TEST_F(DispatcherTest, EveryRegisteredNameIsACommandOfTheProgram) {
  std::ifstream list(VELKORA_TEST_DATA "/command_names.txt");
  std::set<std::string> known;
  for (std::string line; std::getline(list, line);) known.insert(line);
  // The list must hold 143 distinct names; a registered name outside it fails with that name.
  ASSERT_EQ(known.size(), 143u);
  for (const auto& name : app::command_table().names()) EXPECT_TRUE(known.contains(name)) << name;
}

TEST_F(DispatcherTest, ANameRegisteredTwiceIsRefused) {
  app::CommandTable table;
  auto nothing = [](app::AppState&) -> Result<void> { return {}; };
  table.add(app::command("get_thing", nothing));
  // The duplicate throws and leaves the table holding its first entry only.
  EXPECT_THROW(table.add(app::command("get_thing", nothing)), std::logic_error);
  EXPECT_EQ(table.names(), std::vector<std::string>{"get_thing"});
}

TEST_F(DispatcherTest, ArgumentRefusalsNameKeyAndCommand) {
  app::CommandTable table;
  table.add(app::command(
      "make_thing", [](app::AppState&, std::string, CreateThing) -> Result<void> { return {}; },
      app::param<std::string>("bookId"), app::param<CreateThing>("data")));
  const auto& handler = *table.find("make_thing");

  struct Case {
    const char* arguments;
    bool bytes;
    const char* rejection;
  };
  // Parameters are checked in order, so a missing or mistyped bookId is reported before data; a
  // non-object counts as missing keys, and a bytes payload is refused even with an object given.
  const Case cases[] = {
      {R"({"data":{"title":"x"}})", false,
       "invalid args `bookId` for command `make_thing`: command make_thing missing required key bookId"},
      {R"("not an object")", false,
       "invalid args `bookId` for command `make_thing`: command make_thing missing required key bookId"},
      {R"({"bookId":5,"data":{}})", false,
       "invalid args `bookId` for command `make_thing`: invalid type: integer `5`, expected a string"},
      {R"({"bookId":"b","data":{}})", false, "invalid args `data` for command `make_thing`: missing field `title`"},
      {R"({"bookId":"b","data":"x"})", false,
       "invalid args `data` for command `make_thing`: invalid type: string \"x\", expected struct CreateThingData"},
      {R"({})", true,
       "invalid args `bookId` for command `make_thing`: command make_thing expected a value for key bookId but the "
       "IPC call used a bytes payload"},
  };
  for (const auto& c : cases) {
    CommandCall call{Json::parse(c.arguments), c.bytes};
    auto reply = handler(state_, call);
    EXPECT_FALSE(reply.resolved) << c.arguments;
    EXPECT_EQ(reply.value, c.rejection) << c.arguments;
  }
  // Unknown keys are ignored, and an array holding the title is accepted for the record in place
  // of an object.
  CommandCall fine{Json::parse(R"({"bookId":"b","data":["t"],"ignored":1})")};
  auto reply = handler(state_, fine);
  EXPECT_TRUE(reply.resolved);
  EXPECT_TRUE(reply.value.is_null()) << "a command without a result answers null";
}

TEST_F(DispatcherTest, DataRoadRefusesWithoutSessionThenWithoutConnection) {
  auto routine = [](app::AppState& state) -> Result<std::string> {
    return app::with_user_connection(state, [](app::UserContext&) -> Result<std::string> { return "ran"; });
  };
  // With no user the routine fails with the authentication message before anything is created
  // under the state's directory.
  auto without_user = routine(state_);
  ASSERT_FALSE(without_user);
  EXPECT_EQ(without_user.error().user_message(), "No user session. Please log in first.");
  EXPECT_FALSE(std::filesystem::exists(dir_)) << "nothing may touch the disk without a user";

  shared::session::set_user(*state_.session, "user-1");
  // With a user but no opened database, the failure names that user.
  auto without_db = routine(state_);
  ASSERT_FALSE(without_db);
  EXPECT_EQ(without_db.error().user_message(), "Invalid parameter name: No database connection for user: user-1");

  // Initializing the user's database on the shared connection lets the inner function run.
  ASSERT_TRUE(state_.db->lock()->initialize("user-1"));
  auto with_db = routine(state_);
  ASSERT_TRUE(with_db);
  EXPECT_EQ(*with_db, "ran");
}

TEST_F(DispatcherTest, NothingThrownEscapesAHandler) {
  app::CommandTable table;
  table.add(app::command("explode", [](app::AppState&) -> Result<int> { throw std::runtime_error("boom"); }));
  table.add(app::command("throw_int", [](app::AppState&) -> Result<int> { throw 42; }));
  for (const char* name : {"explode", "throw_int"}) {
    // dispatch_command still returns a reply: the exception, standard or not, becomes a rejection
    // string.
    auto reply = app::dispatch_command(table, state_, name, CommandCall{});
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->resolved);
    EXPECT_TRUE(reply->value.is_string());
  }
}

}  // namespace
