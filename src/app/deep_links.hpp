// Deep links (`velkorainkarn:` URLs) arrive as arguments of a second
// launch; the running instance passes the first one to the pages as
// `oauth-callback`, and only while a `login` window exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app::deep_links {

// The arguments of a launch that are URLs of the application's scheme, as
// the `deep-link://new-url` payload (a JSON array of texts).
nlohmann::json urls_in_arguments(const std::vector<std::string>& arguments);

// Handles one `deep-link://new-url` payload: when it is a non-empty array
// of valid URLs and `has_login_window()` says yes, emits `oauth-callback`
// with the first URL as the parser writes it back. Anything else is
// dropped without a trace.
void handle_new_urls(const nlohmann::json& payload, const std::function<bool()>& has_login_window);

}  // namespace app::deep_links
