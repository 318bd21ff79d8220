// The export commands through the command road: their refusals in the order
// the export meets them, the chapter list, and which chapters a selection
// writes (read back from the DOCX the command answers).
#include <gtest/gtest.h>

#include "domains/export/export_world.hpp"

namespace {

using nlohmann::json;
using test_support::docx_paragraphs;
using test_support::paragraph_document;
using Strings = std::vector<std::string>;

// Adds nothing to ExportWorld, whose SetUp is empty, so each test makes its own books, chapters
// and saved versions before calling the export commands.
class ExportCommands : public test_support::ExportWorld {};

TEST_F(ExportCommands, ArgumentRefusalsAreTheRecordReadersOwn) {
  // Every argument refusal is this fixed prefix followed by the record reader's own complaint, so
  // each case below holds only that tail.
  const std::string prefix = "invalid args `data` for command `export_book`: ";
  // The cases try both record forms: an object read by field names and an array read by position.
  // An export_book array needs three places and a selection array two. The last case is one past
  // the largest signed 64-bit value, 9223372036854775807, so it fails as an out-of-range value and
  // not as a wrong type.
  const std::pair<const char*, std::string> cases[] = {
      {R"({"data":{"format":"pdf"}})", "missing field `bookId`"},
      {R"({"data":{"bookId":"b"}})", "missing field `format`"},
      {R"({"data":["b","pdf"]})", "invalid length 2, expected struct ExportBookData with 3 elements"},
      {R"({"data":["b","pdf",null,1]})", "invalid length 4, expected fewer elements in array"},
      {R"({"data":{"bookId":1,"format":"pdf"}})", "invalid type: integer `1`, expected a string"},
      {R"({"data":{"bookId":"b","format":"pdf","selections":{}}})", "invalid type: map, expected a sequence"},
      {R"({"data":{"bookId":"b","format":"pdf","selections":[{"version":2}]}})", "missing field `chapterId`"},
      {R"({"data":{"bookId":"b","format":"pdf","selections":[["c"]]}})",
       "invalid length 1, expected struct ChapterSelectionParam with 2 elements"},
      {R"({"data":{"bookId":"b","format":"pdf","selections":[{"chapterId":"c","version":2.5}]}})",
       "invalid type: floating point `2.5`, expected i64"},
      {R"({"data":{"bookId":"b","format":"pdf","selections":[{"chapterId":"c","version":9223372036854775808}]}})",
       "invalid value: integer `9223372036854775808`, expected i64"},
  };
  for (const auto& [arguments, complaint] : cases) {
    // Streaming the arguments into the failure message names the case that broke.
    EXPECT_EQ(refused("export_book", arguments), prefix + complaint) << arguments;
  }
  // get_book_export_info takes a one-place record, so an empty array fails on its length before
  // any book is looked up.
  EXPECT_EQ(refused("get_book_export_info", R"({"data":[]})"),
            "invalid args `data` for command `get_book_export_info`: invalid length 0, expected struct ExportInfoData "
            "with 1 element");
}

TEST_F(ExportCommands, TheBookIsLookedForBeforeTheFormat) {
  const auto book = make_book("Livre");
  save(add_chapter_to(book, "Un", 1), 2, paragraph_document("texte"));
  // "PDF" is refused as a format in the lines below, yet here the answer is the missing book, so
  // the book lookup comes first.
  EXPECT_EQ(export_refusal({{"bookId", "nowhere"}, {"format", "PDF"}}), "Livre non trouvé.");
  // Format names must match exactly: "PDF" and "Docx" are refused, while "pdf" and "docx" export
  // elsewhere in this file.
  EXPECT_EQ(export_refusal({{"bookId", book}, {"format", "PDF"}}), "Format non supporté.");
  EXPECT_EQ(export_refusal({{"bookId", book}, {"format", "Docx"}}), "Format non supporté.");
  // use_english switches the language of the refusal texts for the rest of the test.
  use_english(true);
  EXPECT_EQ(export_refusal({{"bookId", book}, {"format", "odt"}}), "Unsupported format.");
  EXPECT_EQ(export_refusal({{"bookId", "nowhere"}, {"format", "pdf"}}), "Book not found.");
}

TEST_F(ExportCommands, RefusalsOfTheLoadedBook) {
  // A book with no chapters is refused by the export, but the chapter list answers an empty array
  // and not a refusal.
  const auto empty = make_book("Sans chapitres");
  EXPECT_EQ(export_refusal({{"bookId", empty}, {"format", "pdf"}}), "Aucun chapitre trouvé.");
  EXPECT_EQ(ok("get_book_export_info", json{{"data", {{"bookId", empty}}}}.dump()), json::array());

  // Another user's book is not found, whatever is selected.
  const auto book = make_book("Livre");
  const auto chapter = add_chapter_to(book, "Un", 1);
  save(chapter, 2, paragraph_document("texte"));
  sql("UPDATE velk_books SET author_id = 'someone-else' WHERE book_id = '" + book + "'");
  EXPECT_EQ(export_refusal({{"bookId", book},
                            {"format", "pdf"},
                            {"selections", json::array({{{"chapterId", chapter}, {"version", 2}}})}}),
            "Livre non trouvé.");
  sql("UPDATE velk_books SET author_id = 'user-1' WHERE book_id = '" + book + "'");

  // A selected version whose text is NULL fails the whole export; the
  // default export reads it as an empty chapter.
  sql("UPDATE book_chapter_content SET content = NULL WHERE chapter_id = '" + chapter + "'");
  EXPECT_EQ(export_refusal({{"bookId", book},
                            {"format", "docx"},
                            {"selections", json::array({{{"chapterId", chapter}, {"version", 2}}})}}),
            "Impossible de récupérer le contenu des chapitres sélectionnés.");
  // The default export reads the NULL text as an empty chapter and leaves it out, so only the book
  // title is written.
  EXPECT_EQ(docx_paragraphs(export_bytes({{"bookId", book}, {"format", "docx"}})), Strings{"Livre"});

  // With the user rows gone, the export stops at the account lookup even though the book row is
  // still there.
  sql("DELETE FROM velk_users");
  EXPECT_EQ(export_refusal({{"bookId", book}, {"format", "docx"}}), "Compte non trouvé.");

  lose_key();
  // Without the key the chapter list is refused; only that a refusal comes is checked, not its
  // wording.
  EXPECT_FALSE(refused("get_book_export_info", json{{"data", {{"bookId", book}}}}.dump()).empty());
}

TEST_F(ExportCommands, TheListOffersSavedChaptersWithTheirVersionsAscending) {
  const auto book = make_book("Livre");
  // The chapter with order -1 is the sheet. It is listed first because the list follows chapter
  // order.
  const auto sheet = add_chapter_to(book, "Livre", -1);
  const auto first = add_chapter_to(book, "Premier", 1);
  // A chapter with no saved version never appears in the list.
  add_chapter_to(book, "Jamais écrit", 2);
  // Versions are saved as 5 and then 2, yet the list reports them ascending, as [2,5].
  save(first, 5, paragraph_document("cinq"));
  save(first, 2, paragraph_document("deux"));
  save(sheet, 1, paragraph_document("fiche"));
  EXPECT_EQ(ok("get_book_export_info", json{{"data", {{"bookId", book}}}}.dump()),
            nlohmann::ordered_json::parse(
                R"([{"chapterId":")" + sheet + R"(","title":"Livre","chapterOrder":-1,"availableVersions":[1]},
                            {"chapterId":")" +
                first + R"(","title":"Premier","chapterOrder":1,"availableVersions":[2,5]}])"));
}

// What each export writes: the title part, then chapter titles and lines.
TEST_F(ExportCommands, SelectionsChooseTheSheetOrTheChapters) {
  const auto book = make_book("Livre", "Sous-titre", "Résumé");
  const auto sheet = add_chapter_to(book, "Fiche", -1);
  const auto one = add_chapter_to(book, "Un", 1);
  const auto two = add_chapter_to(book, "Deux", 2);
  const auto prompt_only = add_chapter_to(book, "Invite seule", 3);
  const auto blank = add_chapter_to(book, "Vide", 4);
  save(sheet, 2, paragraph_document("la fiche"));
  save(one, 3, paragraph_document("un trois"));
  save(one, 5, paragraph_document("un cinq"));
  save(two, 2, paragraph_document("deux deux"));
  save(prompt_only, 1, paragraph_document("une invite"));
  // A document holding one paragraph with no text: the default export treats it as empty and
  // leaves the chapter out.
  save(blank, 2, json::parse(R"({"type":"doc","content":[{"type":"paragraph"}]})"));

  const auto written = [&](const json& selections) {
    json data{{"bookId", book}, {"format", "docx"}};
    if (!selections.is_null()) data["selections"] = selections;
    return docx_paragraphs(export_bytes(data));
  };
  const auto pair = [](const std::string& chapter, int version) {
    return json{{"chapterId", chapter}, {"version", version}};
  };
  // Every export starts with the title, subtitle and summary as three paragraphs.
  const Strings title_part{"Livre", "Sous-titre", "Résumé"};
  const auto with_title = [&](Strings rest) {
    Strings all = title_part;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };

  // Default: the newest version above the prompt of every numbered chapter;
  // the prompt-only and the empty chapter are left out, so is the sheet.
  const Strings by_default = with_title({"Un", "un cinq", "Deux", "deux deux"});
  EXPECT_EQ(written(nullptr), by_default);
  EXPECT_EQ(written(json::array()), by_default);
  // Once a numbered chapter is selected with the sheet, the sheet is not written; only "Deux"
  // comes out.
  EXPECT_EQ(written(json::array({pair(sheet, 2), pair(two, 2)})), with_title({"Deux", "deux deux"}));
  // Selected alone, the sheet is written under its own title "Fiche".
  EXPECT_EQ(written(json::array({pair(sheet, 2)})), with_title({"Fiche", "la fiche"}));
  // Chapter order, not the selection's; two versions of one chapter both.
  EXPECT_EQ(written(json::array({pair(two, 2), pair(one, 5), pair(one, 3), pair(one, 3)})),
            with_title({"Un", "un trois", "Un", "un cinq", "Deux", "deux deux"}));
  EXPECT_EQ(written(json::array({pair(prompt_only, 1)})), with_title({"Invite seule", "une invite"}));
  // Pairs that name nothing stored give the title part alone.
  EXPECT_EQ(written(json::array({pair(two, 4), pair("elsewhere", 2)})), title_part);
}

TEST_F(ExportCommands, ThePdfAnswerIsItsBytesAsNumbers) {
  const auto book = make_book("Livre");
  save(add_chapter_to(book, "Un", 1), 2, paragraph_document("texte"));
  // The reply value is a JSON array with one number per byte of the document.
  auto reply = call("export_book", json{{"data", {{"bookId", book}, {"format", "pdf"}}}}.dump());
  ASSERT_TRUE(reply.resolved);
  // The first 16 characters of the dump cover the opening bracket and the first five byte values
  // with their commas.
  EXPECT_EQ(reply.value.dump().substr(0, 16), "[37,80,68,70,45,");
}

}  // namespace
