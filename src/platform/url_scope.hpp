// Which URLs a request of the page may reach: a list of origins (scheme,
// host, port), each admitting every path, query and fragment of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::url_scope {

struct Origin {
  std::string scheme;  // lower case
  std::string host;    // lower case
  int port = 0;        // the scheme's default port when none is written
};

// The origin of an absolute http(s) URL, or nothing when it is not one.
std::optional<Origin> origin_of(std::string_view url);

class Scope {
 public:
  Scope() = default;
  // Each pattern is an origin such as "https://api.example.test" or
  // "http://localhost:3001"; a pattern that does not parse admits nothing.
  explicit Scope(const std::vector<std::string>& patterns);

  bool admits(std::string_view url) const;

 private:
  std::vector<Origin> allowed_;
};

}  // namespace platform::url_scope
