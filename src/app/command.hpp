// The common road of a command: read its parameters from the call by their
// field tables, run the routine, answer once with JSON or a rejection.
//
// A command is declared as a routine plus its parameter keys:
//
//   table.add(command("get_chapters", domains::chapter::commands::get_chapters,
//                     param<std::string>("bookId")));
//
// where the routine is `Result<R> get_chapters(AppState&, std::string)`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/app_state.hpp"
#include "app/typescript_types.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace app {

using helpers::json_record::Json;
using helpers::json_record::OrderedJson;

// One call as a front door hands it over.
struct CommandCall {
  Json arguments = Json::object();
  // The page sent raw bytes instead of a JSON value.
  bool bytes_payload = false;
};

// The one answer of a call: a JSON value that resolves it, or the rejection
// value (always a JSON string) that rejects it.
struct CommandReply {
  bool resolved = true;
  OrderedJson value;

  static CommandReply ok(OrderedJson value) { return {true, std::move(value)}; }
  static CommandReply rejected(std::string message) { return {false, OrderedJson(std::move(message))}; }
};

// The refusal of a call whose arguments nest deeper than anything the
// program handles (helpers::nested_deeper_than), at either front door.
inline constexpr std::string_view arguments_nested_too_deeply = "The command's arguments are nested too deeply.";

using CommandHandler = std::function<CommandReply(AppState&, const CommandCall&)>;

// What a command reads and answers, in the interface's terms: the generated
// command table of the interface is written from these.
using TypeDescriber = std::string (*)(typescript::RecordSet&, typescript::Direction);

struct ParamSignature {
  std::string key;
  TypeDescriber type;
  // The call may leave the key out.
  bool may_be_absent = false;
};

struct CommandSignature {
  std::vector<ParamSignature> params;
  TypeDescriber answer = nullptr;
};

struct CommandDefinition {
  std::string name;
  CommandHandler handler;
  CommandSignature signature;
};

template <typename T>
struct Param {
  std::string_view key;
};

template <typename T>
ParamSignature signature_of(const Param<T>& p) {
  return {std::string(p.key), &typescript::describe<T>, helpers::json_record::is_optional<T>::value};
}

template <typename T>
constexpr Param<T> param(std::string_view key) {
  return {key};
}

namespace detail {

std::string invalid_args(std::string_view key, std::string_view command, std::string_view complaint);

template <typename T>
std::optional<std::string> read_param(const CommandCall& call, std::string_view command, const Param<T>& p,
                                      std::optional<T>& out) {
  if (call.bytes_payload) {
    return invalid_args(p.key, command,
                        "command " + std::string(command) + " expected a value for key " + std::string(p.key) +
                            " but the IPC call used a bytes payload");
  }
  const Json* value = nullptr;
  if (call.arguments.is_object()) {
    auto found = call.arguments.find(p.key);
    if (found != call.arguments.end()) value = &*found;
  }
  if (value == nullptr) {
    if constexpr (helpers::json_record::is_optional<T>::value) {
      out.emplace();
      return std::nullopt;
    }
    return invalid_args(p.key, command,
                        "command " + std::string(command) + " missing required key " + std::string(p.key));
  }
  T read{};
  if (auto complaint = helpers::json_record::read_value(*value, read)) return invalid_args(p.key, command, *complaint);
  out = std::move(read);
  return std::nullopt;
}

template <typename R>
CommandReply reply_of(Result<R>&& result) {
  if (!result) return CommandReply::rejected(result.error().user_message());
  if constexpr (std::is_void_v<R>) {
    return CommandReply::ok(nullptr);
  } else {
    return CommandReply::ok(helpers::json_record::to_json(*result));
  }
}

}  // namespace detail

// Builds the wrapper of one command from its routine and its parameters in
// the order they are read. The first parameter that cannot be read ends the
// call before the routine runs.
template <typename Routine, typename... Ts>
CommandDefinition command(std::string name, Routine routine, Param<Ts>... params) {
  using Answer = typename std::invoke_result_t<Routine&, AppState&, Ts...>::value_type;
  CommandSignature signature{{signature_of(params)...}, &typescript::describe<Answer>};
  CommandHandler handler = [name, routine, params...](AppState& state, const CommandCall& call) -> CommandReply {
    std::tuple<std::optional<Ts>...> values;
    std::optional<std::string> refusal;
    // Read in declaration order, stopping at the first refusal.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      [[maybe_unused]] auto params_tuple = std::tuple<Param<Ts>...>(params...);
      ((refusal ? void() : void(refusal = detail::read_param(call, name, std::get<I>(params_tuple), std::get<I>(values)))),
       ...);
    }(std::index_sequence_for<Ts...>{});
    if (refusal) return CommandReply::rejected(std::move(*refusal));
    return std::apply(
        [&](auto&... value) { return detail::reply_of(routine(state, std::move(*value)...)); }, values);
  };
  return {std::move(name), std::move(handler), std::move(signature)};
}

}  // namespace app
