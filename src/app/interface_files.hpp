// The interface's files as both front doors serve them: from the table
// carried in the executable, never from disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct InterfaceResponse {
  int status = 200;
  std::string mime_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

namespace interface_files {

// The decompressed bytes of the entry with that path ("/" put in front when
// missing), or nothing; an entry that does not decompress counts as missing.
std::optional<std::string> get(std::string_view path);

// The request path as the table knows it: one trailing "/" removed,
// percent-decoded (invalid UTF-8 becomes U+FFFD), the leading "/" dropped,
// "index.html" for the root.
std::string table_key(std::string_view request_path);

// The Content-Security-Policy header text for an HTML document of the
// table: the configured policy with the script hashes and the document's
// own hashes added to script-src.
std::string content_security_policy(std::string_view document_path);

}  // namespace interface_files

// The answer for a request path of the page: a file of the interface, or
// the entry document for any path that names none.
InterfaceResponse serve_interface_file(std::string_view path);

}  // namespace app
