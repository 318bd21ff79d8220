// The records of a book's writing guideline and AI guideline: the stored
// rows, their exchange forms, the command arguments and the answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"
#include "helpers/json_record.hpp"

namespace domains::guideline {

using db::column;
using helpers::json_record::field;

// ---- store rows ----

// An AI guideline row as its reader sees it, and what a write of it sets;
// texts as stored. A write sets neither tone nor current_resume, which the
// row's first insert copies from atmosphere and global_resume.
struct GuideLineAIQuery {
  std::string user_id;
  std::string book_id;
  std::optional<std::int64_t> narrative_type;
  std::optional<std::int64_t> dialogue_type;
  std::optional<std::int64_t> verbe_tense;
  std::optional<std::int64_t> langue;
  std::optional<std::string> global_resume;
  std::optional<std::string> atmosphere;
  std::optional<std::string> themes;
  std::optional<std::string> current_resume;

  static constexpr std::string_view stored_in = "book_ai_guide_line";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("user_id", &GuideLineAIQuery::user_id),
                      column("book_id", &GuideLineAIQuery::book_id),
                      column("narrative_type", &GuideLineAIQuery::narrative_type),
                      column("dialogue_type", &GuideLineAIQuery::dialogue_type),
                      column("verbe_tense", &GuideLineAIQuery::verbe_tense),
                      column("langue", &GuideLineAIQuery::langue),
                      column("global_resume", &GuideLineAIQuery::global_resume),
                      column("atmosphere", &GuideLineAIQuery::atmosphere),
                      column("themes", &GuideLineAIQuery::themes),
                      column("current_resume", &GuideLineAIQuery::current_resume)};
  }
};

// One (book, last update) pair of the synchronisation summaries, of
// either guideline table.
struct SyncedGuideLine {
  std::string book_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_guide_line";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("book_id", &SyncedGuideLine::book_id), column("last_update", &SyncedGuideLine::last_update)};
  }
};

// The ten texts of a writing guideline, in their columns' order, for a
// row that holds them under their column names.
template <typename Row>
constexpr auto guide_line_text_columns() {
  return std::tuple{column("tone", &Row::tone),
                    column("atmosphere", &Row::atmosphere),
                    column("writing_style", &Row::writing_style),
                    column("themes", &Row::themes),
                    column("symbolism", &Row::symbolism),
                    column("motifs", &Row::motifs),
                    column("narrative_voice", &Row::narrative_voice),
                    column("pacing", &Row::pacing),
                    column("intended_audience", &Row::intended_audience),
                    column("key_messages", &Row::key_messages)};
}

// A whole book_guide_line row, as book exchange and synchronisation carry it.
struct BookGuideLineTable {
  std::string user_id;
  std::string book_id;
  std::optional<std::string> tone;
  std::optional<std::string> atmosphere;
  std::optional<std::string> writing_style;
  std::optional<std::string> themes;
  std::optional<std::string> symbolism;
  std::optional<std::string> motifs;
  std::optional<std::string> narrative_voice;
  std::optional<std::string> pacing;
  std::optional<std::string> intended_audience;
  std::optional<std::string> key_messages;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookGuideLineTable";
  static constexpr std::string_view stored_in = "book_guide_line";
  static constexpr auto columns() {
    using T = BookGuideLineTable;
    return std::tuple_cat(std::tuple{column("user_id", &T::user_id), column("book_id", &T::book_id)},
                          guide_line_text_columns<T>(), std::tuple{column("last_update", &T::last_update)});
  }
  static constexpr auto fields() { return columns(); }
};

// The ten texts of a writing guideline as the guideline screen reads and
// writes them, as stored (encrypted, empty or NULL); the row's ids and
// time are left as they are.
struct GuideLineQuery : BookGuideLineTable {
  static constexpr bool partial = true;
  static constexpr auto columns() { return guide_line_text_columns<GuideLineQuery>(); }
};

