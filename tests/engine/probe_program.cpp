/*
 * Builds the two-page vendor form that the engine tests work on and lets a script steer it.
 * form_definition() ties the fields to the current record of vendors_, and hook_lookup_setup()
 * recognises a field by the record member it is tied to. The hooks take switches, refusals and
 * lookup limits from script_ at the time they are called.
 */
#include "tests/engine/probe_program.h"

namespace zemlo {
namespace {

// A field's column is that of its first underscore: Name has column 19 because 18 characters come
// before it. Text and column numbers must change together.
constexpr std::string_view FIRST_PAGE = R"(
Code  ____   Name _________________________   Class __
Date  __-__-__
Paid  ___________   Check? _                            __-__-__ __:__
)";

constexpr std::string_view SECOND_PAGE = R"(
Job   ____   Secret ____________
Days  ___
)";

}  // namespace

FormDefinition ProbeProgram::form_definition() {
  VendorRecord& record = *vendors_;
  FormDefinition form{.title = "Probe", .main_file = &vendors_};
  form.add_page(FIRST_PAGE);
  // clang-format off
  form.add({
      {.name = "code", .value = record.code, .row = 3, .column = 7, .required = true,
       .upper_case = true},
      {.name = "name", .value = record.name, .row = 3, .column = 19},
      {.name = "class", .value = record.class_code, .type = FIELD_DISPLAY_ONLY, .row = 3,
       .column = 53},
  });
  form.add_date(record.last_invoice_date, {.name = "date", .row = 4, .column = 7,
                                           .this_month = true});
  form.add({
      amount_field({.name = "paid", .value = record.paid_prior_year, .row = 5, .column = 7}),
      yes_or_no_field({.name = "check", .value = record.separate_check, .row = 5, .column = 28,
                       .default_value = "N"}),
  });
  form.add_stamp(record.changed.date, {5, 57}, record.changed.time, {5, 66});
  // Fields added from here on belong to the second page, where the rows start at 3 again.
  form.add_page(SECOND_PAGE);
  form.add({
      digits_field({.name = "job", .value = record.attention.first(4), .row = 3, .column = 7}),
      {.name = "secret", .value = record.federal_id, .row = 3, .column = 21, .concealed = true},
      digits_field({.name = "days", .value = record.terms.due_days, .row = 4, .column = 7}),
  });
  // clang-format on
  return form;
}

HookStatus ProbeProgram::hook_program_setup() {
  set_program_names("PROBE", state_.handover.return_program);
  // Switches are copied here, so a test has to set them before the program is set up.
  state_.switches = script_.switches;
  return HOOK_GO_ON;
}

HookStatus ProbeProgram::hook_open_files() {
  open_files(vendors_, jobs_);
  return HOOK_GO_ON;
}

FileStatus ProbeProgram::hook_main_file_io(FileCallBlock& call) {
  // A refused insert or update returns before the base class is reached; other operations still go
  // through.
  const bool is_refused =
      script_.refuses_writes && (call.operation == OP_INSERT || call.operation == OP_UPDATE);
  return is_refused ? STATUS_REFUSED_BY_PROGRAM : ProgramHooks::hook_main_file_io(call);
}

Lookup ProbeProgram::hook_lookup_setup(const Field& field) {
  if (field.is(vendors_->code)) return {.file = &vendors_};
  // The job field covers just the first four characters of attention, yet is matched by the whole
  // member.
  if (field.is(vendors_->attention)) return {.file = &jobs_, .lookup_texts = script_.job_limits};
  return {};
}

}  // namespace zemlo
