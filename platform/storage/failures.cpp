/*
 * Turns SQLite result codes, errno values and the storage code's own findings into RunTimeErrors
 * that a user can act on. A code or errno is first classified as an ErrorNumber, which then
 * selects both the usual finding and the advice after it; the other functions bring a finding of
 * their own. The SQLite code travels along as status_detail, which connect_reader examines, while
 * the number decides whether connect tries again.
 */
#include "platform/storage/failures.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/database.h"
#include "platform/text.h"

namespace zemlo {
namespace {

// Connections give extended result codes, whose low byte is the primary one: a failed read is 266,
// and 266 & 0xFF is 10, SQLITE_IOERR.
constexpr int PRIMARY_RESULT_MASK = 0xFF;

std::string_view advice(ErrorNumber number) {
  switch (number) {
    case ERROR_FILE_NOT_FOUND: return "Ask your administrator to check the installation.";
    case ERROR_DISK_FULL: return "Ask your administrator to make room, then try again.";
    case ERROR_FILE_BUSY: return "Try again in a moment.";
    case ERROR_PERMISSION_DENIED: return "Ask your administrator for the right to change them.";
    case ERROR_FILE_DAMAGED: return "Stop work and ask your administrator to restore a backup.";
    case ERROR_INPUT_OUTPUT: return "Ask your administrator to check the disk and the network.";
    default: return "Tell your administrator.";
  }
}

// These have no full stop, because failure_from adds the cause: "The disk is full (database or
// disk is full)."
std::string_view usual_finding(ErrorNumber number) {
  switch (number) {
    case ERROR_FILE_NOT_FOUND: return "The data files are not all there";
    case ERROR_DISK_FULL: return "The disk is full";
    case ERROR_FILE_BUSY: return "Another workstation is keeping the data files busy";
    case ERROR_PERMISSION_DENIED: return "The data files are protected";
    case ERROR_FILE_DAMAGED: return "The data files are damaged";
    default: return "The data files could not be read or written";
  }
}

// The finding must be a whole sentence with its full stop, since the advice follows after a space.
RunTimeError failure(ErrorNumber number, std::string_view finding, int result_code = 0) {
  return {number, concat(finding, " ", advice(number)), {.status_detail = result_code}};
}

RunTimeError failure_from(ErrorNumber number, std::string_view cause, int result_code = 0) {
  return failure(number, concat(usual_finding(number), " (", cause, ")."), result_code);
}

ErrorNumber classify_errno(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR: return ERROR_FILE_NOT_FOUND;
    case ENOSPC:
    case EDQUOT:
    // connect ignores SIGXFSZ, so a write beyond the user's limit on file size arrives here as an
    // errno.
    case EFBIG: return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_PERMISSION_DENIED;
    default: return ERROR_INPUT_OUTPUT;
  }
}

ErrorNumber classify_result(int result_code, int error_number) {
  // This must precede the switch. SQLITE_READONLY_RECOVERY is 264, and 264 & 0xFF is 8,
  // SQLITE_READONLY, so a short wait for a writer would be reported as a lack of rights and
  // connect would not try again.
  if (Database::awaits_mending(result_code)) return ERROR_FILE_BUSY;
  switch (result_code & PRIMARY_RESULT_MASK) {
    case SQLITE_BUSY:
    case SQLITE_PROTOCOL: return ERROR_FILE_BUSY;
    case SQLITE_FULL: return ERROR_DISK_FULL;
    case SQLITE_PERM:
    case SQLITE_READONLY: return ERROR_PERMISSION_DENIED;
    case SQLITE_ERROR:  // our SQL is sound, so a table is not as it was made
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ERROR_FILE_DAMAGED;
    // These codes say only that the system refused something; the errno tells a full disk from a
    // missing file or a lack of rights.
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return classify_errno(error_number);
    default: return ERROR_INPUT_OUTPUT;
  }
}

}  // namespace

RunTimeError database_failure(sqlite3* connection, int result_code) {
  // A writer that was stopped in the middle of a save has left what only a writer can undo. More
  // rights would not help this user: the next writer to come undoes it.
  if (result_code == SQLITE_READONLY_ROLLBACK) {
    return {ERROR_PERMISSION_DENIED,
            "A save that was cut short is still to be undone. Somebody who may write the "
            "installation undoes it by opening it once, with any program or zemlo-files command.",
            {.status_detail = result_code}};
  }
  // SQLite does not keep the errno of a commit that failed, but leaves it in place.
  const int latest_errno = errno;
  // errno is copied before this, because a call into SQLite could change it. The value SQLite kept
  // is preferred unless it is 0.
  const int kept_errno = sqlite3_system_errno(connection);
  const ErrorNumber number =
      classify_result(result_code, kept_errno != 0 ? kept_errno : latest_errno);
  // sqlite3_errmsg describes the connection's latest call, which may not be the failure in hand.
  // The Database constructor, for one, passes SQLITE_READONLY after an open that succeeded, and
  // then the general text for the code is used.
  const bool has_message = sqlite3_extended_errcode(connection) == result_code;
  return failure_from(
      number, has_message ? sqlite3_errmsg(connection) : sqlite3_errstr(result_code), result_code);
}

RunTimeError system_failure(int error_number) {
  return failure_from(classify_errno(error_number), std::strerror(error_number));
}

RunTimeError missing(std::string_view finding) { return failure(ERROR_FILE_NOT_FOUND, finding); }
RunTimeError damage(std::string_view finding) { return failure(ERROR_FILE_DAMAGED, finding); }
RunTimeError bad_call(std::string_view finding) { return failure(ERROR_BAD_CALL, finding); }

// This does not go through failure, whose advice for the same number is to ask for the right to
// change the files, when reading is all that is needed.
RunTimeError unreadable(std::string_view file_name) {
  return {ERROR_PERMISSION_DENIED,
          concat("The data files are protected: this user may not read ", file_name,
                 ". Ask your administrator for the right to read it.")};
}

}  // namespace zemlo
