// A signed-in user with a book made through the command road, chapters and
// saved versions, and the export commands' answers turned back into files.
#pragma once

#include <zip.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/chapter_world.hpp"

namespace test_support {

class ExportWorld : public ChapterWorld {
 protected:
  void SetUp() override {}

  std::string make_book(const std::string& title, const std::string& subtitle = "", const std::string& summary = "") {
    return ok("create_book",
              nlohmann::json{{"data", {{"title", title}, {"subTitle", subtitle}, {"summary", summary}}}}.dump())
        .get<std::string>();
  }

  std::string add_chapter_to(const std::string& book_id, const std::string& title, std::int64_t order) {
    return add_chapter(title, order, book_id);
  }

  // The answer of export_book as bytes; a rejection fails the test.
  std::string export_bytes(const nlohmann::json& data) {
    auto reply = call("export_book", nlohmann::json{{"data", data}}.dump());
    EXPECT_TRUE(reply.resolved) << reply.value.dump();
    std::string bytes;
    if (!reply.resolved) return bytes;
    bytes.reserve(reply.value.size());
    for (const auto& number : reply.value) bytes.push_back(static_cast<char>(number.get<int>()));
    return bytes;
  }

  std::string export_refusal(const nlohmann::json& data) {
    return refused("export_book", nlohmann::json{{"data", data}}.dump());
  }
};

// One entry of a ZIP archive held in memory; empty when it is missing.
inline std::string zip_entry(const std::string& archive, const std::string& name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* zip = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  zip_error_fini(&error);
  std::string content;
  if (zip == nullptr) {
    if (source != nullptr) zip_source_free(source);
    return content;
  }
  if (zip_file_t* file = zip_fopen(zip, name.c_str(), 0); file != nullptr) {
    char buffer[65536];
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;)
      content.append(buffer, static_cast<std::size_t>(n));
    zip_fclose(file);
  }
  zip_discard(zip);
  return content;
}

// The texts of the DOCX's paragraphs, in order (one run each).
inline std::vector<std::string> docx_paragraphs(const std::string& docx) {
  const std::string xml = zip_entry(docx, "word/document.xml");
  std::vector<std::string> texts;
  const std::string open = "<w:t xml:space=\"preserve\">";
  for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
    at += open.size();
    texts.push_back(xml.substr(at, xml.find("</w:t>", at) - at));
  }
  return texts;
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test_support
