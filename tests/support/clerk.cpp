/*
 * Plays one workstation from the keyboard side. Keys go to the scripted console, which lets the
 * program run until it waits for the next key or ends, so the screen and form state can be read
 * between calls without a race. The field helpers build on this: they find the field being edited
 * from the cursor and the form's entry state, and move on by pressing Enter.
 */
#include "tests/support/clerk.h"

#include <stdexcept>

#include "platform/code_page.h"

namespace zemlo {

// Only notes the name, so a test can see which program would have come next. With finds_programs
// off it fails as a missing program would.
void NotingLauncher::start(const std::string& program, const HandoverBlock& /*handover*/) {
  if (!finds_programs) throw RunTimeError(ERROR_FILE_NOT_FOUND, "It is not there.", {program});
  started = program;
}

Clerk::Clerk(const Installation& installation)
    : handover(installation.handover()), records(installation.path()) {}

Clerk& Clerk::start(const std::function<std::unique_ptr<ProgramHooks>(FormState&)>& make_program) {
  // The old program's thread must have ended before the program and the state it works on are
  // destroyed.
  console_.stop();
  program_.reset();
  records.close_all_files();
  launcher.started.clear();
  exit_status_.reset();

  // Written here and not in the constructor, so that settings changed by the test before the start
  // take effect.
  handover.installation_settings = write_installation_settings(settings);
  workstation_.emplace(Workstation{console_, clock, records, launcher, handover, help_folder});
  state_.emplace(*workstation_);
  program_ = make_program(*state_);
  console_.start([this] { exit_status_ = run_engine(*state_, *program_); });
  return *this;
}

Clerk& Clerk::type(std::string_view text) {
  for (const char character : cp437(text)) press(key_of(character));
  return *this;
}

Clerk& Clerk::type_ahead(std::initializer_list<Key> keys) {
  console_.send(keys);
  // By now the program is waiting for a key or has ended, so a transaction still open would last
  // as long as the clerk hesitates.
  if (records.in_transaction()) throw std::logic_error("a key is awaited inside a transaction");
  return *this;
}

Clerk& Clerk::hesitate() {
  console_.let_time_pass();
  return *this;
}

Clerk& Clerk::go_to(std::string_view field_name) {
  while (field_in_hand() != field_name) {
    const FieldNumber from = state_->entry.field_number;
    const bool was_editing = !field_in_hand().empty();
    if (was_editing) press(Key::ENTER);
    // One step back is the way from a day to its month; any more means a refusal or a new pass.
    const FieldNumber reached = state_->entry.field_number;
    // Going from field 7 to 6 is accepted, but from 7 to 3 only if 3 is the field wanted. Staying
    // at 7 means that Enter was refused. Without these checks the loop could go round for ever.
    if (!was_editing || reached == from || (reached < from - 1 && field_in_hand() != field_name)) {
      throw std::runtime_error(concat("cannot get to ", field_name, ":\n", screen_text()));
    }
  }
  return *this;
}

Clerk& Clerk::fill(std::string_view field_name, std::string_view text) {
  return go_to(field_name).press(Key::CTRL_U).type(text).press(Key::ENTER);
}

Clerk& Clerk::fill_date(std::string_view field_name, std::string_view date) {
  // The parts of "03-15-26" begin at 0, 3 and 6. They share one field name, so go_to stays where
  // it is when Enter has led to the next part.
  for (const std::size_t part : {0, 3, 6}) fill(field_name, date.substr(part, 2));
  return *this;
}

std::string Clerk::field_in_hand() const {
  const std::optional<Position>& cursor = screen().cursor;
  if (has_left() || !cursor) return "";
  for (const Field& each : state_->form.fields) {
    const int offset = cursor->column - each.column;
    // The cell just after the field's last one counts as well. The field number must also agree,
    // because that cell may belong to a neighbour.
    const bool holds_cursor = cursor->row == each.row && offset >= 0 && offset <= each.length();
    if (holds_cursor && each.number == state_->entry.field_number) return std::string(each.name);
  }
  return "";
}

const Field& Clerk::field(std::string_view name, int nth) const {
  for (const Field& each : state_->form.fields) {
    // The count goes down only on a matching name, so nth = 1 finds the first.
    if (each.name == name && --nth == 0) return each;
  }
  throw std::runtime_error(concat("the form has no such field: ", name));
}

std::string Clerk::value(std::string_view name, int nth) const {
  return to_utf8(trim(field(name, nth).value));
}

std::string Clerk::screen_text() const {
  std::string text;
  for (int number = 1; number <= SCREEN_ROWS; ++number) text += row(number) + '\n';
  return text;
}

std::string Clerk::text_at(Position at, int width) const {
  std::string text;
  for (int offset = 0; offset < width; ++offset) text += screen().cell(at.right(offset)).byte;
  return to_utf8(trim_right(text));
}

}  // namespace zemlo
