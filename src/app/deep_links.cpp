#include "app/deep_links.hpp"

#include <curl/curl.h>

#include <optional>

#include "app/app_config.hpp"
#include "app/events.hpp"

namespace app::deep_links {
namespace {

// The URL as a standard parser writes it back (for a scheme like ours,
// which has no special rules, that is the text with its scheme in lower
// case), or nothing when it is no valid URL.
std::optional<std::string> normalised(const std::string& text) {
  CURLU* url = curl_url();
  const bool valid =
      url != nullptr && curl_url_set(url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
  curl_url_cleanup(url);
  if (!valid) return std::nullopt;
  std::string written = text;
  for (std::size_t i = 0; i < written.size() && written[i] != ':'; ++i) {
    written[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(written[i])));
  }
  return written;
}

}  // namespace

nlohmann::json urls_in_arguments(const std::vector<std::string>& arguments) {
  const std::string prefix = std::string(config::deep_link_scheme) + ":";
  nlohmann::json urls = nlohmann::json::array();
  for (const auto& argument : arguments) {
    if (argument.starts_with(prefix)) urls.push_back(argument);
  }
  return urls;
}

void handle_new_urls(const nlohmann::json& payload, const std::function<bool()>& has_login_window) {
  if (!payload.is_array() || payload.empty()) return;
  std::vector<std::string> urls;
  for (const auto& item : payload) {
    if (!item.is_string()) return;
    auto url = normalised(item.get<std::string>());
    if (!url) return;
    urls.push_back(std::move(*url));
  }
  if (!has_login_window()) return;
  event_hub().emit("oauth-callback", urls.front());
}

}  // namespace app::deep_links
