/*
 * Reads a help file once, in the constructor, into a map by name and gives out copies of its
 * entries. If the file cannot be opened, has a line that is not UTF-8 or lacks the program's
 * entry, the map is emptied and the problem text answers for every name. FieldEntryHint works
 * apart from this, on the message row alone.
 */
#include "runtime/help_file.h"

#include <fstream>
#include <optional>

#include "platform/code_page.h"
#include "platform/text.h"

namespace zemlo {
namespace {

void add_line(HelpEntry& entry, const std::string& line) {
  // The hint is still empty after an empty line, so empty lines under a heading are passed over.
  if (entry.hint.empty()) {
    entry.hint = line;
  } else if (line.empty()) {
    // Several empty lines in a row make one gap, and those at the end are cut off in entry().
    if (!entry.text.empty() && !entry.text.ends_with('\n')) entry.text += "\n\n";
  } else {
    const bool begins_paragraph = entry.text.empty() || entry.text.ends_with('\n');
    const char* joint = line.starts_with(' ') ? "\n" : " ";
    entry.text += concat(begins_paragraph ? "" : joint, line);
  }
}

}  // namespace

HelpFile::HelpFile(const std::filesystem::path& path) {
  std::ifstream input(path);
  if (input && read_entries(input)) return;
  entries_.clear();
  problem_ = concat("The help file ", path.filename().string(), " is ",
                    input.is_open() ? "damaged" : "missing",
                    ". You can go on working; ask your administrator to install it again.");
}

bool HelpFile::read_entries(std::istream& input) {
  HelpEntry* entry = nullptr;
  for (std::string utf8; std::getline(input, utf8);) {
    if (utf8.ends_with('\r')) utf8.pop_back();
    const std::optional<std::string> line = from_utf8(trim_right(utf8));
    if (!line) return false;
    if (line->starts_with('[') && line->ends_with(']')) {
      // A name that comes twice goes on with its first entry, so its second hint becomes part of
      // the text.
      entry = &entries_[line->substr(1, line->size() - 2)];
    } else if (entry != nullptr) {
      add_line(*entry, *line);
    }
  }
  return entries_.contains(PROGRAM_HELP);
}

HelpEntry HelpFile::entry(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) {
    return {.text = help_available() ? "The help file says nothing about this." : problem_};
  }
  HelpEntry entry = found->second;
  // For a text of line feeds alone the search gives npos, and npos + 1 is 0, which empties it.
  entry.text.resize(entry.text.find_last_not_of('\n') + 1);
  return entry;
}

FieldEntryHint::FieldEntryHint(Terminal& terminal, std::string_view hint)
    : terminal_(terminal),
      shown_(!hint.empty() && terminal.screen().row_text(MESSAGE_ROW).empty()) {
  // Decided once, so that the destructor blanks the row only if this object wrote on it.
  if (shown_) terminal_.print({MESSAGE_ROW, 1}, fit(hint, LINE_WIDTH));
}

FieldEntryHint::~FieldEntryHint() {
  if (shown_) terminal_.blank_row(MESSAGE_ROW);
}

}  // namespace zemlo
