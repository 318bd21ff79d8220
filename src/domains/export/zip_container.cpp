/*
 * Builds a ZIP archive in a libzip memory buffer. create opens an archive over an empty buffer
 * source, and add registers entries whose contents the container keeps alive. finish closes the
 * archive, which writes every entry into the buffer, and then reads the buffer back as bytes. The
 * destructor discards an unfinished archive and frees the buffer, and the move constructor empties
 * its source so only one object frees them.
 */
#include "domains/export/zip_container.hpp"

#include <zip.h>

#include <cstdio>

namespace domains::book_export {
namespace {

std::string error_text(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  return text;
}

}  // namespace

ZipContainer::ZipContainer(zip* archive, zip_source* buffer, std::string write_prefix)
    : archive_(archive), buffer_(buffer), write_prefix_(std::move(write_prefix)) {}

ZipContainer::ZipContainer(ZipContainer&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)),
      buffer_(std::exchange(other.buffer_, nullptr)),
      write_prefix_(std::move(other.write_prefix_)),
      contents_(std::move(other.contents_)) {}

ZipContainer::~ZipContainer() {
  if (archive_ != nullptr) zip_discard(archive_);
  if (buffer_ != nullptr) zip_source_free(buffer_);
}

std::unexpected<error::AppError> ZipContainer::failed(const std::string& why) const {
  return fail(error::AppError::internal(write_prefix_ + why));
}

Result<ZipContainer> ZipContainer::create(const std::string& create_prefix, std::string write_prefix) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer == nullptr) {
    auto text = error_text(&error);
    zip_error_fini(&error);
    return fail(error::AppError::internal(create_prefix + text));
  }
  // Kept past the archive's close, to read the finished bytes from.
  zip_source_keep(buffer);
  // ZIP_TRUNCATE starts an empty archive over the buffer rather than reading one from it.
  zip* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (archive == nullptr) {
    auto text = error_text(&error);
    zip_error_fini(&error);
    zip_source_free(buffer);
    zip_source_free(buffer);
    return fail(error::AppError::internal(create_prefix + text));
  }
  zip_error_fini(&error);
  return ZipContainer(archive, buffer, std::move(write_prefix));
}

Result<void> ZipContainer::add(const std::string& name, std::string content, bool stored) {
  // A deque keeps each stored string in place as more are added, so the pointer handed to the
  // library stays valid until close.
  const std::string& kept = contents_.emplace_back(std::move(content));
  zip_source* source = zip_source_buffer(archive_, kept.data(), kept.size(), 0);
  if (source == nullptr) return failed(zip_strerror(archive_));
  const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    // The source is freed here because the failed add did not take it; on success the archive owns
    // it.
    zip_source_free(source);
    return failed(zip_strerror(archive_));
  }
  if (stored && zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
    return failed(zip_strerror(archive_));
  }
  return {};
}

Result<Bytes> ZipContainer::finish() {
  if (zip_close(archive_) != 0) return failed(zip_strerror(archive_));
  // archive_ is cleared only after a successful close, so the destructor still discards an archive
  // whose close failed.
  archive_ = nullptr;
  contents_.clear();
  // The kept buffer now holds the written archive. It is opened, measured by seeking to its end,
  // and then read from the start in one call.
  if (zip_source_open(buffer_) != 0) return failed(error_text(zip_source_error(buffer_)));
  Bytes bytes;
  if (zip_source_seek(buffer_, 0, SEEK_END) == 0) {
    const zip_int64_t size = zip_source_tell(buffer_);
    if (size >= 0 && zip_source_seek(buffer_, 0, SEEK_SET) == 0) {
      bytes.resize(static_cast<std::size_t>(size));
      const zip_int64_t read = zip_source_read(buffer_, bytes.data(), bytes.size());
      if (read == size) {
        zip_source_close(buffer_);
        return bytes;
      }
    }
  }
  auto text = error_text(zip_source_error(buffer_));
  zip_source_close(buffer_);
  return failed(text);
}

}  // namespace domains::book_export
