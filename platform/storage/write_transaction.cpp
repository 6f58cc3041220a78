/*
 * Ties a SQLite transaction to a scope: the constructor begins it, commit ends it, and the
 * destructor undoes one that is still open.
 */
#include "platform/storage/write_transaction.h"

#include <exception>

namespace zemlo {

WriteTransaction::WriteTransaction(Database& database, RecordAccess access) : database_(database) {
  // Only the writing form sets the savepoint that undo_all_but_positions returns to, so inserts
  // may be noted in that form alone.
  database_.execute(access == READ_ONLY ? "BEGIN" : "BEGIN IMMEDIATE; SAVEPOINT start");
}

WriteTransaction::~WriteTransaction() {
  if (!database_.in_transaction()) return;
  try {
    if (!highest_positions_.empty()) undo_all_but_positions();
  } catch (const std::exception&) {
    // The disk is failing, and undoing the writes is all that still matters.
  }
  database_.roll_back();
}

void WriteTransaction::note_insert(const FileName& name, RecordPosition position) {
  // A later position replaces the earlier one, so inserts must be noted in rising order.
  highest_positions_[name] = position;
}

void WriteTransaction::commit() { database_.execute("COMMIT"); }

void WriteTransaction::undo_all_but_positions() {
  // This undoes the writes but keeps the transaction and its lock, so nobody can insert before the
  // positions are retired.
  database_.execute("ROLLBACK TO start");
  for (const auto& [name, highest] : highest_positions_) retire_positions(database_, name, highest);
  commit();
}

}  // namespace zemlo
