/*
 * Builds the synchronisation summaries of a user's books and series: for each record its id,
 * decrypted name and last-update stamp, nested under its parent. Each call first gets the user's
 * key, then reads every list through SummaryReads, which stops at the first failed read.
 * RowsByParent groups each list by its parent column, and a loop over the books or series attaches
 * children with one look-up per parent, decrypting names through SummaryNames. The groups point
 * into the read vectors, so those vectors must stay alive and unchanged until the loop ends. Only
 * a book's tool switches are queried inside the loop, once per book.
 */
#include "domains/sync_summary/service.hpp"

#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/statements.hpp"
#include "domains/act/repo.hpp"
#include "domains/book/repo.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/chapter_content/repo.hpp"
#include "domains/character/repo.hpp"
#include "domains/guideline/repo.hpp"
#include "domains/incident/repo.hpp"
#include "domains/issue/repo.hpp"
#include "domains/location/repo.hpp"
#include "domains/note/repo.hpp"
#include "domains/note_tag/repo.hpp"
#include "domains/plotpoint/repo.hpp"
#include "domains/series/repo.hpp"
#include "domains/series_character/repo.hpp"
#include "domains/series_location/repo.hpp"
#include "domains/series_spell/repo.hpp"
#include "domains/series_world/repo.hpp"
#include "domains/spell/repo.hpp"
#include "domains/spell_tag/repo.hpp"
#include "domains/sync_summary/book_row.hpp"
#include "domains/world/repo.hpp"
#include "error/message_pair.hpp"

namespace domains::sync_summary::service {
namespace {

// English and French texts of the error reported when the book list cannot be read; they are
// handed to select_rows together with is_english.
constexpr error::MessagePair synced_books_pair{"Unable to retrieve synced books.",
                                          "Impossible de récupérer les livres synchronisés."};

// Decryption that never fails a summary: a name that does not decrypt reads
// as "", an optional text as null.
class SummaryNames {
 public:
  // Only a view of the key is kept, so the text passed in must outlive this object; both callers
  // pass *key, which lives until the function returns.
  explicit SummaryNames(std::string_view key_text) : key_text_(key_text) {}

  std::string name(const std::string& stored) const {
    // An empty stored value gives "" without calling the decryption.
    if (stored.empty()) return {};
    auto plain = crypto::encryption::decrypt_data_with_user_key(stored, key_text_);
    // A failed decryption gives "" instead of an error, so one unreadable name leaves the rest of
    // the summary intact.
    return plain ? std::move(*plain) : std::string{};
  }

  // Null when NULL, empty, not decrypting or decrypting to the empty text.
  std::optional<std::string> optional_text(const std::optional<std::string>& stored) const {
    // A NULL or empty column returns null before any decryption is tried.
    if (!stored || stored->empty()) return std::nullopt;
    auto plain = crypto::encryption::decrypt_data_with_user_key(*stored, key_text_);
    // A value that decrypts to "" is also reported as null, so callers never see an empty optional
    // text.
    if (!plain || plain->empty()) return std::nullopt;
    return std::move(*plain);
  }

 private:
  // A view, not a copy: see the constructor.
  std::string_view key_text_;
};

// The rows of one list by their parent column (exact bytes), each group in
// read order: attaching children costs one look-up per parent, not a scan
// of the whole list. Holds pointers into `rows`, which must outlive it.
template <typename Row>
class RowsByParent {
 public:
  // Each kept row is added to the group named by its `parent` member; rows that `keep` rejects
  // join no group. For rows {a, book b1}, {c, book b2} and {d, book b1}, the groups are b1 → [a,
  // d] and b2 → [c]. The map keys are views into the rows' own strings, so the vector must not be
  // changed or reallocated while this object is in use.
  template <typename Key, typename Keep>
  RowsByParent(const std::vector<Row>& rows, Key Row::*parent, Keep keep) {
    for (const auto& row : rows) {
      if (!keep(row)) continue;
      const auto& key = row.*parent;
      // The key type is known at compile time: an optional column skips rows whose value is NULL,
      // and a plain string column is used as it is.
      if constexpr (std::is_same_v<Key, std::optional<std::string>>) {
        if (key) groups_[*key].push_back(&row);
      } else {
        groups_[key].push_back(&row);
      }
    }
  }
  // Keeps every row; used for lists that have no owner kind to filter on.
  template <typename Key>
  RowsByParent(const std::vector<Row>& rows, Key Row::*parent) : RowsByParent(rows, parent, [](const Row&) { return true; }) {}

