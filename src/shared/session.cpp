/*
 * Reads and sets the signed-in user, each under the session's lock.
 */
#include "shared/session.hpp"

namespace shared::session {

Result<SessionCopy> get_session(SharedSession& shared) {
  // The guard holds the lock through both the check and the copy.
  auto session = shared.lock();
  if (!session->user_id) return fail(error::AppError::authentication("No user session. Please log in first."));
  return SessionCopy{*session->user_id, session->is_english};
}

void set_user(SharedSession& shared, const std::string& user_id) { shared.lock()->user_id = user_id; }

}  // namespace shared::session
