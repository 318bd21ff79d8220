// The synchronisation summaries: every book and series of the user with each
// record that belongs to it, nested parent over child, by id and last-update
// time, with the plain display names. The interface compares them, record by
// record, with the server's summaries of the same shape. Written only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "helpers/json_record.hpp"

namespace domains::sync_summary {

using helpers::json_record::field;

// A record known by id and time only.
template <const std::string_view& Name>
struct Stamp {
  std::string id;
  // Zero when the source gives no time.
  std::int64_t lastUpdate = 0;

  // Name is a reference to a string_view with static storage, which is why every name is an inline
  // constexpr variable below. Each distinct name also makes a distinct type even where the members
  // match, for example SyncedNote and SyncedNoteTag.
  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(Stamp, id, lastUpdate);
};

// A record with its plain display name ("" when it does not decrypt).
template <const std::string_view& Name>
struct Named {
  std::string id;
  std::string name;
  std::int64_t lastUpdate = 0;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(Named, id, name, lastUpdate);
};

// A named record over one list of children.
template <const std::string_view& Name, const std::string_view& ChildKey, typename Child>
struct NamedParent {
  std::string id;
  std::string name;
  std::int64_t lastUpdate = 0;
  std::vector<Child> children;

  static constexpr std::string_view record_name = Name;
  // Written out instead of through VELKORA_FIELDS because the child list's key comes from
  // ChildKey. For example, SyncedLocationFull writes its children under "elements", and each of
  // those SyncedLocationElement writes its own under "subElements".
  static constexpr auto fields() {
    return std::tuple{field("id", &NamedParent::id), field("name", &NamedParent::name),
                      field("lastUpdate", &NamedParent::lastUpdate), field(ChildKey, &NamedParent::children)};
  }
};

namespace names {
// These strings are the written record names, so renaming one changes what the summaries carry.
inline constexpr std::string_view chapter_content = "SyncedChapterContent";
inline constexpr std::string_view chapter_info = "SyncedChapterInfo";
inline constexpr std::string_view act_summary = "SyncedActSummary";
inline constexpr std::string_view note = "SyncedNote";
inline constexpr std::string_view note_tag = "SyncedNoteTag";
inline constexpr std::string_view character_attribute = "SyncedCharacterAttribute";
inline constexpr std::string_view world_element = "SyncedWorldElement";
inline constexpr std::string_view location_sub_element = "SyncedLocationSubElement";
inline constexpr std::string_view incident = "SyncedIncident";
inline constexpr std::string_view plot_point = "SyncedPlotPoint";
inline constexpr std::string_view issue = "SyncedIssue";
inline constexpr std::string_view spell = "SyncedSpell";
inline constexpr std::string_view spell_tag = "SyncedSpellTag";
// The three book parents end in Full, while their series counterparts do not.
inline constexpr std::string_view character = "SyncedCharacterFull";
inline constexpr std::string_view world = "SyncedWorldFull";
inline constexpr std::string_view location = "SyncedLocationFull";
inline constexpr std::string_view location_element = "SyncedLocationElement";
inline constexpr std::string_view series_character_attribute = "SyncedSeriesCharacterAttribute";
inline constexpr std::string_view series_world_element = "SyncedSeriesWorldElement";
inline constexpr std::string_view series_location_sub_element = "SyncedSeriesLocationSubElement";
inline constexpr std::string_view series_spell = "SyncedSeriesSpell";
inline constexpr std::string_view series_spell_tag = "SyncedSeriesSpellTag";
inline constexpr std::string_view series_character = "SyncedSeriesCharacter";
inline constexpr std::string_view series_world = "SyncedSeriesWorld";
inline constexpr std::string_view series_location = "SyncedSeriesLocation";
inline constexpr std::string_view series_location_element = "SyncedSeriesLocationElement";
// Keys of child lists, not record names; "elements" is shared by worlds and locations.
inline constexpr std::string_view attributes = "attributes";
inline constexpr std::string_view elements = "elements";
inline constexpr std::string_view sub_elements = "subElements";
}  // namespace names

using SyncedChapterContent = Stamp<names::chapter_content>;
using SyncedChapterInfo = Stamp<names::chapter_info>;
using SyncedActSummary = Stamp<names::act_summary>;
using SyncedNote = Stamp<names::note>;
using SyncedNoteTag = Stamp<names::note_tag>;

using SyncedCharacterAttribute = Named<names::character_attribute>;
using SyncedWorldElement = Named<names::world_element>;
using SyncedLocationSubElement = Named<names::location_sub_element>;
using SyncedIncident = Named<names::incident>;
using SyncedPlotPoint = Named<names::plot_point>;
using SyncedIssue = Named<names::issue>;
using SyncedSpell = Named<names::spell>;
using SyncedSpellTag = Named<names::spell_tag>;
using SyncedSeriesCharacterAttribute = Named<names::series_character_attribute>;
using SyncedSeriesWorldElement = Named<names::series_world_element>;
using SyncedSeriesLocationSubElement = Named<names::series_location_sub_element>;
using SyncedSeriesSpell = Named<names::series_spell>;
using SyncedSeriesSpellTag = Named<names::series_spell_tag>;

using SyncedCharacterFull = NamedParent<names::character, names::attributes, SyncedCharacterAttribute>;
using SyncedWorldFull = NamedParent<names::world, names::elements, SyncedWorldElement>;
using SyncedLocationElement = NamedParent<names::location_element, names::sub_elements, SyncedLocationSubElement>;
using SyncedLocationFull = NamedParent<names::location, names::elements, SyncedLocationElement>;
using SyncedSeriesCharacter =
    NamedParent<names::series_character, names::attributes, SyncedSeriesCharacterAttribute>;
using SyncedSeriesWorld = NamedParent<names::series_world, names::elements, SyncedSeriesWorldElement>;
using SyncedSeriesLocationElement =
    NamedParent<names::series_location_element, names::sub_elements, SyncedSeriesLocationSubElement>;
using SyncedSeriesLocation = NamedParent<names::series_location, names::elements, SyncedSeriesLocationElement>;

// No record_name member: unlike the templates, this record is declared through VELKORA_RECORD.
struct SyncedChapterFull {
  std::string id;
  std::string name;
  std::int64_t lastUpdate = 0;
  std::vector<SyncedChapterContent> contents;  // every version of the text
  std::optional<SyncedChapterInfo> info;       // the first info row read

