// VELKORA_FOR_EACH_MEMBER(each, Type, a, b, c) expands to
// `each(Type, a), each(Type, b), each(Type, c)`, in the order given: the one
// list of members a record (json_record.hpp) or a stored row
// (declared_table.hpp) names when its keys are its members' names.
//
// A member is taken by each rescan VELKORA_DETAIL_EXPAND's nesting makes, so
// a list may hold up to 342 members; a longer one leaves
// VELKORA_DETAIL_FOR_EACH_AGAIN in the code and fails to compile.
#pragma once

#define VELKORA_DETAIL_EXPAND(...) \
  VELKORA_DETAIL_EXPAND4(VELKORA_DETAIL_EXPAND4(VELKORA_DETAIL_EXPAND4(VELKORA_DETAIL_EXPAND4(__VA_ARGS__))))
#define VELKORA_DETAIL_EXPAND4(...) \
  VELKORA_DETAIL_EXPAND3(VELKORA_DETAIL_EXPAND3(VELKORA_DETAIL_EXPAND3(VELKORA_DETAIL_EXPAND3(__VA_ARGS__))))
#define VELKORA_DETAIL_EXPAND3(...) \
  VELKORA_DETAIL_EXPAND2(VELKORA_DETAIL_EXPAND2(VELKORA_DETAIL_EXPAND2(VELKORA_DETAIL_EXPAND2(__VA_ARGS__))))
#define VELKORA_DETAIL_EXPAND2(...) \
  VELKORA_DETAIL_EXPAND1(VELKORA_DETAIL_EXPAND1(VELKORA_DETAIL_EXPAND1(VELKORA_DETAIL_EXPAND1(__VA_ARGS__))))
#define VELKORA_DETAIL_EXPAND1(...) __VA_ARGS__

#define VELKORA_FOR_EACH_MEMBER(each, Type, ...) \
  __VA_OPT__(VELKORA_DETAIL_EXPAND(VELKORA_DETAIL_FOR_EACH_STEP(each, Type, __VA_ARGS__)))
#define VELKORA_DETAIL_FOR_EACH_STEP(each, Type, member, ...) \
  each(Type, member) __VA_OPT__(, VELKORA_DETAIL_FOR_EACH_AGAIN VELKORA_DETAIL_PARENS(each, Type, __VA_ARGS__))
#define VELKORA_DETAIL_PARENS ()
#define VELKORA_DETAIL_FOR_EACH_AGAIN() VELKORA_DETAIL_FOR_EACH_STEP
