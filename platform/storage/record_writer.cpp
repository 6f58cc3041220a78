/*
 * Writes records with three fixed statements and notices other writers' changes by the revision
 * number. The SQL, keys_ and bind_record all follow the used key numbers in the same order,
 * because parameters are matched by place alone. update and remove end in write_if_unchanged,
 * which binds the position and revision last, as IF_UNCHANGED expects them.
 */
#include "platform/storage/record_writer.h"

#include "platform/storage/keys.h"
#include "platform/text.h"

namespace zemlo {
namespace {

constexpr std::string_view IF_UNCHANGED = " WHERE position = ? AND revision = ?";

std::string insert_sql(const FileName& name, const FileShape& shape) {
  // NULL lets SQLite choose the position, and 0 is the first revision. A file with two keys gets
  // VALUES (NULL, 0, ?, ?, ?).
  std::string sql = concat("INSERT INTO ", name.table(), " VALUES (NULL, 0, ?");
  for (std::size_t keys = used_key_numbers(shape).size(); keys > 0; --keys) sql += ", ?";
  return sql + ")";
}

std::string update_sql(const FileName& name, const FileShape& shape) {
  std::string sql = concat("UPDATE ", name.table(), " SET revision = revision + 1, record = ?");
  for (const int number : used_key_numbers(shape)) sql += concat(", ", key_column(number), " = ?");
  return concat(sql, IF_UNCHANGED);
}

}  // namespace

RecordWriter::RecordWriter(Database& database, const FileName& name, const FileShape& shape)
    : database_(database),
      insert_(database, insert_sql(name, shape)),
      update_(database, update_sql(name, shape)),
      remove_(database, concat("DELETE FROM ", name.table(), IF_UNCHANGED)) {
  for (const int number : used_key_numbers(shape)) keys_.push_back({shape.keys[number]});
}

FileStatus RecordWriter::insert(std::string_view bytes, StoredRecord& inserted) {
  Query query(insert_);
  bind_record(query, bytes);
  if (!query.write()) return STATUS_DUPLICATE_KEY;
  inserted.position = database_.last_inserted_row();
  inserted.revision = 0;
  inserted.bytes = bytes;
  return STATUS_SUCCESS;
}

FileStatus RecordWriter::update(std::string_view bytes, StoredRecord& record) {
  Query query(update_);
  bind_record(query, bytes);
  const FileStatus status = write_if_unchanged(query, record);
  if (status == STATUS_SUCCESS) {
    // Keeps step with the SQL: a record held at revision 3 is now 4 in both places, so it can be
    // updated again without being read anew.
    ++record.revision;
    record.bytes = bytes;
  }
  return status;
}

FileStatus RecordWriter::remove(const StoredRecord& record) {
  Query query(remove_);
  return write_if_unchanged(query, record);
}

void RecordWriter::bind_record(Query& query, std::string_view bytes) {
  query.bind(bytes);
  for (BoundKey& key : keys_) {
    // The value is kept in keys_ rather than in a local, so it is still there when the query runs.
    key.value = key_of(key.definition, bytes);
    query.bind(key.value);
  }
}

FileStatus RecordWriter::write_if_unchanged(Query& query, const StoredRecord& record) {
  if (!query.bind(record.position).bind(record.revision).write()) return STATUS_DUPLICATE_KEY;
  // The statement also succeeds when no row matches, which means that the record was changed or
  // deleted since it was read; only the changed row tells the difference.
  return database_.last_write_changed_a_row() ? STATUS_SUCCESS : STATUS_CONFLICT;
}

}  // namespace zemlo