  VELKORA_RECORD(SyncedChapterFull, id, name, lastUpdate, contents, info);
};

// The stamp of a guideline row (both guidelines have this shape).
template <const std::string_view& Name>
struct GuideLineStamp {
  // A guideline is summarised by its time alone; the two guidelines differ only in Name.
  std::int64_t lastUpdate = 0;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(GuideLineStamp, lastUpdate);
};
namespace names {
inline constexpr std::string_view guide_line = "SyncedGuideLine";
inline constexpr std::string_view ai_guide_line = "SyncedAIGuideLine";
}  // namespace names
using SyncedGuideLine = GuideLineStamp<names::guide_line>;
using SyncedAIGuideLine = GuideLineStamp<names::ai_guide_line>;

// A switch is on exactly when its stored number is 1.
struct SyncedBookTools {
  // A switch is written as a boolean even though it is stored as a number.
  std::int64_t lastUpdate = 0;
  bool charactersEnabled = false;
  bool worldsEnabled = false;
  bool locationsEnabled = false;
  bool spellsEnabled = false;
  bool notesEnabled = false;

  VELKORA_RECORD(SyncedBookTools, lastUpdate, charactersEnabled, worldsEnabled, locationsEnabled, spellsEnabled,
                 notesEnabled);
};

// Nesting runs chapter → contents and info, character → attributes, location → elements →
// sub-elements, and world → elements; the other lists are flat. The three optional members let a
// book carry no guideline, AI guideline or switches.
struct SyncedBookFull {
  std::string id;
  std::string title;
  std::optional<std::string> subTitle;  // null when none, empty or not decrypting
  std::int64_t lastUpdate = 0;
  std::vector<SyncedChapterFull> chapters;
  std::vector<SyncedCharacterFull> characters;
  std::vector<SyncedLocationFull> locations;
  std::vector<SyncedWorldFull> worlds;
  std::vector<SyncedIncident> incidents;
  std::vector<SyncedPlotPoint> plotPoints;
  std::vector<SyncedIssue> issues;
  std::vector<SyncedActSummary> actSummaries;
  std::optional<SyncedGuideLine> guideLine;
  std::optional<SyncedAIGuideLine> aiGuideLine;
  std::optional<SyncedBookTools> bookTools;
  std::vector<SyncedSpell> spells;
  std::vector<SyncedSpellTag> spellTags;
  std::vector<SyncedNote> notes;
  std::vector<SyncedNoteTag> noteTags;

  VELKORA_RECORD(SyncedBookFull, id, title, subTitle, lastUpdate, chapters, characters, locations, worlds, incidents,
                 plotPoints, issues, actSummaries, guideLine, aiGuideLine, bookTools, spells, spellTags, notes,
                 noteTags);
};

// A book of the series, known by its id within the series.
struct SyncedSeriesBook {
  std::string bookId;
  // The book's position within the series.
  std::int64_t order = 0;
  std::int64_t lastUpdate = 0;

  VELKORA_RECORD(SyncedSeriesBook, bookId, order, lastUpdate);
};

// Has no chapters, incidents, plot points, issues or act summaries. Notes and note tags reuse the
// book's SyncedNote and SyncedNoteTag, so they carry the same record names as a book's.
struct SyncedSeries {
  std::string id;
  std::string name;
  std::optional<std::string> description;  // null when none, empty or not decrypting
  std::int64_t lastUpdate = 0;
  std::vector<SyncedSeriesBook> books;
  std::vector<SyncedSeriesCharacter> characters;
  std::vector<SyncedSeriesWorld> worlds;
  std::vector<SyncedSeriesLocation> locations;
  std::vector<SyncedSeriesSpell> spells;
  std::vector<SyncedSeriesSpellTag> spellTags;
  std::vector<SyncedNote> notes;
  std::vector<SyncedNoteTag> noteTags;

  VELKORA_RECORD(SyncedSeries, id, name, description, lastUpdate, books, characters, worlds, locations, spells,
                 spellTags, notes, noteTags);
};

}  // namespace domains::sync_summary