  // A parent with no rows gets a shared empty vector, so callers can iterate the result without
  // checking it first. The lookup compares exact bytes, so ids that differ only in case or spacing
  // do not match.
  const std::vector<const Row*>& of(const std::string& id) const {
    static const std::vector<const Row*> none;
    auto found = groups_.find(id);
    return found == groups_.end() ? none : found->second;
  }

  // The first row of the group, or none.
  const Row* first_of(const std::string& id) const {
    // Used where a parent has at most one summarised child; any later rows in the same group are
    // ignored.
    const auto& group = of(id);
    return group.empty() ? nullptr : group.front();
  }

 private:
  // The map is only searched, never iterated, so its unordered layout does not affect the order of
  // the output.
  std::unordered_map<std::string_view, std::vector<const Row*>> groups_;
};

// Turns each pointed-to row into `make`'s record, keeping the group's order; the result element
// type is whatever `make` returns for a row.
template <typename Row, typename Make>
auto summarise_each(const std::vector<const Row*>& rows, Make make) {
  std::vector<std::invoke_result_t<Make, const Row&>> records;
  records.reserve(rows.size());
  for (const Row* row : rows) records.push_back(make(*row));
  return records;
}

// The list reads of one call, in order; the first failure skips the later
// reads and is the call's answer.
class SummaryReads {
 public:
  // Stores references to the connection and the user id, so this object must not outlive them; it
  // is always a local of the calling function.
  SummaryReads(db::Connection& conn, const std::string& user_id, bool is_english)
      : conn_(conn), user_id_(user_id), is_english_(is_english) {}

  // Rows is the value type of the fetch's Result, which is the row vector itself.
  template <typename Fetch>
  auto operator()(Fetch fetch) {
    using Rows = typename std::invoke_result_t<Fetch, db::Connection&, const std::string&, bool>::value_type;
    // Once one read has failed, later fetches are not called at all, and only the first error is
    // kept.
    if (failure_) return Rows{};
    auto rows = fetch(conn_, user_id_, is_english_);
    if (!rows) {
      failure_ = rows.error();
      // A failed read also returns an empty list, so the caller must check failure() after its
      // reads; otherwise the failure would look like a user with no records.
      return Rows{};
    }
    return std::move(*rows);
  }

  const std::optional<error::AppError>& failure() const { return failure_; }

