/*
 * Checks the client and the job fields against their files and prints the name, or a warning,
 * beside the field. Both lookups leave the reading in the file's buffer and the painting to
 * show_description.
 */
#include "programs/prod_billing/client_and_job.h"

namespace zemlo {
namespace {

constexpr int DESCRIPTION_WIDTH = 32;

// Empty for a job that can be billed.
std::string_view get_job_status_warning(const JobRecord& job) {
  if (job.status == "C") return "*** Job CLOSED ***";
  if (job.status == "I") return "*** Job INACTIVE ***";
  return "";
}

}  // namespace

// A blank field gets blank text, because the buffer may still hold the name from an earlier read.
void show_description(Terminal& terminal, const Field& field, std::string_view text) {
  terminal.print({field.row, DESCRIPTION_COLUMN},
                 fit(field.value.is_blank() ? "" : text, DESCRIPTION_WIDTH));
}

bool look_up_client(Terminal& terminal, ClientFile& clients, const Field& field) {
  const bool found = !field.value.is_blank() && clients.get_equal(field.value);
  show_description(terminal, field, clients->name);
  return found;
}

bool look_up_job(Terminal& terminal, JobFile& jobs, std::string_view client_code,
                 const Field& field) {
  // The job is looked up under its client, so the client code has to be settled first.
  const bool found = !field.value.is_blank() && jobs.get_equal(client_code, field.value);
  const std::string_view warning = found ? get_job_status_warning(*jobs) : "";
  show_description(terminal, field, warning.empty() ? jobs->name.view() : warning);
  // A closed or inactive job is found and still refused, with the warning printed in place of its
  // name.
  return found && warning.empty();
}

}  // namespace zemlo
