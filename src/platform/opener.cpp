/*
 * Lets only http, https and mailto addresses through a prefix check, then hands them to GIO's
 * default-handler launch, turning a launch failure into an io error.
 */
#include "platform/opener.hpp"

#include <gio/gio.h>

#include <cctype>
#include <string>

namespace platform::opener {

bool is_openable(std::string_view url) {
  for (std::string_view prefix : {"http://", "https://", "mailto:"}) {
    if (!url.starts_with(prefix)) continue;
    const std::string_view rest = url.substr(prefix.size());
    const auto first = static_cast<unsigned char>(rest.empty() ? '\0' : rest.front());
    return rest.size() >= 2 && (std::isalnum(first) || first == '_');
  }
  return false;
}

Result<void> open_url(std::string_view url) {
  if (!is_openable(url)) return fail(error::AppError::validation("Not allowed to open url " + std::string(url)));
  GError* failure = nullptr;
  if (!g_app_info_launch_default_for_uri(std::string(url).c_str(), nullptr, &failure)) {
    // The message is copied before g_clear_error frees the GError.
    std::string text = failure != nullptr ? failure->message : "cannot open " + std::string(url);
    g_clear_error(&failure);
    return fail(error::AppError::io(std::move(text)));
  }
  return {};
}

}  // namespace platform::opener
