/*
 * Converts a character sheet to its stored, encrypted columns and back. encrypt walks the sheet's
 * fields in a fixed order through an Encryptor, whose EmptyTexts rule decides whether absent or
 * empty texts become NULL or are encrypted. decrypt_props walks the same fields through a
 * FieldCipher and checks its failure once, at the end. Age is stored as decimal text and read back
 * by a lenient parser that turns anything unparsable into zero.
 */
#include "domains/character/stored_sheet.hpp"

#include <charconv>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"

namespace domains::character::stored_sheet {
namespace {

// Accepts an optional leading sign followed only by digits. Anything else gives 0, including a
// bare sign, the empty text or a value outside int64. Examples: "42" is 42, "-7" is -7, "+7" is 7,
// "4a" is 0.
std::int64_t age_number(const std::string& text) {
  std::size_t digits_from = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  if (digits_from == text.size()) return 0;
  for (std::size_t i = digits_from; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
  }
  // from_chars takes a minus sign but not a plus sign.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  std::int64_t value = 0;
  const auto [end, failure] = std::from_chars(begin, text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

class Encryptor {
 public:
  // Holds the key only as a view, so an Encryptor must not outlive the key string it was made
  // from.
  Encryptor(std::string_view key, EmptyTexts rule) : key_(key), rule_(rule) {}

  // Always encrypted, the empty text included.
  Result<std::string> always(std::string_view plain) const {
    return crypto::encryption::encrypt_data_with_user_key(plain, key_);
  }

  // An absent text: the encryption of "" (book) or NULL (series); an
  // empty one: encrypted (book) or NULL (series).
  Result<std::optional<std::string>> text(const std::optional<std::string>& plain) const {
    if (rule_ == EmptyTexts::StoreNull && (!plain || plain->empty())) return std::optional<std::string>();
    auto encrypted = always(plain.value_or(""));
    if (!encrypted) return fail(encrypted.error());
    return std::optional<std::string>(std::move(*encrypted));
  }

 private:
  std::string_view key_;
  EmptyTexts rule_;
};

}  // namespace

template <typename Item>
Result<CharacterColumns> encrypt(const CharacterSheet<Item>& sheet, std::string_view key, EmptyTexts rule) {
  const Encryptor encryptor(key, rule);
  CharacterColumns out;
  auto name = encryptor.always(sheet.name);
  if (!name) return fail(name.error());
  // The first name ignores the rule and is always encrypted, so it is never NULL.
  out.first_name = std::move(*name);

  // Each step in the sheet's order; the first failure ends the walk.
  std::optional<error::AppError> failure;
  const auto put = [&](std::optional<std::string>& column, const std::optional<std::string>& plain) {
    if (failure) return;
    auto encrypted = encryptor.text(plain);
    if (!encrypted) {
      failure = encrypted.error();
      return;
    }
    column = std::move(*encrypted);
  };
  put(out.last_name, sheet.lastName);
  put(out.nickname, sheet.nickname);
  // Without an age the column is not assigned, whatever the rule. An age of 42 is encrypted as the
  // text "42".
  if (sheet.age) put(out.age, std::to_string(*sheet.age));
  put(out.gender, sheet.gender);
  put(out.species, sheet.species);
  put(out.nationality, sheet.nationality);
  // Under EncryptAll an empty status is stored as the encryption of "alive"; under StoreNull it
  // becomes NULL through Encryptor::text.
  const bool default_status = rule == EmptyTexts::EncryptAll && sheet.status.empty();
  put(out.status, default_status ? std::string("alive") : sheet.status);
  put(out.title, sheet.title);
  put(out.category, sheet.category);
  put(out.image, sheet.image);
  put(out.role, sheet.role);
  put(out.biography, sheet.biography);
  put(out.history, sheet.history);
  put(out.speech_pattern, sheet.speechPattern);
  put(out.catchphrase, sheet.catchphrase);
  put(out.residence, sheet.residence);
  put(out.notes, sheet.notes);
  put(out.color, sheet.color);
  if (failure) return fail(std::move(*failure));
  return out;
}

// The template is defined in this file, so these two item types are the only ones other files can
// encrypt.
template Result<CharacterColumns> encrypt(const CharacterSheet<AttributeName>&, std::string_view, EmptyTexts);
template Result<CharacterColumns> encrypt(const CharacterSheet<NameItem>&, std::string_view, EmptyTexts);

Result<std::optional<std::int64_t>> decrypt_age(const std::optional<std::string>& stored, std::string_view key) {
  // A missing or empty stored age means no age and is not decrypted. A decrypted text that is not
  // a number becomes 0, not an error.
  if (!stored || stored->empty()) return std::optional<std::int64_t>();
  auto plain = crypto::encryption::decrypt_data_with_user_key(*stored, key);
  if (!plain) return fail(plain.error());
  return std::optional<std::int64_t>(age_number(*plain));
}

Result<CharacterProps> decrypt_props(std::string character_id, const CharacterColumns& stored, std::string_view key) {
  CharacterProps props;
  props.id = std::move(character_id);
  // Each field in the sheet's order; after the first failure nothing more
  // is decrypted and that failure is the answer.
  crypto::FieldCipher cipher(key);
  props.name = cipher.decrypt(stored.first_name);
  props.lastName = cipher.decrypt(stored.last_name);
  props.nickname = cipher.decrypt(stored.nickname);
  // decrypt_age does not go through the cipher, so it is skipped once the cipher has failed, and
  // its own failure returns at once.
  if (!cipher.failure()) {
    auto age = decrypt_age(stored.age, key);
    if (!age) return fail(age.error());
    props.age = *age;
  }
  props.gender = cipher.decrypt(stored.gender);
  props.species = cipher.decrypt(stored.species);
  props.nationality = cipher.decrypt(stored.nationality);
  // A NULL or empty stored status reads as "alive" without decryption, matching the default that
  // encrypt writes under EncryptAll.
  const bool no_status = !stored.status || stored.status->empty();
  props.status = no_status ? std::string("alive") : cipher.decrypt(stored.status);
  props.title = cipher.decrypt(stored.title);
  props.category = cipher.decrypt(stored.category);
  props.image = cipher.decrypt(stored.image);
  props.role = cipher.decrypt(stored.role);
  props.biography = cipher.decrypt(stored.biography);
  props.history = cipher.decrypt(stored.history);
  props.speechPattern = cipher.decrypt(stored.speech_pattern);
  props.catchphrase = cipher.decrypt(stored.catchphrase);
  props.residence = cipher.decrypt(stored.residence);
  props.notes = cipher.decrypt(stored.notes);
  props.color = cipher.decrypt(stored.color);
  if (cipher.failure()) return fail(*cipher.failure());
  return props;
}

}  // namespace domains::character::stored_sheet
