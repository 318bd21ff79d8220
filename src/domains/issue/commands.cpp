#include "domains/issue/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/command_registrations.hpp"
#include "domains/issue/service.hpp"

namespace domains::issue::commands {
namespace {

// The duplicate check and the insert are one unit.
Result<std::string> add_issue(db::Connection& conn, const std::string& user_id, const AddIssueData& data,
                              bool is_english) {
  return db::in_transaction(
      conn, [&] { return service::add_new_issue(conn, user_id, data.bookId, data.name, data.issueId, is_english); });
}

// The request's book id takes no part: the tombstone carries the issue's own.
Result<bool> remove_issue(db::Connection& conn, const std::string& user_id, const RemoveIssueData& data,
                          bool is_english) {
  return service::remove_issue(conn, user_id, data.issueId, data.deletedAt.seconds, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("add_issue", add_issue, app::param<AddIssueData>("data")));
  table.add(app::user_command("remove_issue", remove_issue, app::param<RemoveIssueData>("data")));
}

}  // namespace domains::issue::commands
