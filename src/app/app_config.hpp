// The compiled-in application configuration: identity, the window the shell
// opens by itself, the content security policy and the settings of the
// shell's services. A different value means a different build; only the
// base URLs of the maker's hosts may be pointed elsewhere through the
// environment (development and tests).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::config {

inline constexpr std::string_view product_name = "Velkora Inkarn";
inline constexpr std::string_view version = "0.11.1";
inline constexpr std::string_view identifier = "com.velkora.inkarn.desktop";

struct PackageInfo {
  std::string_view name = "Velkora Inkarn";
  std::string_view version = "0.11.1";
  std::string_view authors = "";
  std::string_view description = "Velkora Inkarn - Desktop app for writers";
  std::string_view package_name = "velkorainkarn";
};
inline constexpr PackageInfo package_info{};

struct SemanticVersion {
  int major = 0, minor = 0, patch = 0;
  friend auto operator<=>(const SemanticVersion&, const SemanticVersion&) = default;
};
// "1.2.3" (a leading "v" and a "-..."/"+..." suffix are allowed); false when it does not parse.
bool parse_version(std::string_view text, SemanticVersion& out);

// A window as the shell creates it.
struct WindowSettings {
  std::string label;
  std::string page;  // a path of the application's own origin
  std::string title;
  int width = 800, height = 600;
  int min_width = 0, min_height = 0;  // 0: no minimum
  bool resizable = true;
  bool center = false;
  bool decorations = true;
  bool visible = true;
  bool focus = true;
};

// `main`: "Velkora Inkarn", 1200x800, at least 900x600, placed by the window system.
const WindowSettings& main_window();

// The maker's hosts. Base URLs end with "/".
struct Hosts {
  std::string api_url;           // the web service
  std::string web_url;           // the web site
  std::string product_origin;    // "https://host" of the product web host
};
// From VELKORA_API_URL and VELKORA_WEB_URL when set, else the compiled-in defaults.
const Hosts& hosts();

// "scheme://host[:port]" of a base URL as configured (the port only when it
// is not the scheme's default), lower case; empty when it is not an
// absolute http(s) URL. The compiled-in hosts are https on the default port.
std::string origin_of(std::string_view url);

using Directive = std::pair<std::string, std::vector<std::string>>;
// The six directives of the content security policy, in order.
std::vector<Directive> content_security_policy();

inline constexpr std::string_view deep_link_scheme = "velkorainkarn";

// The updater's release feed with "{{target}}" and "{{current_version}}" to fill in.
std::string updater_endpoint();
// The minisign public key that releases must be signed with: its two-line
// text base64-encoded once more (152 characters for the built-in key).
// VELKORA_UPDATER_PUBLIC_KEY, when set, replaces the built-in key.
std::string updater_public_key();
extern const std::string_view default_updater_public_key;

inline constexpr std::string_view development_url = "http://localhost:4000/";

// Where fatal failures are reported.
std::string crash_report_url();

}  // namespace app::config
