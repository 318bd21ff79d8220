/*
 * Carries out the server's deletions by looking up each tombstone's table name in a table of kinds
 * and calling that kind's delete. apply_all runs the whole list inside one transaction, skipping
 * unknown kinds and NotFound failures. Each kind gets a Deletion bundling the connection, user,
 * entity, book id and deletion time. Some kinds wrap a repository delete in with_tombstone, so the
 * local tombstone is recorded by the tombstone service; others call a domain service that is
 * handed the deletion time itself.
 */
#include "domains/sync_apply/tombstones.hpp"

#include <optional>
#include <span>
#include <string_view>

#include "domains/book/service.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/character/service.hpp"
#include "domains/incident/repo.hpp"
#include "domains/issue/repo.hpp"
#include "domains/location/repo.hpp"
#include "domains/note/repo.hpp"
#include "domains/note_tag/repo.hpp"
#include "domains/plotpoint/repo.hpp"
#include "domains/series/service.hpp"
#include "domains/series_character/service.hpp"
#include "domains/series_location/service.hpp"
#include "domains/series_spell/service.hpp"
#include "domains/series_world/service.hpp"
#include "domains/spell/service.hpp"
#include "domains/tombstone/service.hpp"
#include "domains/world/repo.hpp"
#include "helpers/deletion_time.hpp"

