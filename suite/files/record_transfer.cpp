#include "suite/files/record_transfer.h"

#include <array>
#include <istream>
#include <ostream>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/installation_settings.h"
#include "platform/storage/keys.h"
#include "platform/text.h"
#include "records/work_file.h"
#include "suite/files/installed_file.h"

namespace zemlo {
namespace {

using Records = std::vector<std::string>;

constexpr std::string_view DUPLICATE_KEY = "duplicate key";

std::runtime_error bad_line(const DataFile& file, std::size_t index, std::string_view problem) {
  return std::runtime_error(concat(file.file_name(), ", line ", std::to_string(index + 1), ": ",
                                   problem, ". Nothing was loaded."));
}

const KeyDefinition& first_key(const DataFile& file) {
  return file.description().shape.keys.front();
}

// Neither can be seen in the line, so the reason names it. Nothing when the line has neither.
std::optional<std::string_view> invisible_character(std::string_view line) {
  if (line.ends_with('\r')) {
    return "it ends in a carriage return, as a line of a file with CRLF line ends does";
  }
  if (line.find('\r') != std::string_view::npos) return "it holds a carriage return";
  if (line.find('\t') != std::string_view::npos) return "it holds a tab";
  return std::nullopt;
}

// Whatever its characters: a line of another character set is not taken for one of ours.
bool is_utf8(std::string_view text) {
  constexpr std::array<char32_t, 5> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t MOST = 0x10FFFF;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || text.size() < length) return false;
    char32_t code = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (const char next : text.substr(1, length - 1)) {
      if ((static_cast<unsigned char>(next) & 0xC0) != 0x80) return false;
      code = (code << 6) | (static_cast<unsigned char>(next) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < LEAST_OF_LENGTH[length] || code > MOST || surrogate) return false;
    text.remove_prefix(length);
  }
  return true;
}

// To the end before anything is written, so that slow input never keeps a clerk waiting.
Records read_records(const DataFile& file, std::istream& lines) {
  const int length = file.record_buffer().width();
  Records records;
  for (std::string line; std::getline(lines, line);) {
    // A line that was left out by mistake would otherwise become a record of blanks.
    if (line.empty()) throw bad_line(file, records.size(), "it is empty");
    if (const auto reason = invisible_character(line)) {
      throw bad_line(file, records.size(), *reason);
    }
    if (!is_utf8(line)) throw bad_line(file, records.size(), "it is not UTF-8");
    const std::optional<std::string> record = from_utf8(line);
    if (!record) throw bad_line(file, records.size(), "a character is not in code page 437");
    if (length_of(*record) > length) {
      throw bad_line(file, records.size(),
                     concat("too long for a record of ", std::to_string(length), " characters"));
    }
    records.push_back(fit(*record, length));
    // No program can find, change or delete a record without its key.
    if (fn_is_blank(key_of(first_key(file), records.back()))) {
      throw bad_line(file, records.size() - 1, "its key is blank");
    }
  }
  if (lines.bad()) throw bad_line(file, records.size(), "it cannot be read");
  return records;
}

// Looked for before anything is written: creating a file cannot be undone, and a replacing load
// would write the later of two lines over the earlier one, even in a file that admits equal keys.
void refuse_repeated_keys(const DataFile& file, const Records& records, LoadMode mode) {
  const KeyDefinition& key = first_key(file);
  if (key.allows_equal_keys && mode == ADD_ONLY) return;
  std::set<std::string> seen;
  for (std::size_t index = 0; index < records.size(); ++index) {
    if (!seen.insert(key_of(key, records[index])).second)
      throw bad_line(file, index, DUPLICATE_KEY);
  }
}

FileStatus store_record(DataFile& file, const std::string& record, LoadMode mode) {
  file.record_buffer().store(record);
  const bool replaces = mode == REPLACE_SAME && file.get_equal();
  file.record_buffer().store(record);  // the read has written over it
  return replaces ? file.update() : file.insert();
}

bool lies_on_file_share(const DataFile& file) {
  return read_installation_settings(file.files().handover().installation_settings).network_mode;
}

void print_current(const DataFile& file, std::ostream& lines) {
  lines << to_utf8(file.record_buffer()) << '\n';
}

// The values printed of every key that admits no equal ones.
class PrintedKeys {
 public:
  explicit PrintedKeys(const FileShape& shape) {
    for (const KeyDefinition& key : shape.keys) {
      if (!key.segments.empty() && !key.allows_equal_keys) keys_.emplace_back(key, Values());
    }
  }

  // False when a value of one of the record's keys has been printed before.
  bool note(std::string_view record) {
    for (auto& [key, printed] : keys_) {
      if (!printed.insert(key_of(key, record)).second) return false;
    }
    return true;
  }

 private:
  using Values = std::unordered_set<std::string>;
  std::vector<std::pair<KeyDefinition, Values>> keys_;
};

// One read over the whole dump, which in the log's mode keeps no clerk waiting. The log grows
// until it ends, because the writers cannot empty it while a reader may need what it holds.
void print_one_state(DataFile& file, std::ostream& lines) {
  Transaction one_read = file.files().begin_transaction();
  for (bool found = file.get_first(); found && lines; found = file.get_next()) {
    print_current(file, lines);
  }
  one_read.commit();
}

// On a file share a read as long as the dump would keep the clerks' saves waiting, so the file is
// read a few records at a time. What is stored once the dump has begun, also a record removed and
// stored again, comes later in the order of insertion and is left out. A key can then come twice
// only where a clerk has given a printed one to another record meanwhile.
void print_what_stood_at_the_start(DataFile& file, std::ostream& lines) {
  if (file.access(OP_GET_LAST) != STATUS_SUCCESS) return;
  const RecordPosition last_at_the_start = file.record_position();
  PrintedKeys printed(file.description().shape);
  for (bool found = file.get_first(); found && lines && file.record_position() <= last_at_the_start;
       found = file.get_next()) {
    if (!printed.note(file.record_buffer())) {
      throw std::runtime_error(concat("The records of ", file.file_name(),
                                      " cannot be printed: a key that was printed already was "
                                      "given to another record meanwhile. Try again."));
    }
    print_current(file, lines);
  }
}

}  // namespace

void load_records(const std::filesystem::path& folder, const std::string& file_name,
                  std::istream& lines, LoadMode mode) {
  InstalledFile file(folder, file_name, READ_AND_WRITE);
  const Records records = read_records(*file, lines);
  if (mode == REPLACE_SAME || file->description().per_user) {
    refuse_repeated_keys(*file, records, mode);
  }
  if (file->description().per_user) {
    open_or_create_work_file(*file);
  } else {
    file->open();
  }

  Transaction transaction = file->files().begin_transaction();
  for (std::size_t index = 0; index < records.size(); ++index) {
    const FileStatus status = store_record(*file, records[index], mode);
    if (status == STATUS_DUPLICATE_KEY) throw bad_line(*file, index, DUPLICATE_KEY);
    if (status != STATUS_SUCCESS) throw bad_line(*file, index, "it cannot be written");
  }
  transaction.commit();
}

void dump_records(const std::filesystem::path& folder, const std::string& file_name,
                  std::ostream& lines) {
  // Whoever may only read the installation may also print it.
  InstalledFile file(folder, file_name, READ_ONLY);
  file->open();
  file->use_key(INSERTION_ORDER);
  if (lies_on_file_share(*file)) {
    print_what_stood_at_the_start(*file, lines);
  } else {
    print_one_state(*file, lines);
  }
  if (!lines.flush()) {
    throw std::runtime_error("The records of " + file_name + " cannot be printed.");
  }
}

}  // namespace zemlo
