// A help file is UTF-8 text. A line "[name]" begins the entry of the field of that name, and
// "[program]" that of the program. The first line of an entry is its hint; the rest is its text,
// in paragraphs that are parted by empty lines and wrapped to fit the window. An indented line
// begins a new line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

constexpr std::string_view PROGRAM_HELP = "program";

struct HelpEntry {
  std::string hint;
  std::string text;
};

class HelpFile {
 public:
  // A file that is missing or damaged never stops the work: help is then unavailable.
  explicit HelpFile(const std::filesystem::path& path);

  // Without such an entry there is no hint, and the text tells why.
  HelpEntry entry(std::string_view name) const;

 private:
  bool help_available() const { return problem_.empty(); }
  bool read_entries(std::istream& input);

  std::map<std::string, HelpEntry, std::less<>> entries_;
  std::string problem_;
};

// Shows a field's hint on the message row for as long as it lives, unless a message stands there.
class FieldEntryHint {
 public:
  FieldEntryHint(Terminal& terminal, std::string_view hint);
  FieldEntryHint(const FieldEntryHint&) = delete;
  FieldEntryHint& operator=(const FieldEntryHint&) = delete;
  ~FieldEntryHint();

 private:
  Terminal& terminal_;
  bool shown_;
};

}  // namespace zemlo
