/*
 * Keeps Change and Delete from overwriting another workstation's work. The record's position and
 * stored image are kept first; the check before the write and the handling of a conflict both read
 * the record again and compare it with that image. The check also notes the neighbor from which
 * the search goes on after the write, so it must run before reposition_after_write.
 */
#include "engine/kept_record.h"

#include "engine/main_file.h"
#include "engine/search.h"

namespace zemlo {
namespace {

constexpr int MOST_WRITE_ATTEMPTS = 20;

// Compares what the file held, not the buffer, which a program may touch up for display.
FileStatus read_again(FormState& state, const KeptRecord& kept, FileStatus when_different) {
  const FileStatus status = restore_record_position(state, kept.position);
  if (status != STATUS_SUCCESS) return status;
  return state.form.main_file->stored_image() == kept.image ? STATUS_SUCCESS : when_different;
}

FileStatus resolve_write_conflict(FormState& state, const KeptRecord& kept) {
  const FieldValue buffer = state.form.main_file->record_buffer();
  // Reading again overwrites the buffer, so the clerk's version is set aside. It returns only when
  // the stored record is unchanged; if the image differs, the buffer keeps the newly read version.
  const std::string clerks_version = buffer.str();
  const FileStatus status = read_again(state, kept, STATUS_RELOADED);
  if (status != STATUS_SUCCESS) return status;
  buffer.store(clerks_version);
  return STATUS_RETRY;
}

// Sets the search up so that the neighbor is the first record it looks at.
bool turn_search_to_neighbor(FormState& state, const KeptRecord& kept) {
  SearchDirection& direction = state.search.direction;
  const bool forward = direction == DIR_NEXT;
  if (!kept.neighbor) {
    // No neighbor was found beyond the record, so the search comes in from that end of the file.
    direction = forward ? DIR_FROM_LAST : DIR_FROM_FIRST;
    return true;
  }
  if (restore_record_position(state, *kept.neighbor) != STATUS_SUCCESS) return false;
  // Going forward through A, B and C with B deleted, the neighbor is C. Stepping back to A makes
  // the next step forward land on C. If nothing lies before C, the search starts from the first
  // record instead.
  if (access_main_file(state, forward ? OP_GET_PREVIOUS : OP_GET_NEXT) != STATUS_SUCCESS) {
    direction = forward ? DIR_FROM_FIRST : DIR_FROM_LAST;
  }
  return true;
}

}  // namespace

KeptRecord keep_current_record(FormState& state) {
  return {.position = save_record_position(state),
          .key = current_key(state),
          .image = std::string(state.form.main_file->stored_image())};
}

FileStatus check_record_unchanged(FormState& state, KeptRecord& kept) {
  if (state.entry.list_edit_mode) return STATUS_SUCCESS;
  const FieldValue buffer = state.form.main_file->record_buffer();
  const std::string clerks_version = buffer.str();

  kept.neighbor.reset();
  const FileOperation step = state.search.direction == DIR_NEXT ? OP_GET_NEXT : OP_GET_PREVIOUS;
  // This moves the current record to the neighbor. read_again must follow, as it goes back to the
  // kept position before the write.
  if (access_main_file(state, step) == STATUS_SUCCESS) kept.neighbor = save_record_position(state);

  const FileStatus status = read_again(state, kept, STATUS_CHANGED);
  // Both reads went through the buffer, so the clerk's version is put back whatever the outcome.
  buffer.store(clerks_version);
  return status;
}

FileStatus write_with_retry(FormState& state, FileOperation write, const KeptRecord& kept) {
  for (int attempt = 0; attempt < MOST_WRITE_ATTEMPTS; ++attempt) {
    FileStatus status = access_main_file(state, write);
    if (status == STATUS_CONFLICT) status = resolve_write_conflict(state, kept);
    // Only a conflict over an unchanged record is tried again; success, a reloaded record or
    // another failure ends the loop at once.
    if (status != STATUS_RETRY) return status;
  }
  return STATUS_CONFLICT;
}

void reposition_after_write(FormState& state, const KeptRecord& kept) {
  if (state.entry.list_edit_mode) return;
  if (!turn_search_to_neighbor(state, kept) || search_records(state) != SEARCH_FOUND) {
    state.entry.entry_mode = MODE_NONE;
  }
}

}  // namespace zemlo
