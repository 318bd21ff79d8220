// The tombstone command: the local deletions the interface sends the server.
#pragma once

#include <cstdint>
#include <vector>

#include "app/app_state.hpp"
#include "domains/tombstone/records.hpp"
#include "error/app_error.hpp"

namespace app {
class CommandTable;
}

namespace domains::tombstone::commands {

// The signed-in user's tombstones recorded after `since` (Unix seconds).
Result<std::vector<TombstoneRecord>> get_tombstones_since(app::AppState& state, std::int64_t since);

void register_commands(app::CommandTable& table);

}  // namespace domains::tombstone::commands
