/*
 * Reduces URLs to their scheme, host and port using libcurl's URL parser, and checks requests
 * against a set of allowed origins. origin_of does the parsing and rejects anything that is not an
 * absolute http or https URL. Scope parses its patterns once with the same function and admits a
 * URL only when its origin matches one of them exactly.
 */
#include "platform/url_scope.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform::url_scope {
namespace {

std::string lower(std::string text) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::optional<std::string> part(CURLU* handle, CURLUPart which, unsigned flags = 0) {
  char* value = nullptr;
  if (curl_url_get(handle, which, &value, flags) != CURLUE_OK) return std::nullopt;
  std::string text(value);
  // curl allocates the returned string, so it is copied and then released with curl_free.
  curl_free(value);
  return text;
}

}  // namespace

std::optional<Origin> origin_of(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle) return std::nullopt;
  // No guessing of a scheme: only absolute URLs are considered.
  if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto scheme = part(handle.get(), CURLUPART_SCHEME);
  auto host = part(handle.get(), CURLUPART_HOST);
  auto port = part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port || host->empty()) return std::nullopt;
  Origin origin{lower(*scheme), lower(*host), std::atoi(port->c_str())};
  if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
  return origin;
}

Scope::Scope(const std::vector<std::string>& patterns) {
  for (const auto& pattern : patterns) {
    if (auto origin = origin_of(pattern)) allowed_.push_back(std::move(*origin));
  }
}

bool Scope::admits(std::string_view url) const {
  const auto origin = origin_of(url);
  if (!origin) return false;
  return std::any_of(allowed_.begin(), allowed_.end(), [&](const Origin& allowed) {
    return allowed.scheme == origin->scheme && allowed.host == origin->host && allowed.port == origin->port;
  });
}

}  // namespace platform::url_scope
