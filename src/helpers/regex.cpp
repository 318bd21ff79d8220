// Compiles one PCRE2 pattern in the constructor, JIT-compiling it as well, and keeps only the code
// pointer behind Impl so pcre2.h stays out of the header. replace_all and matches each create
// match data from that code and free it before returning, so no match state outlives a call. The
// code unit width must be defined before pcre2.h is included; 8 selects byte strings.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "helpers/regex.hpp"

#include <pcre2.h>

#include <cstdio>
#include <cstdlib>

namespace helpers {

struct Regex::Impl {
  pcre2_code* code = nullptr;
};

Regex::Regex(std::string_view pattern) : impl_(std::make_unique<Impl>()) {
  int error_code = 0;
  PCRE2_SIZE error_offset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                              PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error_code, &error_offset, nullptr);
  if (impl_->code == nullptr) {
    std::fprintf(stderr, "bad built-in pattern at %zu\n", static_cast<std::size_t>(error_offset));
    std::abort();
  }
  pcre2_jit_compile(impl_->code, PCRE2_JIT_COMPLETE);
}

Regex::~Regex() { pcre2_code_free(impl_->code); }

std::string Regex::replace_all(const std::string& subject, std::string_view replacement) const {
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
  std::string out;
  out.reserve(subject.size());
  PCRE2_SIZE start = 0;
  const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
  // Runs while start is at most size, so an empty match at the very end is still found; e.g. "x*"
  // over "ab" with replacement R gives "RaRbR".
  while (start <= subject.size()) {
    const int rc = pcre2_match(impl_->code, text, subject.size(), start, 0, match, nullptr);
    if (rc < 0) break;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match);
    out.append(subject, start, ov[0] - start);
    out.append(replacement);
    if (ov[1] == ov[0]) {
      // An empty match: copy one character forward so the scan advances.
      if (ov[1] >= subject.size()) {
        start = subject.size() + 1;
        break;
      }
      std::size_t next = ov[1] + 1;
      while (next < subject.size() && (static_cast<unsigned char>(subject[next]) & 0xC0) == 0x80) ++next;
      out.append(subject, ov[1], next - ov[1]);
      start = next;
    } else {
      start = ov[1];
    }
  }
  if (start < subject.size()) out.append(subject, start, std::string::npos);
  pcre2_match_data_free(match);
  return out;
}

bool Regex::matches(const std::string& subject) const {
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
  const int rc =
      pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, match, nullptr);
  pcre2_match_data_free(match);
  // Any negative code, whether no match or a matching error, reads as false.
  return rc >= 0;
}

}  // namespace helpers
