// The arguments of the commands that name one book, series, spell or
// character by its id alone, and of those that delete one world or location
// element by its id at a time. Each command keeps its own record name, the
// one the argument reader's complaints and the interface's generated types
// show:
//
//   inline constexpr std::string_view get_series_books_name = "GetSeriesBooksData";
//   using GetSeriesBooksData = SeriesIdArgument<get_series_books_name>;
#pragma once

#include <string>
#include <string_view>

#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains {

template <const std::string_view& Name>
struct BookIdArgument {
  std::string bookId;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(BookIdArgument, bookId);
};

template <const std::string_view& Name>
struct SeriesIdArgument {
  std::string seriesId;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(SeriesIdArgument, seriesId);
};

template <const std::string_view& Name>
struct SpellIdArgument {
  std::string spellId;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(SpellIdArgument, spellId);
};

template <const std::string_view& Name>
struct CharacterIdArgument {
  std::string characterId;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(CharacterIdArgument, characterId);
};

template <const std::string_view& Name>
struct ElementDeletion {
  std::string elementId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(ElementDeletion, elementId, deletedAt);
};

}  // namespace domains
