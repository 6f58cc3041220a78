// The client and the job, as the order form and the billing form both show and check them.
#pragma once

#include "records/client.h"
#include "records/job.h"
#include "runtime/field.h"
#include "runtime/terminal.h"

namespace zemlo {

// Where the text that explains a field begins.
constexpr int DESCRIPTION_COLUMN = 38;

inline bool is_in_final_billing(const JobRecord& job) { return job.status == "F"; }
inline bool job_has_quotes(const JobRecord& job) { return job.quote_flag == "Y"; }
inline bool is_speculative(const JobRecord& job) { return job.status == "S"; }

// Replaces the text on the field's row.
void show_description(Terminal& terminal, const Field& field, std::string_view text);

// Each reads the record that the field names and shows its name. False for a blank field, for a
// code that is not on file, and for a job that is closed or inactive.
bool look_up_client(Terminal& terminal, ClientFile& clients, const Field& field);
bool look_up_job(Terminal& terminal, JobFile& jobs, std::string_view client_code,
                 const Field& field);

}  // namespace zemlo
