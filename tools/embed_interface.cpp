// Build-time generator: compresses every file of the interface's build
// output with brotli into a C++ source holding a constant table keyed by
// path, with the content-security hashes of the script files and of the
// inline scripts of each HTML document. Without a build output it embeds a
// placeholder entry document, so the back end builds on its own.
//
//   embed_interface <dist folder> <output .cpp>
#include <brotli/encode.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string path;
  std::string raw;
  std::string compressed;
  std::vector<std::string> inline_script_hashes;
};

const char* const placeholder_document =
    "<!doctype html>\n<html lang=\"fr\"><head><meta charset=\"UTF-8\"><title>Velkora Inkarn</title></head>"
    "<body><div id=\"root\">The interface was not built into this program.</div></body></html>\n";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string compress(const std::string& raw) {
  std::string out(BrotliEncoderMaxCompressedSize(raw.size()) + 16, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, raw.size(),
                             reinterpret_cast<const uint8_t*>(raw.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    std::fprintf(stderr, "embed_interface: brotli failed\n");
    std::exit(1);
  }
  out.resize(size);
  return out;
}

// "'sha256-<base64>'" of the text with its line endings made line feeds.
std::string csp_hash(std::string text) {
  std::string normalised;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      normalised += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      normalised += text[i];
    }
  }
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(normalised.data()), normalised.size(), digest);
  unsigned char encoded[64] = {};
  EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(encoded)) + "'";
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The texts of the <script> elements that carry no src attribute.
std::vector<std::string> inline_scripts(const std::string& html) {
  std::vector<std::string> scripts;
  const std::string folded = lower(html);
  std::size_t at = 0;
  while ((at = folded.find("<script", at)) != std::string::npos) {
    const std::size_t tag_end = folded.find('>', at);
    if (tag_end == std::string::npos) break;
    const std::size_t close = folded.find("</script", tag_end);
    if (close == std::string::npos) break;
    const std::string tag = folded.substr(at, tag_end - at);
    if (tag.find(" src=") == std::string::npos && close > tag_end + 1) {
      scripts.push_back(html.substr(tag_end + 1, close - tag_end - 1));
    }
    at = close;
  }
  return scripts;
}

std::string cpp_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void write_bytes(std::ostream& out, const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
    if (i % 32 == 31) out << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed_interface <dist folder> <output.cpp>\n");
    return 2;
  }
  const fs::path dist = argv[1];
  std::vector<Entry> entries;
  if (fs::is_regular_file(dist / "index.html")) {
    for (const auto& item : fs::recursive_directory_iterator(dist)) {
      if (!item.is_regular_file()) continue;
      Entry entry;
      entry.path = "/" + fs::relative(item.path(), dist).generic_string();
      entry.raw = read_file(item.path());
      entries.push_back(std::move(entry));
    }
  } else {
    entries.push_back({"/index.html", placeholder_document, {}, {}});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });

  std::vector<std::string> script_hashes;
  std::size_t raw_total = 0, compressed_total = 0;
  for (auto& entry : entries) {
    entry.compressed = compress(entry.raw);
    raw_total += entry.raw.size();
    compressed_total += entry.compressed.size();
    if (entry.path.ends_with(".js")) script_hashes.push_back(csp_hash(entry.raw));
    if (entry.path.ends_with(".html")) {
      for (const auto& script : inline_scripts(entry.raw)) entry.inline_script_hashes.push_back(csp_hash(script));
    }
  }

  std::ostringstream out;
  out << "// Generated by tools/embed_interface from the interface's build output. Do not edit.\n"
         "#include \"app/interface_table.hpp\"\n\nnamespace app::interface_table {\nnamespace {\n\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << "constexpr unsigned char file_" << i << "[] = {\n";
    write_bytes(out, entries[i].compressed);
    out << "0};\n";
  }
  out << "\nconstexpr std::string_view no_hashes[] = {\"\"};\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].inline_script_hashes.empty()) continue;
    out << "constexpr std::string_view inline_" << i << "[] = {";
    for (const auto& hash : entries[i].inline_script_hashes) out << cpp_string(hash) << ',';
    out << "};\n";
  }
  out << "\nconst EmbeddedFile table[] = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    out << "    {" << cpp_string(entry.path) << ", {reinterpret_cast<const char*>(file_" << i << "), "
        << entry.compressed.size() << "}, " << entry.raw.size() << ", ";
    if (entry.inline_script_hashes.empty()) {
      out << "{no_hashes, 0}";
    } else {
      out << "{inline_" << i << ", " << entry.inline_script_hashes.size() << "}";
    }
    out << "},\n";
  }
  out << "};\n\nconstexpr std::string_view hashes[] = {";
  for (const auto& hash : script_hashes) out << cpp_string(hash) << ',';
  if (script_hashes.empty()) out << "\"\"";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const EmbeddedFile> files() { return table; }\n"
         "std::span<const std::string_view> script_hashes() { return {hashes, "
      << script_hashes.size() << "}; }\n\n}  // namespace app::interface_table\n";

  // Only rewrite when the text changed, so an unchanged interface does not
  // recompile the table.
  const std::string text = out.str();
  if (!fs::exists(argv[2]) || read_file(argv[2]) != text) std::ofstream(argv[2], std::ios::binary) << text;

  std::printf("Embedded interface: %zu files, %zu bytes compressed, %zu bytes raw, %zu script hashes%s\n",
              entries.size(), compressed_total, raw_total, script_hashes.size(),
              fs::is_regular_file(dist / "index.html") ? "" : " (placeholder: ui/dist is missing)");
  return 0;
}
