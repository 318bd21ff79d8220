// The stored form of a character's scalar fields and its way back, shared by
// the book and the series character services.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "domains/character/records.hpp"
#include "error/app_error.hpp"

namespace domains::character::stored_sheet {

// How absent and empty texts are stored: the book service encrypts every
// text (an absent optional one as the empty text) and defaults an empty
// status to "alive"; the series service stores an empty or absent text as
// NULL, except the name, which is always encrypted.
enum class EmptyTexts { EncryptAll, StoreNull };

// The 19 columns of a sheet, encrypted one by one in the sheet's order; the
// first failure is answered and nothing is written by the caller.
template <typename Item>
Result<CharacterColumns> encrypt(const CharacterSheet<Item>& sheet, std::string_view key, EmptyTexts rule);

// The age as stored: null or empty gives none; otherwise the decrypted text
// read as a signed 64-bit integer with an optional sign, anything else 0.
Result<std::optional<std::int64_t>> decrypt_age(const std::optional<std::string>& stored, std::string_view key);

// The decrypted scalar fields as the lists answer them (no link): NULL and
// the empty stored text read as "", an absent or empty status as "alive".
Result<CharacterProps> decrypt_props(std::string character_id, const CharacterColumns& stored, std::string_view key);

}  // namespace domains::character::stored_sheet
