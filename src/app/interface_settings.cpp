/*
 * Puts the two URLs into a one-line JSON object, escapes that text for a double-quoted attribute
 * and splices the resulting meta element in just after the head's opening tag; the one-argument
 * overload takes the URLs from the configured hosts.
 */
#include "app/interface_settings.hpp"

#include <nlohmann/json.hpp>

#include "app/app_config.hpp"

namespace app::interface_settings {

std::string escape_attribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each of the five markup characters becomes its entity and every other byte is copied as it is,
  // so `a"b` becomes `a&quot;b`.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string with_settings_meta(std::string document, std::string_view api_url, std::string_view base_url) {
  nlohmann::ordered_json settings;
  settings["apiUrl"] = api_url;
  settings["baseUrl"] = base_url;
  // The replace handler turns invalid UTF-8 in either URL into U+FFFD instead of throwing.
  const std::string meta =
      "<meta name=\"velkora-settings\" content=\"" +
      escape_attribute(settings.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) + "\">";

  // Right after the opening head tag; a document without one gets the meta
  // at its start, where the parser still puts it into the head.
  auto head = document.find("<head>");
  if (head == std::string::npos) head = document.find("<head ");
  const auto end = head == std::string::npos ? std::string::npos : document.find('>', head);
  document.insert(end == std::string::npos ? 0 : end + 1, meta);
  return document;
}

std::string with_settings_meta(std::string document) {
  const auto& hosts = config::hosts();
  return with_settings_meta(std::move(document), hosts.api_url, hosts.web_url);
}

}  // namespace app::interface_settings
