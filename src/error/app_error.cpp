/*
 * Renders an AppError for the back end's own logs: a fixed English category prefix, then the
 * carried text unchanged.
 */
#include "error/app_error.hpp"

namespace error {

std::string AppError::display() const {
  const char* prefix = "";
  // Prefix starts empty, so a kind outside these cases yields the bare text.
  switch (kind_) {
    case Kind::Database: prefix = "Database error: "; break;
    case Kind::Encryption: prefix = "Encryption error: "; break;
    case Kind::Keyring: prefix = "Keyring error: "; break;
    case Kind::Authentication: prefix = "Authentication error: "; break;
    case Kind::NotFound: prefix = "Not found: "; break;
    case Kind::Validation: prefix = "Validation error: "; break;
    case Kind::Io: prefix = "IO error: "; break;
    case Kind::Json: prefix = "JSON error: "; break;
    case Kind::Internal: prefix = "Internal error: "; break;
  }
  return prefix + text_;
}

}  // namespace error
