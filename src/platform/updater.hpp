// The updater's work: asking the release feed, downloading the release and
// proving it the maker's by its minisign signature, and only then putting
// it in place of the program file. The program is one file (the interface
// is inside it), so a release is that file itself: nothing is unpacked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

namespace platform::updater {

// The feed's answer: 204 No Content when there is nothing newer, else a
// JSON object {"version", "url", "signature", "notes"?, "pub_date"?}.
struct Release {
  std::string version;
  std::string url;        // where the program file of the release is
  std::string signature;  // its minisign signature text, base64-encoded once more
  std::string notes;
  std::string date;
};

// The platform name this build asks the feed for, such as "linux-x86_64".
std::string_view build_target();

// The endpoint with "{{target}}" and "{{current_version}}" filled in.
std::string feed_url(std::string_view endpoint, std::string_view target, std::string_view current_version);

// The release the feed offers; none when it answers 204.
Result<std::optional<Release>> fetch_release(const std::string& feed_url);

// A downloaded file whose signature verified. Only download_verified makes
// one, so nothing unverified can reach install.
class VerifiedFile {
 public:
  const std::string& bytes() const { return bytes_; }

 private:
  friend Result<VerifiedFile> download_verified(const Release& release, std::string_view public_key);
  explicit VerifiedFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

// Downloads the release's file into memory and verifies its signature
// against `public_key` (the key's text base64-encoded once more). Nothing is
// written anywhere; a file that does not verify is dropped.
Result<VerifiedFile> download_verified(const Release& release, std::string_view public_key);

// Puts the verified file in place of `program` with one rename, keeping the
// program's permission bits: a failure leaves the old program as it was.
Result<void> install(const VerifiedFile& file, const std::filesystem::path& program);

}  // namespace platform::updater
