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
  VELKORA_COLUMNS(GuideLineAIQuery, user_id, book_id, narrative_type, dialogue_type, verbe_tense, langue, global_resume,
                  atmosphere, themes, current_resume);
};

// One (book, last update) pair of the synchronisation summaries, of
// either guideline table.
struct SyncedGuideLine {
  std::string book_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_guide_line";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedGuideLine, book_id, last_update);
};

// The ten texts of a writing guideline, in their columns' order, for a
// row that holds them under their column names.
template <typename Row>
constexpr auto guide_line_text_columns() {
  return VELKORA_COLUMN_TUPLE(Row, tone, atmosphere, writing_style, themes, symbolism, motifs, narrative_voice, pacing,
                              intended_audience, key_messages);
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
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(T, user_id, book_id), guide_line_text_columns<T>(),
                          VELKORA_COLUMN_TUPLE(T, last_update));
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
  VELKORA_COLUMNS(BookAIGuideLineTable, user_id, book_id, global_resume, themes, verbe_tense, narrative_type, langue,
                  dialogue_type, tone, atmosphere, current_resume, last_update);
  static constexpr auto fields() { return columns(); }
};

// ---- command arguments ----

struct GetGuidelineData {
  std::string id;

  VELKORA_RECORD(GetGuidelineData, id);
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

  VELKORA_RECORD(UpdateGuidelineData, bookId, tone, atmosphere, writingStyle, themes, symbolism, motifs, narrativeVoice,
                 pacing, intendedAudience, keyMessages);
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

  VELKORA_RECORD(UpdateAIGuidelineData, bookId, narrativeType, dialogueType, plotSummary, toneAtmosphere, verbTense,
                 language, themes);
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

  VELKORA_RECORD(GuideLineProps, tone, atmosphere, writingStyle, themes, symbolism, motifs, narrativeVoice, pacing,
                 intendedAudience, keyMessages);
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

  VELKORA_RECORD(GuideLineAI, narrativeType, dialogueType, globalResume, atmosphere, verbeTense, langue, currentResume,
                 themes);
};

}  // namespace domains::guideline
