/*
 * Builds TypeScript declarations from record descriptions in two passes. reference stores each
 * record's fields under its name and direction and returns a marker. Only after every record is
 * known do resolve and declarations turn markers into final names. A name whose argument and
 * answer bodies differ, directly or through a record it contains, is split, and its argument form
 * gets the suffix "Input". in_progress_ stops recursion through self-containing records, and
 * conflicts_ gathers names met with two bodies in one direction.
 */
#include "app/typescript_types.hpp"

#include <algorithm>

namespace app::typescript {
namespace {

// A record in a type text: \x01<name>\x02<a|r>\x03, resolved by name at the end.
constexpr char marker_start = '\x01';
constexpr char marker_direction = '\x02';
constexpr char marker_end = '\x03';

// Type texts are compared with their markers, so direction letters count here.
bool same_field(const FieldText& a, const FieldText& b) {
  return a.key == b.key && a.type == b.type && a.may_be_absent == b.may_be_absent;
}

// The four-iterator form makes bodies of different lengths unequal.
bool same_body(const std::vector<FieldText>& a, const std::vector<FieldText>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_field);
}

// The names of the records a type text refers to.
std::vector<std::string> referred_names(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t start = text.find(marker_start); start != std::string::npos;
       start = text.find(marker_start, start + 1)) {
    // Takes the characters between marker_start and the next marker_direction; for a marker of
    // record Tag, that is "Tag".
    names.push_back(text.substr(start + 1, text.find(marker_direction, start) - start - 1));
  }
  return names;
}

// The body with the direction of every record it refers to taken out, to
// compare a record's two forms.
std::vector<FieldText> without_directions(std::vector<FieldText> body) {
  for (auto& field : body) {
    std::string plain;
    for (std::size_t i = 0; i < field.type.size(); ++i) {
      // Drops the direction byte and the letter after it. marker_start and marker_end stay, so the
      // argument and answer markers of one record compare equal.
      if (field.type[i] == marker_direction) ++i;  // skips the direction letter too
      else plain += field.type[i];
    }
    field.type = std::move(plain);
  }
  return body;
}

}  // namespace

namespace detail {
// A spaced element is a union and needs parentheses. "number" becomes "number[]", and "string |
// null" becomes "(string | null)[]".
std::string list_of(const std::string& element) {
  return element.find(' ') == std::string::npos ? element + "[]" : "(" + element + ")[]";
}
}  // namespace detail

std::string RecordSet::reference(std::string_view name, Direction direction,
                                 const std::function<std::vector<FieldText>()>& fields) {
  Key key{std::string(name), direction};
  std::string marker = marker_start + key.name + marker_direction + (direction == Direction::argument ? 'a' : 'r') +
                       marker_end;
  // A key already being described returns its marker without calling `fields` again, which ends
  // recursion.
  if (!in_progress_.insert(key).second) return marker;
  // `fields` may call reference for inner records, so the key stays in in_progress_ until it
  // returns.
  std::vector<FieldText> body = fields();
  in_progress_.erase(key);
  // The first body stays. A different later body adds its conflict message once, however often it
  // repeats.
  auto [entry, inserted] = records_.try_emplace(key, body);
  if (!inserted && !same_body(entry->second, body)) {
    std::string conflict = "two different records are named " + key.name;
    if (std::ranges::find(conflicts_, conflict) == conflicts_.end()) conflicts_.push_back(std::move(conflict));
  }
  return marker;
}

std::set<std::string> RecordSet::split_names() const {
  std::set<std::string> split;
  for (const auto& [key, body] : records_) {
    if (key.direction != Direction::argument) continue;
    auto answer = records_.find({key.name, Direction::answer});
    if (answer != records_.end() && !same_body(without_directions(body), without_directions(answer->second))) {
      split.insert(key.name);
    }
  }
  // A record that contains a split record in both its forms is split too.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [key, body] : records_) {
      if (key.direction != Direction::argument || split.contains(key.name)) continue;
      // Only a name seen from both sides has two forms that could be told apart.
      if (!records_.contains({key.name, Direction::answer})) continue;
      for (const auto& field : body) {
        for (const auto& inner : referred_names(field.type)) {
          if (split.contains(inner) && !split.contains(key.name)) {
            split.insert(key.name);
            grew = true;
          }
        }
      }
    }
  }
  return split;
}

std::string RecordSet::resolve(const std::string& type_text) const {
  const std::set<std::string> split = split_names();
  std::string out;
  for (std::size_t i = 0; i < type_text.size(); ++i) {
    if (type_text[i] != marker_start) {
      out += type_text[i];
      continue;
    }
    const std::size_t direction = type_text.find(marker_direction, i);
    const std::string name = type_text.substr(i + 1, direction - i - 1);
    out += name;
    // Only argument markers of split names gain the suffix, so a split Tag reads "TagInput" as an
    // argument and "Tag" as an answer.
    if (type_text[direction + 1] == 'a' && split.contains(name)) out += "Input";
    // Jumps to marker_end, and the loop's ++i steps past it.
    i = type_text.find(marker_end, direction);
  }
  return out;
}

std::string RecordSet::declarations() const {
  const std::set<std::string> split = split_names();
  std::string out;
  for (const auto& [key, body] : records_) {
    // One declaration serves both sides unless the forms differ.
    if (key.direction == Direction::argument && records_.contains({key.name, Direction::answer}) &&
        !split.contains(key.name)) {
      // The answer form's declaration then serves both sides.
      continue;
    }
    const std::string name = key.name + (key.direction == Direction::argument && split.contains(key.name) ? "Input" : "");
    if (body.empty()) {
      // The reader skips keys it does not know: a record without fields
      // takes any object.
      out += "export type " + name + " = Record<string, " +
             (key.direction == Direction::argument ? "unknown" : "never") + ">;\n\n";
      continue;
    }
    out += "export interface " + name + " {\n";
    for (const auto& field : body) {
      // An absent-allowed field gets "?", and its type text is resolved so inner records get their
      // final names.
      out += "  " + field.key + (field.may_be_absent ? "?: " : ": ") + resolve(field.type) + ";\n";
    }
    out += "}\n\n";
  }
  return out;
}

}  // namespace app::typescript
