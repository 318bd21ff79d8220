// The settings the interface reads from its entry document: the web
// service and web site addresses this process was started with.
#pragma once

#include <string>
#include <string_view>

namespace app::interface_settings {

// The text escaped for a double-quoted HTML attribute value.
std::string escape_attribute(std::string_view text);

// The entry document with `<meta name="velkora-settings" content="{...}">`
// (the JSON {apiUrl, baseUrl}) as the first element of its head.
std::string with_settings_meta(std::string document, std::string_view api_url, std::string_view base_url);

// The same with the configured base URLs.
std::string with_settings_meta(std::string document);

}  // namespace app::interface_settings
