#include "app/interface_files.hpp"

namespace app {

InterfaceResponse serve_interface_file(std::string_view) {
  InterfaceResponse response;
  response.mime_type = "text/html; charset=utf-8";
  response.body =
      "<!doctype html><html><head><meta charset=\"utf-8\"><title>Velkora Inkarn</title></head>"
      "<body><p>The interface is not built into this program yet.</p></body></html>";
  return response;
}

}  // namespace app