 private:
  db::Connection& conn_;
  const std::string& user_id_;
  bool is_english_;
  std::optional<error::AppError> failure_;
};

// Notes and note tags of both owner kinds come from the same read; these filters keep a series's
// notes out of the book groups and a book's notes out of the series groups.
bool owned_by_book(const auto& row) { return row.owner_type == "book"; }
bool owned_by_series(const auto& row) { return row.owner_type == "series"; }

template <typename Record, typename Row>
std::vector<Record> stamp_records(const std::vector<const Row*>& rows, std::string Row::*id) {
  return summarise_each(rows, [&](const Row& row) { return Record{row.*id, row.last_update}; });
}

template <typename Record, typename Row>
std::vector<Record> named_records(const SummaryNames& names, const std::vector<const Row*>& rows, std::string Row::*id,
                          std::string Row::*name) {
  // Builds {id, decrypted name, last update}; the field order of Record must match. Names that do
  // not decrypt come out as "".
  return summarise_each(rows, [&](const Row& row) { return Record{row.*id, names.name(row.*name), row.last_update}; });
}

SyncedBookTools tools_summary(const book::SyncedBookTools& row) {
  // Only the stored value 1 counts as enabled; 0, NULL-mapped defaults and any other number such
  // as 2 all read as false.
  return {row.last_update,         row.characters_enabled == 1, row.worlds_enabled == 1,
          row.locations_enabled == 1, row.spells_enabled == 1,  row.notes_enabled == 1};
}

}  // namespace

Result<std::vector<SyncedBookFull>> get_synced_books(db::Connection& conn, const std::string& user_id,
                                                     bool is_english) {
  // The key comes first, because without it nothing can be decrypted; a missing key fails the call
  // before any table is read.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // Only the books whose author_id equals the user id are read; the ?1 placeholder is bound to
  // user_id.
  auto books = db::select_rows<SyncedBookRow>(conn, db::select_from<SyncedBookRow>(" WHERE author_id = ?1"),
                                              synced_books_pair, is_english, user_id);
  if (!books) return fail(books.error());

  SummaryReads read(conn, user_id, is_english);
  const auto chapters = read(chapter::repo::fetch_synced_chapters);
  const auto contents = read(chapter_content::repo::fetch_synced_chapter_contents);
  const auto infos = read(chapter::repo::fetch_synced_chapter_infos);
  const auto characters = read(character::repo::fetch_synced_characters);
  const auto attributes = read(character::repo::fetch_synced_character_attributes);
  const auto locations = read(location::repo::fetch_synced_locations);
  const auto location_elements = read(location::repo::fetch_synced_location_elements);
  const auto sub_elements = read(location::repo::fetch_synced_location_sub_elements);
  const auto worlds = read(world::repo::fetch_synced_worlds);
  const auto world_elements = read(world::repo::fetch_synced_world_elements);
  const auto incidents = read(incident::repo::fetch_synced_incidents);
  const auto plot_points = read(plotpoint::repo::fetch_synced_plot_points);
  const auto issues = read(issue::repo::fetch_synced_issues);
  const auto act_summaries = read(act::repo::fetch_synced_act_summaries);
  const auto guide_lines = read(guideline::repo::fetch_synced_guide_line);
  const auto ai_guide_lines = read(guideline::repo::fetch_synced_ai_guide_line);
  const auto spells = read(spell::repo::fetch_synced_spells);
  const auto spell_tags = read(spell_tag::repo::fetch_synced_spell_tags);
  const auto notes = read(note::repo::fetch_synced_notes);
  const auto note_tags = read(note_tag::repo::fetch_synced_note_tags);
  if (read.failure()) return fail(*read.failure());

  using ChapterRow = std::remove_cvref_t<decltype(chapters)>::value_type;
  using ContentRow = std::remove_cvref_t<decltype(contents)>::value_type;
  using InfoRow = std::remove_cvref_t<decltype(infos)>::value_type;
  using CharacterRow = std::remove_cvref_t<decltype(characters)>::value_type;
  using AttributeRow = std::remove_cvref_t<decltype(attributes)>::value_type;
  using LocationRow = std::remove_cvref_t<decltype(locations)>::value_type;
  using ElementRow = std::remove_cvref_t<decltype(location_elements)>::value_type;
  using SubElementRow = std::remove_cvref_t<decltype(sub_elements)>::value_type;
  using WorldRow = std::remove_cvref_t<decltype(worlds)>::value_type;
  using WorldElementRow = std::remove_cvref_t<decltype(world_elements)>::value_type;
  using IncidentRow = std::remove_cvref_t<decltype(incidents)>::value_type;
  using PlotPointRow = std::remove_cvref_t<decltype(plot_points)>::value_type;
  using IssueRow = std::remove_cvref_t<decltype(issues)>::value_type;
  using ActRow = std::remove_cvref_t<decltype(act_summaries)>::value_type;
  using GuideRow = std::remove_cvref_t<decltype(guide_lines)>::value_type;
  using SpellRow = std::remove_cvref_t<decltype(spells)>::value_type;
  using SpellTagRow = std::remove_cvref_t<decltype(spell_tags)>::value_type;
  using NoteRow = std::remove_cvref_t<decltype(notes)>::value_type;
  using NoteTagRow = std::remove_cvref_t<decltype(note_tags)>::value_type;

  // The groups are built once per call, so each book below costs a few look-ups rather than a scan
  // of every list.
  const RowsByParent chapters_of(chapters, &ChapterRow::book_id);
  const RowsByParent contents_of(contents, &ContentRow::chapter_id);
  const RowsByParent infos_of(infos, &InfoRow::chapter_id);  // a NULL chapter id joins no chapter
  const RowsByParent characters_of(characters, &CharacterRow::book_id);
  const RowsByParent attributes_of(attributes, &AttributeRow::character_id);
  const RowsByParent locations_of(locations, &LocationRow::book_id);
  const RowsByParent elements_of(location_elements, &ElementRow::location);
  const RowsByParent sub_elements_of(sub_elements, &SubElementRow::element_id);
  const RowsByParent worlds_of(worlds, &WorldRow::book_id);
  const RowsByParent world_elements_of(world_elements, &WorldElementRow::world_id);
  const RowsByParent incidents_of(incidents, &IncidentRow::book_id);
  const RowsByParent plot_points_of(plot_points, &PlotPointRow::book_id);
  const RowsByParent issues_of(issues, &IssueRow::book_id);
  const RowsByParent acts_of(act_summaries, &ActRow::book_id);
  // Both guideline lists are grouped with GuideRow's member, so the AI list must have the same row
  // type as the plain one for this to compile.
  const RowsByParent guide_line_of(guide_lines, &GuideRow::book_id);
  const RowsByParent ai_guide_line_of(ai_guide_lines, &GuideRow::book_id);
  const RowsByParent spells_of(spells, &SpellRow::book_id);
  const RowsByParent spell_tags_of(spell_tags, &SpellTagRow::book_id);
  // Only notes owned by a book are grouped here.
  const RowsByParent notes_of(notes, &NoteRow::owner_id, owned_by_book<NoteRow>);
  const RowsByParent note_tags_of(note_tags, &NoteTagRow::owner_id, owned_by_book<NoteTagRow>);

  // Built only after every read has succeeded; it borrows the key text, which lives until the
  // function returns.
  const SummaryNames names(*key);
  std::vector<SyncedBookFull> summaries;
  summaries.reserve(books->size());
  // One summary per book row, in read order. A book with no children still gets a summary, with
  // empty lists.
  for (const auto& book : *books) {
    SyncedBookFull summary;
    summary.id = book.book_id;
    summary.title = names.name(book.title);
    summary.subTitle = names.optional_text(book.sub_title);
    summary.lastUpdate = book.last_update;
    summary.chapters = summarise_each(chapters_of.of(book.book_id), [&](const ChapterRow& chapter) {
      // Contents start empty and info starts null; both are filled in next.
      SyncedChapterFull record{chapter.chapter_id, names.name(chapter.title), chapter.last_update, {}, std::nullopt};
      record.contents = stamp_records<SyncedChapterContent>(contents_of.of(chapter.chapter_id), &ContentRow::content_id);
      // At most one info is taken per chapter: the first in read order. Without one, info stays
      // null.
      if (const auto* info = infos_of.first_of(chapter.chapter_id)) {
        record.info = SyncedChapterInfo{info->chapter_info_id, info->last_update};
      }
      return record;
    });
    summary.characters = summarise_each(characters_of.of(book.book_id), [&](const CharacterRow& character) {
      // Each character carries its attributes, with decrypted attribute names.
      return SyncedCharacterFull{
          character.character_id, names.name(character.first_name), character.last_update,
          named_records<SyncedCharacterAttribute>(names, attributes_of.of(character.character_id), &AttributeRow::attr_id,
                                          &AttributeRow::attribute_name)};
    });
    summary.locations = summarise_each(locations_of.of(book.book_id), [&](const LocationRow& location) {
      // Nesting goes three levels deep, location → element → sub-element, each level using its own
      // grouping.
      return SyncedLocationFull{
          location.loc_id, names.name(location.loc_name), location.last_update,
          summarise_each(elements_of.of(location.loc_id), [&](const ElementRow& element) {
            return SyncedLocationElement{
                element.element_id, names.name(element.element_name), element.last_update,
                named_records<SyncedLocationSubElement>(names, sub_elements_of.of(element.element_id),
                                                &SubElementRow::sub_element_id, &SubElementRow::sub_elem_name)};
          })};
    });
    summary.worlds = summarise_each(worlds_of.of(book.book_id), [&](const WorldRow& world) {
      return SyncedWorldFull{world.world_id, names.name(world.name), world.last_update,
                             named_records<SyncedWorldElement>(names, world_elements_of.of(world.world_id),
                                                       &WorldElementRow::element_id, &WorldElementRow::name)};
    });
    summary.incidents =
        named_records<SyncedIncident>(names, incidents_of.of(book.book_id), &IncidentRow::incident_id, &IncidentRow::title);
    summary.plotPoints = named_records<SyncedPlotPoint>(names, plot_points_of.of(book.book_id),
                                                &PlotPointRow::plot_point_id, &PlotPointRow::title);
    summary.issues = named_records<SyncedIssue>(names, issues_of.of(book.book_id), &IssueRow::issue_id, &IssueRow::name);
    summary.actSummaries = stamp_records<SyncedActSummary>(acts_of.of(book.book_id), &ActRow::act_sum_id);
    // Only the first guideline row of the book is used; with no row, the field keeps its default.
    if (const auto* row = guide_line_of.first_of(book.book_id)) summary.guideLine = SyncedGuideLine{row->last_update};
    if (const auto* row = ai_guide_line_of.first_of(book.book_id)) {
      summary.aiGuideLine = SyncedAIGuideLine{row->last_update};
    }
    // A book whose switches cannot be read is listed without them.
    if (auto tools = book::repo::fetch_synced_book_tools(conn, user_id, book.book_id, is_english); tools && *tools) {
      summary.bookTools = tools_summary(**tools);
    }
    summary.spells = named_records<SyncedSpell>(names, spells_of.of(book.book_id), &SpellRow::spell_id, &SpellRow::name);
    summary.spellTags =
        named_records<SyncedSpellTag>(names, spell_tags_of.of(book.book_id), &SpellTagRow::tag_id, &SpellTagRow::name);
    summary.notes = stamp_records<SyncedNote>(notes_of.of(book.book_id), &NoteRow::note_id);
    summary.noteTags = stamp_records<SyncedNoteTag>(note_tags_of.of(book.book_id), &NoteTagRow::tag_id);
    summaries.push_back(std::move(summary));
  }
  // On success every book row has produced exactly one summary.
  return summaries;
}

// Has the same structure as get_synced_books. The difference is that the series list is read
// through SummaryReads, so its failure is treated like any other read's.
Result<std::vector<SyncedSeries>> get_synced_series(db::Connection& conn, const std::string& user_id,
                                                    bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  SummaryReads read(conn, user_id, is_english);
  const auto series = read(series::repo::fetch_synced_series);
  const auto links = read(series::repo::fetch_synced_series_books);
  const auto characters = read(series_character::repo::fetch_synced_series_characters);
  const auto attributes = read(series_character::repo::fetch_synced_series_character_attributes);
  const auto worlds = read(series_world::repo::fetch_synced_series_worlds);
  const auto world_elements = read(series_world::repo::fetch_synced_series_world_elements);
  const auto locations = read(series_location::repo::fetch_synced_series_locations);
  const auto location_elements = read(series_location::repo::fetch_synced_series_location_elements);
  const auto sub_elements = read(series_location::repo::fetch_synced_series_location_sub_elements);
  const auto spells = read(series_spell::repo::fetch_synced_series_spells);
  const auto spell_tags = read(series_spell::repo::fetch_synced_series_spell_tags);
  const auto notes = read(note::repo::fetch_synced_notes);
  const auto note_tags = read(note_tag::repo::fetch_synced_note_tags);
  if (read.failure()) return fail(*read.failure());

  using LinkRow = std::remove_cvref_t<decltype(links)>::value_type;
  using CharacterRow = std::remove_cvref_t<decltype(characters)>::value_type;
  using AttributeRow = std::remove_cvref_t<decltype(attributes)>::value_type;
  using WorldRow = std::remove_cvref_t<decltype(worlds)>::value_type;
  using WorldElementRow = std::remove_cvref_t<decltype(world_elements)>::value_type;
  using LocationRow = std::remove_cvref_t<decltype(locations)>::value_type;
  using ElementRow = std::remove_cvref_t<decltype(location_elements)>::value_type;
  using SubElementRow = std::remove_cvref_t<decltype(sub_elements)>::value_type;
  using SpellRow = std::remove_cvref_t<decltype(spells)>::value_type;
  using SpellTagRow = std::remove_cvref_t<decltype(spell_tags)>::value_type;
  using NoteRow = std::remove_cvref_t<decltype(notes)>::value_type;
  using NoteTagRow = std::remove_cvref_t<decltype(note_tags)>::value_type;

  // Book links are grouped by series and keep their read order; only their id, order value and
  // stamp are copied.
  const RowsByParent links_of(links, &LinkRow::series_id);
  const RowsByParent characters_of(characters, &CharacterRow::series_id);
  const RowsByParent attributes_of(attributes, &AttributeRow::character_id);
  const RowsByParent worlds_of(worlds, &WorldRow::series_id);
  const RowsByParent world_elements_of(world_elements, &WorldElementRow::world_id);
  const RowsByParent locations_of(locations, &LocationRow::series_id);
  const RowsByParent elements_of(location_elements, &ElementRow::location_id);
  const RowsByParent sub_elements_of(sub_elements, &SubElementRow::element_id);
  const RowsByParent spells_of(spells, &SpellRow::series_id);
  const RowsByParent spell_tags_of(spell_tags, &SpellTagRow::series_id);
  // Only notes owned by a series are grouped here, so a book's notes never appear under a series.
  const RowsByParent notes_of(notes, &NoteRow::owner_id, owned_by_series<NoteRow>);
  const RowsByParent note_tags_of(note_tags, &NoteTagRow::owner_id, owned_by_series<NoteTagRow>);

  const SummaryNames names(*key);
  std::vector<SyncedSeries> summaries;
  // One summary per series row, in read order.
  summaries.reserve(series.size());
  for (const auto& row : series) {
    SyncedSeries summary;
    summary.id = row.series_id;
    summary.name = names.name(row.name);
    summary.description = names.optional_text(row.description);
    summary.lastUpdate = row.last_update;
    // Nothing is decrypted for a link, so this lambda captures nothing.
    summary.books = summarise_each(links_of.of(row.series_id), [](const LinkRow& link) {
      return SyncedSeriesBook{link.book_id, link.book_order, link.last_update};
    });
    summary.characters = summarise_each(characters_of.of(row.series_id), [&](const CharacterRow& character) {
      return SyncedSeriesCharacter{
          character.character_id, names.name(character.first_name), character.last_update,
          named_records<SyncedSeriesCharacterAttribute>(names, attributes_of.of(character.character_id),
                                                &AttributeRow::attr_id, &AttributeRow::attribute_name)};
    });
    summary.worlds = summarise_each(worlds_of.of(row.series_id), [&](const WorldRow& world) {
      return SyncedSeriesWorld{world.world_id, names.name(world.name), world.last_update,
                               named_records<SyncedSeriesWorldElement>(names, world_elements_of.of(world.world_id),
                                                               &WorldElementRow::element_id, &WorldElementRow::name)};
    });
    summary.locations = summarise_each(locations_of.of(row.series_id), [&](const LocationRow& location) {
      return SyncedSeriesLocation{
          location.loc_id, names.name(location.loc_name), location.last_update,
          summarise_each(elements_of.of(location.loc_id), [&](const ElementRow& element) {
            return SyncedSeriesLocationElement{
                element.element_id, names.name(element.element_name), element.last_update,
                named_records<SyncedSeriesLocationSubElement>(names, sub_elements_of.of(element.element_id),
                                                      &SubElementRow::sub_element_id, &SubElementRow::sub_elem_name)};
          })};
    });
    summary.spells =
        named_records<SyncedSeriesSpell>(names, spells_of.of(row.series_id), &SpellRow::spell_id, &SpellRow::name);
    summary.spellTags =
        named_records<SyncedSeriesSpellTag>(names, spell_tags_of.of(row.series_id), &SpellTagRow::tag_id, &SpellTagRow::name);
    summary.notes = stamp_records<SyncedNote>(notes_of.of(row.series_id), &NoteRow::note_id);
    summary.noteTags = stamp_records<SyncedNoteTag>(note_tags_of.of(row.series_id), &NoteTagRow::tag_id);
    summaries.push_back(std::move(summary));
  }
  return summaries;
}

}  // namespace domains::sync_summary::service
