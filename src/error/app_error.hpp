// The one error type of the back end. A value: services return it, the
// command road turns it into the rejection the interface receives.
#pragma once

#include <expected>
#include <string>

namespace error {

class AppError {
 public:
  enum class Kind {
    Database,
    Encryption,
    Keyring,
    Authentication,
    NotFound,
    Validation,
    Io,
    Json,
    Internal,
  };

  static AppError database(std::string text) { return {Kind::Database, std::move(text)}; }
  static AppError encryption(std::string text) { return {Kind::Encryption, std::move(text)}; }
  static AppError keyring(std::string text) { return {Kind::Keyring, std::move(text)}; }
  static AppError authentication(std::string text) { return {Kind::Authentication, std::move(text)}; }
  static AppError not_found(std::string text) { return {Kind::NotFound, std::move(text)}; }
  static AppError validation(std::string text) { return {Kind::Validation, std::move(text)}; }
  static AppError io(std::string text) { return {Kind::Io, std::move(text)}; }
  static AppError json(std::string text) { return {Kind::Json, std::move(text)}; }
  static AppError internal(std::string text) { return {Kind::Internal, std::move(text)}; }

  Kind kind() const { return kind_; }

  // The text handed to the interface: the carried message, or the wrapped
  // lower-layer error's own text, never with the category prefix.
  const std::string& user_message() const { return text_; }

  // "Database error: ...", "Not found: ..." and so on; for the back end's own use.
  std::string display() const;

 private:
  AppError(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

  Kind kind_;
  std::string text_;
};

// Picks the English or the French text of a message pair.
inline std::string pick(bool is_english, const char* english, const char* french) {
  return is_english ? english : french;
}

}  // namespace error

template <typename T>
using Result = std::expected<T, error::AppError>;

// The unexpected value of a failed Result, spelled shortly.
inline std::unexpected<error::AppError> fail(error::AppError e) { return std::unexpected(std::move(e)); }
