/*
 * Creates the state every command shares from one data folder: a database manager rooted there, a
 * new empty session and the folder itself.
 */
#include "app/app_state.hpp"

namespace app {

AppState make_app_state(const std::filesystem::path& data_dir) {
  return AppState{db::connection::create_db_manager(data_dir), std::make_shared<shared::session::SharedSession>(),
                  data_dir};
}

}  // namespace app
