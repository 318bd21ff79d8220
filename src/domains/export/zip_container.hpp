// A ZIP archive built in memory, for the DOCX and EPUB packages.
#pragma once

#include <deque>
#include <string>

#include "domains/export/exported_book.hpp"
#include "error/app_error.hpp"

struct zip;
struct zip_source;

namespace domains::book_export {

class ZipContainer {
 public:
  // A failure text is the library's own text after a prefix: `create_prefix`
  // when the archive cannot be made, `write_prefix` when an entry cannot be
  // added or the archive cannot be written.
  static Result<ZipContainer> create(const std::string& create_prefix, std::string write_prefix);
  ZipContainer(ZipContainer&& other) noexcept;
  ZipContainer& operator=(ZipContainer&&) = delete;
  ~ZipContainer();

  // Entries are written in the order they are added. A stored entry is
  // not compressed (the EPUB's `mimetype`).
  Result<void> add(const std::string& name, std::string content, bool stored = false);

  // The archive's bytes; the container is spent afterwards.
  Result<Bytes> finish();

 private:
  ZipContainer(zip* archive, zip_source* buffer, std::string write_prefix);
  std::unexpected<error::AppError> failed(const std::string& why) const;

  zip* archive_ = nullptr;
  zip_source* buffer_ = nullptr;
  std::string write_prefix_;
  // The library reads entry contents only when the archive is closed.
  std::deque<std::string> contents_;
};

}  // namespace domains::book_export
