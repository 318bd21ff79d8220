#include "domains/issue/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/issue/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::issue::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::string> add_issue(AppState& state, AddIssueData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&] {
      return service::add_new_issue(u.conn, u.user_id, data.bookId, data.name, data.issueId, u.is_english);
    });
  });
}

// The request's book id takes no part: the tombstone carries the issue's own.
Result<bool> remove_issue(AppState& state, RemoveIssueData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(
        u.conn, [&] { return service::remove_issue(u.conn, u.user_id, data.issueId, deleted_at, u.is_english); });
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("add_issue", add_issue, param<AddIssueData>("data")));
  table.add(command("remove_issue", remove_issue, param<RemoveIssueData>("data")));
}

}  // namespace domains::issue::commands
