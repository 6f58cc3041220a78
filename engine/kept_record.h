// How Change and Delete keep from writing over what another workstation has done.
#pragma once

#include <optional>
#include <string>

#include "engine/form_state.h"

namespace zemlo {

// The engine's own outcomes, beside those of the record manager.
constexpr FileStatus STATUS_CHANGED{1};    // the stored record is not the one the clerk saw
constexpr FileStatus STATUS_RELOADED{-1};  // and that other version is now in the buffer
constexpr FileStatus STATUS_RETRY{-999};

// The record under Change or Delete, as the clerk found it.
struct KeptRecord {
  RecordPosition position = 0;
  std::string key;
  std::string image;
  std::optional<RecordPosition> neighbor;  // in the direction of the last search
};

KeptRecord keep_current_record(FormState& state);

// Before the record leaves its place in the file: notes its neighbor and reads it again. The buffer
// stays as it is.
FileStatus check_record_unchanged(FormState& state, KeptRecord& kept);

// Updates or deletes. STATUS_CONFLICT means that the record is unchanged but the write never got
// through; the buffer then still holds the clerk's version. A program's refusal comes back as it
// is.
FileStatus write_with_retry(FormState& state, FileOperation write, const KeptRecord& kept);

// After the record has left its place: goes to the next matching record, or else to the top level.
void reposition_after_write(FormState& state, const KeptRecord& kept);

}  // namespace zemlo
