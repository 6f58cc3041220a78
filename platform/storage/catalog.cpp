/*
 * Records which files a database holds and gives each its own table, with a column and an index
 * for each key in use. FileName checks its text when it is made, and the SQL here takes the table
 * name from it without quoting. add_file writes the header to the catalog and then makes the
 * table, while find_file looks for the table first and then reads the header, so the two must
 * change in one transaction.
 */
#include "platform/storage/catalog.h"

#include <algorithm>
#include <optional>

#include "platform/storage/failures.h"
#include "platform/text.h"

namespace zemlo {
namespace {

bool is_letter_or_digit(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
         (character >= '0' && character <= '9');
}

bool has_table(Database& database, const std::string& table) {
  // Query binds strings as blobs, and SQLite never finds a blob equal to a text, so without the
  // CAST no name would match.
  Statement find(database, "SELECT 1 FROM sqlite_schema WHERE name = CAST(? AS TEXT)");
  return Query(find).bind(table).next_row();
}

void create_table(Database& database, const FileName& name, const FileShape& shape) {
  const std::string table = name.table();
  std::string columns =
      "position INTEGER PRIMARY KEY AUTOINCREMENT, revision INTEGER NOT NULL, record BLOB NOT NULL";
  std::string indexes;
  for (const int number : used_key_numbers(shape)) {
    const std::string column = key_column(number);
    columns += concat(", ", column, " BLOB NOT NULL");
    // Key 0 of a file ABC gives CREATE UNIQUE INDEX file_ABC_key_0 ON file_ABC (key_0); here
    // UNIQUE is what makes Query::write return false for a repeated key.
    indexes += concat("CREATE ", shape.keys[number].allows_equal_keys ? "" : "UNIQUE ", "INDEX ",
                      table, "_", column, " ON ", table, " (", column, ");");
  }
  database.execute(concat("CREATE TABLE ", table, " (", columns, ");", indexes));

  // SQLite makes sqlite_sequence with the first AUTOINCREMENT table, so this must follow the
  // CREATE. SQLite itself would add the row only at the first insert, and until then
  // retire_positions would find nothing to update.
  Statement start_counting(database, "INSERT INTO sqlite_sequence VALUES (CAST(? AS TEXT), 0)");
  Query(start_counting).bind(table).write();
}

}  // namespace

// SQLite takes no notice of case in the name of a table, so neither does the name of a file.
FileName::FileName(std::string_view text) : text_(to_upper(text)) {
  if (!text.empty() && std::all_of(text.begin(), text.end(), is_letter_or_digit)) return;
  throw RunTimeError(ERROR_BAD_FILE_NAME,
                     "A file name or user code may hold only letters and digits. "
                     "Ask your administrator to check your user code.");
}

std::string key_column(int key_number) { return "key_" + std::to_string(key_number); }

std::vector<int> used_key_numbers(const FileShape& shape) {
  std::vector<int> numbers;
  for (int number = 0; number < std::ssize(shape.keys); ++number) {
    // A slot without segments is skipped, but the others keep their numbers: with slots 0 and 2 in
    // use the result is {0, 2}.
    if (!shape.keys[number].segments.empty()) numbers.push_back(number);
  }
  return numbers;
}

FileShape find_file(Database& database, const FileName& name) {
  // This comes first because a new database has no catalog, and a SELECT from it would be reported
  // as damage, not as a missing file.
  if (!has_table(database, name.table())) {
    throw missing(concat("The file ", name.text(), " is missing."));
  }
  Statement find(database, "SELECT header FROM catalog WHERE name = CAST(? AS TEXT)");
  Query query(find);
  if (query.bind(name.text()).next_row()) {
    if (const auto shape = read_index_header(query.bytes(0))) return *shape;
  }
  throw damage(concat("The description of the file ", name.text(), " is damaged."));
}

void add_file(Database& database, const FileName& name, const FileShape& shape) {
  if (has_table(database, name.table())) {
    if (find_file(database, name) == shape) return;
    throw bad_call(concat("The file ", name.text(), " already exists with another layout."));
  }
  database.execute("CREATE TABLE IF NOT EXISTS catalog (name TEXT PRIMARY KEY, header BLOB)");
  const std::string header = write_index_header(shape).value();
  Statement enter(database, "REPLACE INTO catalog VALUES (CAST(? AS TEXT), ?)");
  Query(enter).bind(name.text()).bind(header).write();
  create_table(database, name, shape);
}

void retire_positions(Database& database, const FileName& name, RecordPosition highest) {
  // SQLite gives the next record one more than the larger of seq and the highest position in the
  // table, so 17 here leads to 18 even if no record is left.
  Statement advance(database, "UPDATE sqlite_sequence SET seq = ? WHERE name = CAST(? AS TEXT)");
  Query(advance).bind(highest).bind(name.table()).write();
}

}  // namespace zemlo
