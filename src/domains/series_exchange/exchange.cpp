/*
 * Builds and applies the series tables whose rows need more than the generic open and seal
 * templates. Each store first refuses a row outside the context's series, either by its own series
 * id or by its parent's. It then seals its texts with the context's cipher, checks
 * cipher.failure() once after every seal, and only then calls the repo's sync insert. Each gather
 * reads only the user's rows of the series, opens their texts, and returns through
 * ex::unless_cipher_failed. No list is handed out after a decryption went wrong, and no row is
 * written half sealed.
 */
#include "domains/series_exchange/exchange.hpp"

#include <charconv>

#include "db/statements.hpp"
#include "domains/book/repo.hpp"
#include "error/message_pair.hpp"

namespace domains::series_exchange {
namespace {

// Reported when the query that looks for another owner of the series id fails.
constexpr error::MessagePair series_owner_check_pair{"Unable to check the owner of a series.",
                                                "Impossible de vérifier le propriétaire d'une série."};
// Validation text for a series id already stored under a different user; the row is not written.
constexpr error::MessagePair another_users_series_pair{"This series belongs to another account.",
                                                  "Cette série appartient à un autre compte."};

// Optional columns go through these two wrappers so each field line below reads alike; failures
// are read later from the cipher by the caller's failure() check.
std::optional<std::string> open_series_text(crypto::FieldCipher& cipher, const std::optional<std::string>& stored) {
  return cipher.decrypt_if_present(stored);
}

std::optional<std::string> seal_series_text(crypto::FieldCipher& cipher, const std::optional<std::string>& plain) {
  return cipher.encrypt_if_present(plain);
}

// A signed decimal number (one optional sign, then digits only) within 64
// bits; anything else is no age.
std::optional<std::int64_t> age_number(const std::string& text) {
  // Trace for "+42": the plus is dropped, the digits are "42", and the value is 42. Trace for
  // "-7": the minus is dropped and then restored, giving -7.
  std::string_view digits = text;
  const bool negative = !digits.empty() && digits.front() == '-';
  // std::from_chars rejects a leading '+', so either sign is removed here and only a minus is put
  // back on the digits below.
  if (!digits.empty() && (digits.front() == '+' || negative)) digits.remove_prefix(1);
  // Empty input, a lone sign, "+-5", " 42" or "4.5" all fail here, because what remains after one
  // sign must be digits only.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::string signed_digits = (negative ? "-" : "") + std::string(digits);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(signed_digits.data(), signed_digits.data() + signed_digits.size(), value);
  // A digit string beyond 64 bits, such as twenty nines, gives result_out_of_range and so no age.
  if (error != std::errc{} || end != signed_digits.data() + signed_digits.size()) return std::nullopt;
  return value;
}

}  // namespace

Result<bool> store_series(const SeriesContext& context, SeriesTable& row) {
  // A series row whose id is not the context's series is refused before any query.
  if (auto refused = refuse_other_series(context, row.series_id); !refused) return fail(refused.error());
  // The upsert keeps a stored row's owner: it must never rewrite another
  // account's series.
  auto foreign = db::select_any(context.conn, "SELECT 1 FROM book_series WHERE series_id=?1 AND user_id<>?2",
                                series_owner_check_pair, context.is_english, row.series_id, context.user_id);
  // A failed owner query stops the store; it is not taken as "no other owner".
  if (!foreign) return fail(foreign.error());
  if (*foreign) {
    return fail(error::AppError::validation(
        error::pick(context.is_english, another_users_series_pair.english, another_users_series_pair.french)));
  }
  // The owner always becomes the calling user, whatever userId the record carried.
  row.user_id = context.user_id;
  ex::seal_texts<&S::name, &S::description, &S::cover_image>(context.cipher, row);
  // One check covers all three seals, so a row with any text left unsealed never reaches the
  // insert.
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series::repo::insert_sync_series(context.conn, row, context.is_english);
}

Result<std::vector<SeriesBooksTable>> gather_books(const SeriesContext& context) {
  // The links have no owner column: they are listed only for the user's
  // own series.
  auto own = series::repo::is_series_exist(context.conn, context.user_id, context.series_id, context.is_english);
  if (!own) return fail(own.error());
  std::vector<SeriesBooksTable> records;
  // A series that is not the user's yields an empty list rather than an error.
  if (!*own) return records;
  auto rows = series::repo::fetch_series_books_table(context.conn, context.series_id, context.is_english);
  if (!rows) return fail(rows.error());
  records.reserve(rows->size());
  // Each fetched row becomes a record by initialising the record's base with it; the record adds
  // only its exchange keys.
  for (auto& row : *rows) records.push_back(SeriesBooksTable{std::move(row)});
  return records;
}

Result<bool> store_book(const SeriesContext& context, SeriesBooksTable& row) {
  if (auto refused = refuse_other_series(context, row.series_id); !refused) return fail(refused.error());
  // A link to a book the user lacks here is skipped and reported as success, so one missing book
  // does not fail the whole set.
  if (!book::repo::is_book_exist(context.conn, context.user_id, row.book_id)) return true;
  return series::repo::insert_sync_series_book(context.conn, row.series_id, row.book_id, row.book_order,
                                               row.last_update, context.is_english);
}

Result<std::vector<SeriesCharactersTable>> gather_characters(const SeriesContext& context) {
  auto rows = series_character::repo::fetch_series_characters_table(context.conn, context.user_id, context.series_id,
                                                                     context.is_english);
  if (!rows) return fail(rows.error());
  auto& cipher = context.cipher;
  std::vector<SeriesCharactersTable> records;
  records.reserve(rows->size());
  for (const auto& row : *rows) {
    // The age is opened first because it travels as a number and must be parsed from the plain
    // text.
    const auto age = open_series_text(cipher, row.age);
    // The initialisers follow the member order of SeriesCharactersTable; reordering either side
    // silently shifts values. First name and category are required, so they are decrypted
    // directly. An age absent or not a whole number becomes null.
    records.push_back({row.character_id,
                       row.series_id,
                       row.user_id,
                       cipher.decrypt(row.first_name),
                       open_series_text(cipher, row.last_name),
                       open_series_text(cipher, row.nickname),
                       age ? age_number(*age) : std::nullopt,
                       open_series_text(cipher, row.gender),
                       open_series_text(cipher, row.species),
                       open_series_text(cipher, row.nationality),
                       open_series_text(cipher, row.status),
                       open_series_text(cipher, row.title),
                       cipher.decrypt(row.category),
                       open_series_text(cipher, row.image),
                       open_series_text(cipher, row.role),
                       open_series_text(cipher, row.biography),
                       open_series_text(cipher, row.history),
                       open_series_text(cipher, row.speech_pattern),
                       open_series_text(cipher, row.catchphrase),
                       open_series_text(cipher, row.residence),
                       open_series_text(cipher, row.notes),
                       open_series_text(cipher, row.color),
                       row.last_update});
  }
  // The records are returned only if no decryption in the loop failed; otherwise the cipher's
  // failure is returned.
  return ex::unless_cipher_failed(context, std::move(records));
}

Result<bool> store_character(const SeriesContext& context, SeriesCharactersTable& row) {
  if (auto refused = refuse_other_series(context, row.seriesId); !refused) return fail(refused.error());
  auto& cipher = context.cipher;
  character::CharacterColumns values;
  values.first_name = cipher.encrypt(row.firstName);
  values.last_name = seal_series_text(cipher, row.lastName);
  values.nickname = seal_series_text(cipher, row.nickname);
  // The number goes back to the text it is stored as, for example 42 becomes "42". A null age
  // leaves the column unset.
  if (row.age) values.age = cipher.encrypt(std::to_string(*row.age));
  values.gender = seal_series_text(cipher, row.gender);
  values.species = seal_series_text(cipher, row.species);
  values.nationality = seal_series_text(cipher, row.nationality);
  values.status = seal_series_text(cipher, row.status);
  values.category = cipher.encrypt(row.category);
  values.title = seal_series_text(cipher, row.title);
  values.image = seal_series_text(cipher, row.image);
  values.role = seal_series_text(cipher, row.role);
  values.biography = seal_series_text(cipher, row.biography);
  values.history = seal_series_text(cipher, row.history);
  values.speech_pattern = seal_series_text(cipher, row.speechPattern);
  values.catchphrase = seal_series_text(cipher, row.catchphrase);
  values.residence = seal_series_text(cipher, row.residence);
  values.notes = seal_series_text(cipher, row.notes);
  values.color = seal_series_text(cipher, row.color);
  // Checked once after all the seals, before anything is written.
  if (const auto& failed = cipher.failure()) return fail(*failed);
  // The owner passed is the context's user, not the record's userId.
  return series_character::repo::insert_sync_series_character(context.conn, row.characterId, row.seriesId,
                                                               context.user_id, values, row.lastUpdate,
                                                               context.is_english);
}

Result<bool> store_attribute(const SeriesContext& context, SeriesCharacterAttributesTable& row) {
  // An attribute has no series id of its own, so it is accepted only when its character belongs to
  // the context's series.
  if (auto refused = refuse_parent_outside_series(context, SeriesParent::character, row.character_id); !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&A::attribute_name, &A::attribute_value>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series_character::repo::insert_sync_series_character_attribute(
      context.conn, row.attr_id, row.character_id, context.user_id, row.attribute_name, row.attribute_value,
      row.last_update, context.is_english);
}

Result<bool> store_world_element(const SeriesContext& context, SeriesWorldElementsTable& row) {
  // A world element is accepted only under a world of the series; its owner is then overwritten
  // with the user.
  if (auto refused = refuse_parent_outside_series(context, SeriesParent::world, row.world_id); !refused) {
    return fail(refused.error());
  }
  row.user_id = context.user_id;
  ex::seal_texts<&WE::name, &WE::description>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series_world::repo::insert_sync_series_world_element(context.conn, row, context.is_english);
}

Result<bool> store_location(const SeriesContext& context, SeriesLocationsTable& row) {
  if (auto refused = refuse_other_series(context, row.series_id); !refused) return fail(refused.error());
  // Only the name is sealed; the original name is passed to the insert as received.
  ex::seal_texts<&L::loc_name>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series_location::repo::insert_sync_series_location(context.conn, row.loc_id, row.series_id,
                                                             context.user_id, row.loc_name, row.loc_original_name,
                                                             row.last_update, context.is_english);
}

Result<bool> store_location_element(const SeriesContext& context, SeriesLocationElementsTable& row) {
  // The parent location must be one of the series. The original name is not sealed, while the name
  // and the description are.
  if (auto refused = refuse_parent_outside_series(context, SeriesParent::location, row.location_id); !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&LE::element_name, &LE::element_description>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series_location::repo::insert_sync_series_location_element(
      context.conn, row.element_id, row.location_id, context.user_id, row.element_name, row.original_name,
      row.element_description, row.last_update, context.is_english);
}

Result<bool> store_sub_element(const SeriesContext& context, SeriesLocationSubElementsTable& row) {
  // The parent is a location element, which in turn must lie in the series, so a sub-element
  // cannot be attached outside it.
  if (auto refused = refuse_parent_outside_series(context, SeriesParent::location_element, row.element_id);
      !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&LS::sub_elem_name, &LS::sub_elem_description>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return series_location::repo::insert_sync_series_location_sub_element(
      context.conn, row.sub_element_id, row.element_id, context.user_id, row.sub_elem_name, row.original_name,
      row.sub_elem_description, row.last_update, context.is_english);
}

Result<std::vector<SeriesSpellsTable>> gather_spells(const SeriesContext& context) {
  auto rows = series_spell::repo::fetch_series_spells_table(context.conn, context.user_id, context.series_id,
                                                             context.is_english);
  if (!rows) return fail(rows.error());
  auto& cipher = context.cipher;
  // A null or empty stored text becomes null without being decrypted. For example, a stored "" for
  // the power level travels as null, and a non-empty value is opened.
  auto open_blank_as_null = [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
    if (!stored || stored->empty()) return std::nullopt;
    return cipher.decrypt(*stored);
  };
  std::vector<SeriesSpellsTable> records;
  records.reserve(rows->size());
  for (const auto& row : *rows) {
    // The name hash passes through unopened. Description, appearance and tags are decrypted
    // directly, as the record keeps them as plain strings.
    records.push_back({row.spell_id, row.series_id, row.user_id, cipher.decrypt(row.name), row.name_hash,
                       cipher.decrypt(row.description), cipher.decrypt(row.appearance), cipher.decrypt(row.tags),
                       open_blank_as_null(row.power_level), open_blank_as_null(row.components),
                       open_blank_as_null(row.limitations), open_blank_as_null(row.notes), row.last_update});
  }
  // As with the characters, the list is returned only when the cipher recorded no failure.
  return ex::unless_cipher_failed(context, std::move(records));
}

Result<bool> store_spell(const SeriesContext& context, SeriesSpellsTable& row) {
  // The spell is refused when its seriesId is not the context's series.
  if (auto refused = refuse_other_series(context, row.seriesId); !refused) return fail(refused.error());
  auto& cipher = context.cipher;
  series_spell::repo::SeriesSpellsTableResult stored;
  stored.spell_id = row.spellId;
  stored.series_id = row.seriesId;
  // The stored row is rebuilt from the record's camelCase members. The owner comes from the
  // context and the name hash is kept unsealed.
  stored.user_id = context.user_id;
  stored.name = cipher.encrypt(row.name);
  stored.name_hash = row.nameHash;
  stored.description = cipher.encrypt(row.description);
  stored.appearance = cipher.encrypt(row.appearance);
  stored.tags = cipher.encrypt(row.tags);
  stored.power_level = seal_series_text(cipher, row.powerLevel);
  stored.components = seal_series_text(cipher, row.components);
  stored.limitations = seal_series_text(cipher, row.limitations);
  stored.notes = seal_series_text(cipher, row.notes);
  stored.last_update = row.lastUpdate;
  // No spell is inserted if any of the eight encryptions failed.
  if (const auto& failed = cipher.failure()) return fail(*failed);
  return series_spell::repo::insert_sync_series_spell(context.conn, stored, context.is_english);
}

}  // namespace domains::series_exchange
