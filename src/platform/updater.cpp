/*
 * Checks for, fetches, verifies and installs program updates. fetch_release turns the feed's
 * answer into an optional Release, with none for 204. download_verified decodes the configured key
 * and the release's signature before any download, then checks the downloaded bytes against them.
 * Only that function can make a VerifiedFile, and install takes only a VerifiedFile, so an update
 * must pass through verification before it can be written over the program file.
 */
#include "platform/updater.hpp"

#include <nlohmann/json.hpp>

#include "platform/atomic_file.hpp"
#include "platform/http_client.hpp"
#include "platform/minisign.hpp"

namespace platform::updater {
namespace {

using error::AppError;

// Caps passed to the HTTP client: 1 MiB for the feed's JSON and 512 MiB for a release file.
constexpr std::size_t max_feed_bytes = 1 << 20;
constexpr std::size_t max_release_bytes = std::size_t{512} << 20;

#if defined(__x86_64__)
constexpr std::string_view target = "linux-x86_64";
#elif defined(__aarch64__)
constexpr std::string_view target = "linux-aarch64";
#else
constexpr std::string_view target = "linux-unknown";
#endif

void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
  // The next search starts after the inserted value, so a value that itself contains the
  // placeholder is not expanded again and cannot loop forever.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

Result<std::string> text_member(const nlohmann::json& object, const char* key, bool required) {
  const auto found = object.find(key);
  // A missing key and a JSON null are treated alike. Optional members become an empty string,
  // while a present value of another type fails even for optional members.
  if (found == object.end() || found->is_null()) {
    if (required) return fail(AppError::json(std::string("the release feed's answer has no `") + key + "`"));
    return std::string();
  }
  if (!found->is_string()) return fail(AppError::json(std::string("the release feed's `") + key + "` is not a text"));
  return found->get<std::string>();
}

Result<Release> read_release(const std::string& body) {
  const auto parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) return fail(AppError::json("the release feed's answer is not a JSON object"));
  Release release;
  // Each tuple pairs a Release field with its feed key and whether it is required. The first bad
  // member ends the read with its error.
  for (auto [member, key, required] : {std::tuple{&release.version, "version", true}, {&release.url, "url", true},
                                       {&release.signature, "signature", true}, {&release.notes, "notes", false},
                                       {&release.date, "pub_date", false}}) {
    auto value = text_member(parsed, key, required);
    if (!value) return fail(value.error());
    *member = std::move(*value);
  }
  return release;
}

// Wrapped as a validation error so that a bad signature reads as a refusal of the release and not
// as an internal fault.
AppError refused(const AppError& why) { return AppError::validation("the update is refused: " + why.user_message()); }

}  // namespace

std::string_view build_target() { return target; }

std::string feed_url(std::string_view endpoint, std::string_view target_name, std::string_view current_version) {
  std::string url(endpoint);
  replace_all(url, "{{target}}", target_name);
  replace_all(url, "{{current_version}}", current_version);
  return url;
}

Result<std::optional<Release>> fetch_release(const std::string& feed_url) {
  auto answer = http_client::get(feed_url, max_feed_bytes);
  if (!answer) return fail(answer.error());
  // Only 200 and 204 are accepted. Any other status, such as 404 or 500, becomes an internal error
  // naming the code.
  if (answer->status == 204) return std::optional<Release>();
  if (answer->status != 200) {
    return fail(AppError::internal("the release feed answered status " + std::to_string(answer->status)));
  }
  auto release = read_release(answer->body);
  if (!release) return fail(release.error());
  return std::optional<Release>(std::move(*release));
}

Result<VerifiedFile> download_verified(const Release& release, std::string_view public_key) {
  // Key and signature are read before anything is fetched.
  auto key_text = minisign::unwrap_base64(public_key);
  // A bad configured key is an internal error, while a bad signature from the feed becomes a
  // refusal.
  if (!key_text) return fail(AppError::internal("the configured update key is not base64"));
  auto key = minisign::parse_public_key(*key_text);
  if (!key) return fail(AppError::internal("the configured update key is unusable: " + key.error().user_message()));
  auto signature = minisign::unwrap_base64(release.signature);
  if (!signature) return fail(refused(signature.error()));

  auto download = http_client::get(release.url, max_release_bytes);
  if (!download) return fail(download.error());
  if (download->status != 200) {
    return fail(AppError::internal("the download answered status " + std::to_string(download->status)));
  }
  // The whole file is held in memory and verified before anything touches disk. A failed check
  // drops the bytes.
  if (auto verified = minisign::verify(download->body, *signature, *key); !verified) {
    return fail(refused(verified.error()));
  }
  return VerifiedFile(std::move(download->body));
}

Result<void> install(const VerifiedFile& file, const std::filesystem::path& program) {
  using std::filesystem::perms;
  std::error_code failure;
  const auto current = std::filesystem::status(program, failure);
  // 0755 is the fallback when the program file cannot be read or does not exist.
  perms permissions = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
  // Masking with perms::all keeps only the 0777 bits, so set-user-id, set-group-id and sticky bits
  // are not carried over to the new file.
  if (!failure && std::filesystem::exists(current)) permissions = current.permissions() & perms::all;
  if (auto written = atomic_file::replace_file(program, file.bytes(), permissions); !written) {
    return fail(AppError::io("cannot install the update: " + written.error()));
  }
  return {};
}

}  // namespace platform::updater
