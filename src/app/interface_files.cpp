/*
 * Serves the interface's files from a table of embedded, Brotli-compressed files. A request path
 * is percent-decoded, made valid UTF-8 and stripped of its outer slashes to form a key.
 * serve_interface_file then tries the key, key.html, key/index.html and index.html, and answers
 * with the first that is found and decompresses. index.html also gets the settings meta added.
 * Every HTML answer carries a Content-Security-Policy whose script-src lists 'self', the table's
 * script hashes and the document's own hashes.
 */
#include "app/interface_files.hpp"

#include <brotli/decode.h>

#include <algorithm>

#include "app/app_config.hpp"
#include "app/interface_settings.hpp"
#include "app/interface_table.hpp"

namespace app {
namespace {

// A linear scan with exact comparison; table paths begin with '/'.
const interface_table::EmbeddedFile* find_entry(std::string_view path) {
  for (const auto& entry : interface_table::files()) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

std::optional<std::string> decompress(const interface_table::EmbeddedFile& entry) {
  // The buffer is sized to the recorded raw size. The decoder writes at most that many bytes and
  // sets size to the count it wrote.
  std::string out(entry.raw_size, '\0');
  std::size_t size = out.size();
  const auto status = BrotliDecoderDecompress(entry.compressed.size(),
                                              reinterpret_cast<const uint8_t*>(entry.compressed.data()), &size,
                                              reinterpret_cast<uint8_t*>(out.data()));
  // An output that fails or comes out shorter than recorded gives nothing, so get treats the file
  // as absent and the caller moves on to the next candidate.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || size != entry.raw_size) return std::nullopt;
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For example, "a%2Fb" becomes "a/b", while "%zz" and a trailing "%4" are copied as they
    // stand. A decoded "%2F" adds a slash to the key.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Replaces every ill-formed UTF-8 sequence with U+FFFD.
std::string valid_utf8(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte sets the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4. A continuation byte or anything from 0xF8 up gives 0, which is invalid.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // C0 and C1 can only start overlong forms, and leads above F4 would go past U+10FFFF.
    bool ok = length > 0 && i + length <= text.size() && !(lead == 0xC0 || lead == 0xC1 || lead > 0xF4);
    for (std::size_t k = 1; ok && k < length; ++k) ok = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    if (ok && length == 3) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // E0 followed by a byte below A0 is overlong; ED followed by A0 or more encodes a UTF-16
      // surrogate.
      ok = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
    }
    if (ok && length == 4) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // F0 followed by a byte below 90 is overlong; F4 followed by 90 or more is past U+10FFFF.
      ok = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
    }
    if (ok) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Only the bad byte is skipped, so "\xC3(" becomes U+FFFD followed by "(", and each stray
      // continuation byte gets its own replacement.
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::string mime_type_of(std::string_view path) {
  const auto dot = path.rfind('.');
  // The text after the last dot, so "app.min.js" gives "js". With no dot the extension is empty
  // and the fallback type applies.
  const std::string_view extension = dot == std::string_view::npos ? "" : path.substr(dot + 1);
  struct Kind {
    std::string_view extension, mime;
  };
  static constexpr Kind kinds[] = {
      {"html", "text/html"},  {"js", "text/javascript"},         {"mjs", "text/javascript"},
      {"css", "text/css"},    {"png", "image/png"},              {"ico", "image/vnd.microsoft.icon"},
      {"svg", "image/svg+xml"}, {"jpg", "image/jpeg"},           {"jpeg", "image/jpeg"},
      {"webp", "image/webp"}, {"ttf", "application/font-sfnt"},  {"woff", "font/woff"},
      {"woff2", "font/woff2"}, {"json", "application/json"},     {"txt", "text/plain"},
      {"map", "application/json"},
  };
  for (const auto& kind : kinds) {
    // Comparison is case-sensitive, so "LOGO.PNG" is served as application/octet-stream.
    if (kind.extension == extension) return std::string(kind.mime);
  }
  return "application/octet-stream";
}

}  // namespace

namespace interface_files {

std::optional<std::string> get(std::string_view path) {
  // Accepts keys with or without the leading slash the table uses.
  const std::string key = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
  const auto* entry = find_entry(key);
  if (entry == nullptr) return std::nullopt;
  return decompress(*entry);
}

std::string table_key(std::string_view request_path) {
  // Only one trailing slash goes: "/" becomes "" and then "index.html", and "/docs/" becomes
  // "docs".
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  std::string path = valid_utf8(percent_decode(request_path));
  if (path.empty()) return "index.html";
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

std::string content_security_policy(std::string_view document_path) {
  // A local copy of the configured directives; changes here stay in this header.
  auto directives = config::content_security_policy();
  for (auto& [name, sources] : directives) {
    if (name != "script-src") continue;
    // 'self' goes first in script-src when the configuration lacks it.
    if (std::find(sources.begin(), sources.end(), "'self'") == sources.end()) sources.insert(sources.begin(), "'self'");
    for (const auto hash : interface_table::script_hashes()) sources.emplace_back(hash);
    // document_path must carry the leading slash to match a table key.
    if (const auto* entry = find_entry(document_path)) {
      for (const auto hash : entry->document_hashes) sources.emplace_back(hash);
    }
  }
  std::string header;
  // Directives are joined by "; " and sources by spaces. For example, default-src ['self'] and a
  // script-src with no hashes give "default-src 'self'; script-src 'self'".
  for (const auto& [name, sources] : directives) {
    if (!header.empty()) header += "; ";
    header += name;
    for (const auto& source : sources) header += " " + source;
  }
  return header;
}

}  // namespace interface_files

InterfaceResponse serve_interface_file(std::string_view request_path) {
  const std::string key = interface_files::table_key(request_path);
  // "/about" becomes key "about" and tries "about", "about.html", "about/index.html", then
  // "index.html". Any path not in the table is therefore answered with index.html when that file
  // exists.
  const std::string candidates[] = {key, key + ".html", key + "/index.html", "index.html"};
  for (const auto& candidate : candidates) {
    auto body = interface_files::get(candidate);
    if (!body) continue;
    InterfaceResponse response;
    response.mime_type = mime_type_of(candidate);
    // The settings meta goes only into index.html, including when it is served as the fallback.
    response.body = candidate == "index.html" ? interface_settings::with_settings_meta(std::move(*body)) : std::move(*body);
    if (candidate.ends_with(".html")) {
      // The policy is only added for .html candidates; the "/" makes the path match the table's
      // keys for the document hashes.
      response.headers.emplace_back("Content-Security-Policy", interface_files::content_security_policy("/" + candidate));
    }
    return response;
  }
  // Reached only when index.html itself is absent or fails to decompress.
  return {500, "text/plain", "asset not found: " + key, {}};
}

}  // namespace app