namespace domains::sync_apply::tombstones {
namespace {

using tombstone::TombstoneInput;

// One received deletion: E, B (the empty text when none) and T.
struct Deletion {
  // Every reference member points at the caller's arguments or the current tombstone, so a
  // Deletion must not outlive one loop step of apply_all.
  db::Connection& conn;
  const std::string& user_id;
  const std::string& entity_id;
  // Held by value because it is built from value_or(""), a temporary that a reference would
  // outlive.
  const std::string book_id;
  // Kept beside book_id so a missing book id can be told apart from an empty one.
  const std::optional<std::string>& given_book_id;
  // Already converted by helpers::deletion_time_in_seconds before any kind sees it.
  const std::int64_t deleted_at;
  const bool is_english;
};

struct Kind {
  std::string_view table_name;
  // A plain function pointer: the captureless lambdas below convert to it, which lets the kind
  // tables be constexpr.
  Result<bool> (*apply)(const Deletion&);
};

// The repository delete `delete_row` and, when a row went, the local
// tombstone under `table_name` with the book id when `with_book`.
template <typename DeleteRow>
Result<bool> with_tombstone(const Deletion& d, std::string_view table_name, bool with_book, DeleteRow&& delete_row) {
  // Passing with_book false records the tombstone with no book id even when the server sent one.
  const tombstone::service::Tombstone recorded{table_name, d.entity_id,
                                               with_book ? std::optional(d.book_id) : std::nullopt, d.deleted_at};
  return tombstone::service::delete_with_tombstone(d.conn, d.user_id, recorded, d.is_english, delete_row);
}

// Shared by both kind tables, so a notes or note_tags tombstone works in a book list and in a
// series list.
Result<bool> delete_note(const Deletion& d) { return note::repo::delete_note(d.conn, d.user_id, d.entity_id, d.is_english); }
Result<bool> delete_note_tag(const Deletion& d) {
  return note_tag::repo::delete_note_tag(d.conn, d.user_id, d.entity_id, d.is_english);
}

// Looked up by exact table name in order; a name listed twice would only ever reach its first
// entry.
constexpr Kind book_kinds[] = {
    {"notes", delete_note},
    {"note_tags", delete_note_tag},
    {"velk_books",
     [](const Deletion& d) {
       // Goes through the book service with the deletion time instead of with_tombstone.
       return book::service::delete_book(d.conn, d.user_id, {d.entity_id, {d.deleted_at}}, d.is_english);
     }},
    {"book_chapters",
     [](const Deletion& d) {
       return with_tombstone(d, "book_chapters", true,
                             [&] { return chapter::repo::delete_chapter(d.conn, d.user_id, d.entity_id, d.is_english); });
     }},
    {"book_chapter_infos",
     [](const Deletion& d) {
       return with_tombstone(d, "book_chapter_infos", true, [&] {
         return chapter::repo::delete_chapter_information(d.conn, d.user_id, d.entity_id, d.is_english);
       });
     }},
    {"book_issues",
     [](const Deletion& d) {
       return with_tombstone(d, "book_issues", true,
                             [&] { return issue::repo::delete_issue(d.conn, d.user_id, d.entity_id, d.is_english); });
     }},
    {"book_incidents",
     [](const Deletion& d) {
       return with_tombstone(d, "book_incidents", true, [&] {
         // The only repository delete here scoped by the book id; a tombstone without one passes
         // the empty text.
         return incident::repo::delete_incident(d.conn, d.user_id, d.book_id, d.entity_id, d.is_english);
       });
     }},
    {"book_plot_points",
     [](const Deletion& d) {
       // Plot points are the one with_tombstone kind recorded without a book id.
       return with_tombstone(d, "book_plot_points", false, [&] {
         return plotpoint::repo::delete_plot_point(d.conn, d.user_id, d.entity_id, d.is_english);
       });
     }},
    {"book_characters",
     [](const Deletion& d) {
       // Characters, their attributes, spells and spell tags go to services that take the book id
       // and deletion time directly.
       return character::service::delete_character(d.conn, d.user_id, d.book_id, d.entity_id, d.deleted_at,
                                                   d.is_english);
     }},
    {"book_characters_attributes",
     [](const Deletion& d) {
       return character::service::delete_attribute(d.conn, d.user_id, d.book_id, d.entity_id, d.deleted_at,
                                                   d.is_english);
     }},
    {"book_location",
     [](const Deletion& d) {
       return with_tombstone(d, "book_location", true, [&] {
         return location::repo::delete_location_section(d.conn, d.user_id, d.entity_id, d.is_english);
       });
     }},
    {"location_element",
     [](const Deletion& d) {
       return with_tombstone(d, "location_element", true, [&] {
         return location::repo::delete_location_element(d.conn, d.user_id, d.entity_id, d.is_english);
       });
     }},
    {"location_sub_element",
     [](const Deletion& d) {
       return with_tombstone(d, "location_sub_element", true, [&] {
         return location::repo::delete_location_sub_element(d.conn, d.user_id, d.entity_id, d.is_english);
       });
     }},
    {"book_world_elements",
     [](const Deletion& d) {
       return with_tombstone(d, "book_world_elements", true,
                             [&] { return world::repo::delete_element(d.conn, d.user_id, d.entity_id, d.is_english); });
     }},
    {"book_spells",
     [](const Deletion& d) {
       return spell::service::delete_spell(d.conn, d.user_id, d.book_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"book_spell_tags",
     [](const Deletion& d) {
       return spell::service::delete_spell_tag(d.conn, d.user_id, d.book_id, d.entity_id, d.deleted_at,
                                               d.is_english);
     }},
};

// Reached from both book_series and velk_series tombstones.
Result<bool> delete_series(const Deletion& d) {
  return series::service::delete_series(d.conn, d.user_id, {d.entity_id, {d.deleted_at}}, d.is_english);
}

constexpr Kind series_kinds[] = {
    {"notes", delete_note},
    {"note_tags", delete_note_tag},
    // The server names the series by the book id and the book by the
    // entity id; without a book id there is nothing to remove.
    {"series_books",
     [](const Deletion& d) -> Result<bool> {
       // Answers false rather than an error, which apply_all passes over like any delete that
       // found nothing.
       if (!d.given_book_id) return false;
       return series::service::remove_book_from_series(d.conn, d.user_id, {d.book_id, d.entity_id, {d.deleted_at}},
                                                       d.is_english);
     }},
    {"book_series", delete_series},
    {"velk_series", delete_series},
    {"series_characters",
     [](const Deletion& d) {
       return series_character::service::delete_character(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_characters_attributes",
     [](const Deletion& d) {
       return series_character::service::delete_attribute(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_locations",
     [](const Deletion& d) {
       return series_location::service::delete_location(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_location_elements",
     [](const Deletion& d) {
       return series_location::service::delete_element(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_location_sub_elements",
     [](const Deletion& d) {
       return series_location::service::delete_sub_element(d.conn, d.user_id, d.entity_id, d.deleted_at,
                                                           d.is_english);
     }},
    {"series_world_elements",
     [](const Deletion& d) {
       return series_world::service::delete_element(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_spells",
     [](const Deletion& d) {
       return series_spell::service::delete_spell(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
    {"series_spell_tags",
     [](const Deletion& d) {
       return series_spell::service::delete_tag(d.conn, d.user_id, d.entity_id, d.deleted_at, d.is_english);
     }},
};

// Linear scan; nullptr for a name in neither table.
const Kind* kind_of(std::span<const Kind> kinds, const std::string& table_name) {
  for (const auto& kind : kinds) {
    if (kind.table_name == table_name) return &kind;
  }
  return nullptr;
}

Result<void> apply_all(db::Connection& conn, const std::string& user_id, std::span<const Kind> kinds,
                       const std::vector<TombstoneInput>& tombstones, bool is_english) {
  // The whole list shares this one transaction, so the first failure that is not skipped leaves
  // every earlier delete undone.
  return db::in_transaction(conn, [&]() -> Result<void> {
    for (const auto& each : tombstones) {
      // A kind of deletion this version does not know (a newer server's)
      // must not hold back the ones it knows.
      const Kind* kind = kind_of(kinds, each.table_name);
      if (kind == nullptr) continue;
      // Aggregate initialisation follows the member order of Deletion, so reordering its fields
      // means reordering these values.
      const Deletion deletion{conn,        user_id,
                              each.entity_id, each.book_id.value_or(""),
                              each.book_id, helpers::deletion_time_in_seconds(each.deleted_at),
                              is_english};
      // A false answer (nothing deleted) is ignored; only an error can stop the loop.
      auto applied = kind->apply(deletion);
      // For example [unknown kind, note already gone with NotFound, chapter]: the first is
      // skipped, the second ignored, the chapter deleted, and the transaction commits.
      if (!applied && applied.error().kind() != error::AppError::Kind::NotFound) return fail(applied.error());
    }
    return {};
  });
}

}  // namespace

// Same routine as the series variant with the book table of kinds, so series table names here are
// passed over.
Result<void> apply_book_tombstones(db::Connection& conn, const std::string& user_id,
                                   const std::vector<TombstoneInput>& tombstones, bool is_english) {
  return apply_all(conn, user_id, book_kinds, tombstones, is_english);
}

Result<void> apply_series_tombstones(db::Connection& conn, const std::string& user_id,
                                     const std::vector<TombstoneInput>& tombstones, bool is_english) {
  return apply_all(conn, user_id, series_kinds, tombstones, is_english);
}

}  // namespace domains::sync_apply::tombstones
