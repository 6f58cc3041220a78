#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "tests/support/installation.h"
#include "tests/support/scripted_console.h"
#include "tests/support/watched_records.h"

namespace zemlo {

struct FixedClock final : Clock {
  LocalTime now() const override { return time; }
  LocalTime time = TEST_TIME;
};

struct NotingLauncher final : Launcher {
  void start(const std::string& program, const HandoverBlock& handover) override;
  std::string started;  // empty when the run ended without another program
  bool finds_programs = true;
};

// One workstation with somebody at its keyboard. All text is UTF-8. Every key also checks that the
// program holds no transaction while it waits for the next one.
class Clerk {
 public:
  explicit Clerk(const Installation& installation);
  ~Clerk() { hang_up(); }

  // Runs the real program up to its first wait for a key. One that is still running is stopped.
  template <class Program>
  Clerk& start() {
    return start([](FormState& state) { return std::make_unique<Program>(state); });
  }
  Clerk& start(const std::function<std::unique_ptr<ProgramHooks>(FormState&)>& make_program);

  // One key after the other, each when the program is ready for it.
  template <class... Keys>
  Clerk& press(Keys... keys) {
    (type_ahead({keys}), ...);
    return *this;
  }
  Clerk& type(std::string_view text);
  Clerk& type_ahead(std::initializer_list<Key> keys);
  Clerk& hesitate();
  // Closes the terminal under the program.
  void hang_up() { console_.stop(); }

  // Presses Enter until a field of that name is being edited. Throws when it does not get there.
  Clerk& go_to(std::string_view field_name);
  // Goes there, replaces the value and presses Enter.
  Clerk& fill(std::string_view field_name, std::string_view text);
  // The same for the three parts of a date, given in screen order: "03-15-26".
  Clerk& fill_date(std::string_view field_name, std::string_view date);

  // The name of the field being edited; empty when none is.
  std::string field_in_hand() const;
  // The nth field of that name in the form in use, and its value without the blanks around it.
  const Field& field(std::string_view name, int nth = 1) const;
  std::string value(std::string_view name, int nth = 1) const;
  const FormState& state() const { return *state_; }

  const Screen& screen() const { return console_.screen(); }
  std::string screen_text() const;
  // Both without trailing blanks.
  std::string row(int number) const { return screen().row_text(number); }
  std::string text_at(Position at, int width) const;
  // Since the last time this was asked.
  int beeps() { return console_.take_beeps(); }

  bool has_left() const { return console_.has_ended(); }
  std::optional<int> exit_status() const { return exit_status_; }

  // To be changed before the start.
  HandoverBlock handover;
  InstallationSettings settings;
  std::filesystem::path help_folder = ZEMLO_SOURCE_DIR "/help";

  FixedClock clock;
  WatchedRecords records;
  NotingLauncher launcher;

 private:
  ScriptedConsole console_;
  std::optional<Workstation> workstation_;
  std::optional<FormState> state_;
  std::unique_ptr<ProgramHooks> program_;
  std::optional<int> exit_status_;
};

}  // namespace zemlo