// A whole book_ai_guide_line row, as book exchange and synchronisation carry it.
struct BookAIGuideLineTable {
  std::string user_id;
  std::string book_id;
  std::optional<std::string> global_resume;
  std::optional<std::string> themes;
  std::optional<std::int64_t> verbe_tense;
  std::optional<std::int64_t> narrative_type;
  std::optional<std::int64_t> langue;
  std::optional<std::int64_t> dialogue_type;
  std::optional<std::string> tone;
  std::optional<std::string> atmosphere;
  std::optional<std::string> current_resume;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookAIGuideLineTable";
  static constexpr std::string_view stored_in = "book_ai_guide_line";
  static constexpr auto columns() {
    return std::tuple{column("user_id", &BookAIGuideLineTable::user_id),
                      column("book_id", &BookAIGuideLineTable::book_id),
                      column("global_resume", &BookAIGuideLineTable::global_resume),
                      column("themes", &BookAIGuideLineTable::themes),
                      column("verbe_tense", &BookAIGuideLineTable::verbe_tense),
                      column("narrative_type", &BookAIGuideLineTable::narrative_type),
                      column("langue", &BookAIGuideLineTable::langue),
                      column("dialogue_type", &BookAIGuideLineTable::dialogue_type),
                      column("tone", &BookAIGuideLineTable::tone),
                      column("atmosphere", &BookAIGuideLineTable::atmosphere),
                      column("current_resume", &BookAIGuideLineTable::current_resume),
                      column("last_update", &BookAIGuideLineTable::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

// ---- command arguments ----

struct GetGuidelineData {
  std::string id;

  static constexpr std::string_view record_name = "GetGuidelineData";
  static constexpr auto fields() { return std::tuple{field("id", &GetGuidelineData::id)}; }
};

// A missing key and a null both mean "not given".
struct UpdateGuidelineData {
  std::string bookId;
  std::optional<std::string> tone;
  std::optional<std::string> atmosphere;
  std::optional<std::string> writingStyle;
  std::optional<std::string> themes;
  std::optional<std::string> symbolism;
  std::optional<std::string> motifs;
  std::optional<std::string> narrativeVoice;
  std::optional<std::string> pacing;
  std::optional<std::string> intendedAudience;
  std::optional<std::string> keyMessages;

  static constexpr std::string_view record_name = "UpdateGuidelineData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &UpdateGuidelineData::bookId),
                      field("tone", &UpdateGuidelineData::tone),
                      field("atmosphere", &UpdateGuidelineData::atmosphere),
                      field("writingStyle", &UpdateGuidelineData::writingStyle),
                      field("themes", &UpdateGuidelineData::themes),
                      field("symbolism", &UpdateGuidelineData::symbolism),
                      field("motifs", &UpdateGuidelineData::motifs),
                      field("narrativeVoice", &UpdateGuidelineData::narrativeVoice),
                      field("pacing", &UpdateGuidelineData::pacing),
                      field("intendedAudience", &UpdateGuidelineData::intendedAudience),
                      field("keyMessages", &UpdateGuidelineData::keyMessages)};
  }
};

struct UpdateAIGuidelineData {
  std::string bookId;
  std::int64_t narrativeType = 0;
  std::int64_t dialogueType = 0;
  std::string plotSummary;
  std::string toneAtmosphere;
  std::int64_t verbTense = 0;
  std::int64_t language = 0;
  std::string themes;

  static constexpr std::string_view record_name = "UpdateAIGuidelineData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &UpdateAIGuidelineData::bookId),
                      field("narrativeType", &UpdateAIGuidelineData::narrativeType),
                      field("dialogueType", &UpdateAIGuidelineData::dialogueType),
                      field("plotSummary", &UpdateAIGuidelineData::plotSummary),
                      field("toneAtmosphere", &UpdateAIGuidelineData::toneAtmosphere),
                      field("verbTense", &UpdateAIGuidelineData::verbTense),
                      field("language", &UpdateAIGuidelineData::language),
                      field("themes", &UpdateAIGuidelineData::themes)};
  }
};

// ---- answers (texts decrypted) ----

struct GuideLineProps {
  std::string tone;
  std::string atmosphere;
  std::string writingStyle;
  std::string themes;
  std::string symbolism;
  std::string motifs;
  std::string narrativeVoice;
  std::string pacing;
  std::string intendedAudience;
  std::string keyMessages;

  static constexpr std::string_view record_name = "GuideLineProps";
  static constexpr auto fields() {
    return std::tuple{field("tone", &GuideLineProps::tone),
                      field("atmosphere", &GuideLineProps::atmosphere),
                      field("writingStyle", &GuideLineProps::writingStyle),
                      field("themes", &GuideLineProps::themes),
                      field("symbolism", &GuideLineProps::symbolism),
                      field("motifs", &GuideLineProps::motifs),
                      field("narrativeVoice", &GuideLineProps::narrativeVoice),
                      field("pacing", &GuideLineProps::pacing),
                      field("intendedAudience", &GuideLineProps::intendedAudience),
                      field("keyMessages", &GuideLineProps::keyMessages)};
  }
};

// The default (no row) is four zeros and four empty texts.
struct GuideLineAI {
  std::optional<std::int64_t> narrativeType = 0;
  std::optional<std::int64_t> dialogueType = 0;
  std::string globalResume;
  std::string atmosphere;
  std::optional<std::int64_t> verbeTense = 0;
  std::optional<std::int64_t> langue = 0;
  std::string currentResume;
  std::string themes;

  static constexpr std::string_view record_name = "GuideLineAI";
  static constexpr auto fields() {
    return std::tuple{field("narrativeType", &GuideLineAI::narrativeType),
                      field("dialogueType", &GuideLineAI::dialogueType),
                      field("globalResume", &GuideLineAI::globalResume),
                      field("atmosphere", &GuideLineAI::atmosphere),
                      field("verbeTense", &GuideLineAI::verbeTense),
                      field("langue", &GuideLineAI::langue),
                      field("currentResume", &GuideLineAI::currentResume),
                      field("themes", &GuideLineAI::themes)};
  }
};

}  // namespace domains::guideline
