// Lays out what the previous desktop version leaves on disk, for the tests
// of the take-over: its folders under a private per-user data base folder,
// databases, and values enciphered the way its framework stores them.
#pragma once

#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "helpers/text_codecs.hpp"
#include "db/sqlite.hpp"

namespace test_support {

// "encrypted:" + base64("v10" + AES-128-CBC) under `password`, as the
// previous version wrote its secrets.
inline std::string safe_storage_value(const std::string& value, const std::string& password) {
  unsigned char key[16];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>("pepperpot"), 9, 1003, EVP_sha1(), 16, key);
  unsigned char iv[16];
  std::fill(std::begin(iv), std::end(iv), ' ');
  std::string blob = "v10";
  std::string cipher(value.size() + 16, '\0');
  int written = 0, final_written = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, iv);
  EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &written,
                    reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
  EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(cipher.data()) + written, &final_written);
  EVP_CIPHER_CTX_free(context);
  blob += cipher.substr(0, static_cast<std::size_t>(written + final_written));
  return "encrypted:" +
         helpers::text_codecs::encode_base64(reinterpret_cast<const unsigned char*>(blob.data()), blob.size());
}

// Points the per-user data base folder at `base` for the life of the object.
class DataBaseFolder {
 public:
  explicit DataBaseFolder(const std::filesystem::path& base) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
    ::setenv("XDG_DATA_HOME", base.c_str(), 1);
  }
  ~DataBaseFolder() {
    if (previous_) {
      ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  std::optional<std::string> previous_;
};

// A small old database: one book titled `title`, at an old schema version.
inline void write_old_database(const std::filesystem::path& path, const std::string& title) {
  std::filesystem::create_directories(path.parent_path());
  auto database = db::Connection::open(path.string()).value();
  (void)database.execute_batch(
      "CREATE TABLE velk_books (book_id TEXT PRIMARY KEY, type TEXT, author_id TEXT NOT NULL, title TEXT NOT NULL, "
      "hashed_title TEXT NOT NULL, sub_title TEXT, hashed_sub_title TEXT, summary TEXT, serie_id INTEGER, "
      "desired_release_date TEXT, desired_word_count INTEGER, words_count INTEGER, cover_image TEXT, "
      "last_update INTEGER DEFAULT 0);"
      "PRAGMA user_version = 3;");
  auto insert = database.prepare("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1', 'u', ?1, 'h')");
  insert->bind(1, title);
  (void)insert->run();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace test_support
