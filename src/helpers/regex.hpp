// A compiled PCRE2 pattern with a replace-all. Used instead of std::regex on
// user text: linear, no recursion on the stack.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace helpers {

class Regex {
 public:
  // Compiles in UTF mode with Unicode properties (so \s is Unicode white
  // space). The pattern is the program's own; a bad one aborts at start.
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Every non-overlapping match, left to right, replaced by `replacement`
  // taken literally.
  std::string replace_all(const std::string& subject, std::string_view replacement) const;

  bool matches(const std::string& subject) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace helpers
