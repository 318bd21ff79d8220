/*
 * Builds the compiled-in settings declared in the header. The main window and the content security
 * policy come from constants. The host base URLs come from the environment or from the defaults,
 * and are fixed on first use. The updater feed and the crash report address are both built on the
 * API base URL. Version text is parsed field by field with std::from_chars.
 */
#include "app/app_config.hpp"

#include <charconv>
#include <cstdlib>

#include "platform/url_scope.hpp"

namespace app::config {
namespace {

constexpr const char* default_api_url = "https://api.velkora-inkarn.app/";
constexpr const char* default_web_url = "https://velkora-inkarn.app/";
constexpr const char* product_web_origin = "https://inkarn.velkora.app";

// Appends "/" only when it is missing, so "x" and "x/" both give "x/"; an empty string becomes
// "/".
std::string with_trailing_slash(std::string url) {
  if (url.empty() || url.back() != '/') url += '/';
  return url;
}

// An unset or empty variable falls back to the default, and either way the result ends with "/".
std::string env_or(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return with_trailing_slash(value != nullptr && *value != '\0' ? value : fallback);
}

// On success this consumes the digits from `text`. A negative value is refused because from_chars
// accepts a leading minus for int; a leading plus or space fails outright.
bool read_number(std::string_view& text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (error != std::errc() || out < 0) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

// Parses into a local copy so `out` is left untouched on any failure. Example: "v1.2.3-rc" drops
// the "v", reads 1, 2 and 3, and accepts the "-" suffix; "1.2" fails for lack of a second dot.
bool parse_version(std::string_view text, SemanticVersion& out) {
  if (text.starts_with('v')) text.remove_prefix(1);
  SemanticVersion version;
  if (!read_number(text, version.major) || !text.starts_with('.')) return false;
  text.remove_prefix(1);
  if (!read_number(text, version.minor) || !text.starts_with('.')) return false;
  text.remove_prefix(1);
  if (!read_number(text, version.patch)) return false;
  // Anything after the patch number other than a "-" or "+" suffix, as in "1.2.3x", is a failure.
  if (!text.empty() && text.front() != '-' && text.front() != '+') return false;
  out = version;
  return true;
}

const WindowSettings& main_window() {
  static const WindowSettings settings{
      .label = "main",
      .page = "/",
      .title = std::string(product_name),
      .width = 1200,
      .height = 800,
      .min_width = 900,
      .min_height = 600,
  };
  return settings;
}

// The function-local static reads the environment on the first call only; later changes to the
// variables are not seen.
const Hosts& hosts() {
  static const Hosts value{env_or("VELKORA_API_URL", default_api_url), env_or("VELKORA_WEB_URL", default_web_url),
                           product_web_origin};
  return value;
}

// Rebuilds the origin from the parsed parts. An unparsable URL yields an empty string, which
// content_security_policy then drops.
std::string origin_of(std::string_view url) {
  const auto origin = platform::url_scope::origin_of(url);
  if (!origin) return {};
  const int default_port = origin->scheme == "https" ? 443 : 80;
  std::string text = origin->scheme + "://" + origin->host;
  if (origin->port != default_port) text += ":" + std::to_string(origin->port);
  return text;
}

std::vector<Directive> content_security_policy() {
  std::vector<Directive> directives = {
      {"default-src", {"'self'"}},
      {"script-src", {"'self'", "'unsafe-eval'"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"img-src", {"'self'", "data:", "blob:", hosts().product_origin}},
      {"connect-src",
       {"'self'", "ipc:", "http://ipc.localhost", "http://localhost:3001", origin_of(hosts().api_url),
        hosts().product_origin}},
      {"font-src", {"'self'", "data:"}},
  };
  // A base URL that is not an absolute http(s) URL admits nothing.
  for (auto& [name, sources] : directives) std::erase(sources, std::string());
  // Each call builds a fresh list; the hosts behind it are fixed after their first read.
  return directives;
}

// api_url always ends with "/", so the path joins without a doubled or missing slash.
std::string updater_endpoint() {
  return hosts().api_url + "download/app/desktop/update/{{target}}/{{current_version}}";
}

// The public half of the release signing key. Releases are signed with its
// secret half, which never enters the repository.
const std::string_view default_updater_public_key =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgREYwNDZFQTQ3ODVCQTBBOQpSV1Nwb0Z0NHBHNEUzL1hqdE1TVUVyK28zRTlk"
    "cCtaZWxPMFFqYUtEbU8zR1M5OE5oUmxYSVZnSQo=";

// A set but empty variable keeps the built-in key.
std::string updater_public_key() {
  const char* value = std::getenv("VELKORA_UPDATER_PUBLIC_KEY");
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(default_updater_public_key);
}

std::string crash_report_url() { return hosts().api_url + "crash-report"; }

}  // namespace app::config
