// The interface's files as both front doors serve them.
#pragma once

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

// The answer for a request path of the page: a file of the interface, or
// the entry document for any path that names none.
InterfaceResponse serve_interface_file(std::string_view path);

}  // namespace app
