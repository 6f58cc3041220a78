#include "platform/chaining/exec_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/chaining/handover.h"
#include "platform/chaining/program_folder.h"
#include "platform/run_time_error.h"
#include "platform/text.h"

namespace zemlo {
namespace {

[[noreturn]] void refuse(const std::string& program, ErrorNumber number, std::string_view reason) {
  throw RunTimeError(number, concat("The program ", program, " ", reason, "."),
                     {.file_name = program});
}

[[noreturn]] void report_failure(const std::string& program, std::error_code error) {
  if (error == std::errc::no_such_file_or_directory) {
    refuse(program, ERROR_FILE_NOT_FOUND, "is not installed");
  }
  refuse(program,
         error == std::errc::permission_denied ? ERROR_PERMISSION_DENIED : ERROR_INPUT_OUTPUT,
         concat("cannot be started: ", error.message()));
}

}  // namespace

void ExecLauncher::start(const std::string& program, const HandoverBlock& handover) {
  if (!is_bare_name(program)) refuse(program, ERROR_BAD_FILE_NAME, "has no valid name");
  try {
    const std::filesystem::path path = program_folder() / program;
    [[maybe_unused]] const Descriptor block = leave_handover(handover);
    [[maybe_unused]] const Descriptor terminal = leave_terminal_state(console_.state());
    execl(path.c_str(), path.c_str(), nullptr);
    report_failure(program, {errno, std::generic_category()});
  } catch (const std::system_error& failure) {
    report_failure(program, failure.code());
  }
}

}  // namespace zemlo
