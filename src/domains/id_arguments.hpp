// The arguments of the commands that name one book or one series by its id
// alone. Each command keeps its own record name, the one the argument
// reader's complaints and the interface's generated types show:
//
//   inline constexpr std::string_view get_series_books_name = "GetSeriesBooksData";
//   using GetSeriesBooksData = SeriesIdArgument<get_series_books_name>;
#pragma once

#include <string>
#include <string_view>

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

}  // namespace domains
