// Who is signed in, for the life of the process, behind its own lock.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "error/app_error.hpp"

namespace shared::session {

struct Session {
  std::optional<std::string> user_id;
  bool is_english = false;
};

// What a command copies out of the session.
struct SessionCopy {
  std::string user_id;
  bool is_english = false;
};

class SharedSession {
 public:
  // The lock held while a command reads or changes the session.
  class Guard {
   public:
    Session* operator->() { return session_; }
    Session& operator*() { return *session_; }

   private:
    friend class SharedSession;
    Guard(std::unique_lock<std::mutex> lock, Session* session) : lock_(std::move(lock)), session_(session) {}
    std::unique_lock<std::mutex> lock_;
    Session* session_;
  };

  Guard lock() { return Guard(std::unique_lock(mutex_), &session_); }

 private:
  std::mutex mutex_;
  Session session_;
};

// Copies the user id and the language flag, holding the lock only for the
// copy; fails with Authentication when nobody has signed in.
Result<SessionCopy> get_session(SharedSession& shared);

// Makes `user_id` the session's user (the account commands, after opening
// the user's database).
void set_user(SharedSession& shared, const std::string& user_id);

}  // namespace shared::session
