#include "domains/tombstone/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/tombstone/repo.hpp"

namespace domains::tombstone::commands {

Result<std::vector<TombstoneRecord>> get_tombstones_since(app::AppState& state, std::int64_t since) {
  return app::with_user_connection(state, [&](app::UserContext& user) -> Result<std::vector<TombstoneRecord>> {
    auto removed = repo::get_deletions_since(user.conn, user.user_id, since, user.is_english);
    if (!removed) return fail(removed.error());
    std::vector<TombstoneRecord> tombstones;
    tombstones.reserve(removed->size());
    for (auto& item : *removed) {
      tombstones.push_back({std::move(item.table_name), std::move(item.entity_id), std::move(item.book_id),
                            item.deleted_at});
    }
    return tombstones;
  });
}

void register_commands(app::CommandTable& table) {
  table.add(app::command("get_tombstones_since", get_tombstones_since, app::param<std::int64_t>("since")));
}

}  // namespace domains::tombstone::commands
