/*
 * Works a simulated clerk by one key at a time. Each press first starts a program if none is
 * running, or if a rare draw abandons the current one. It then takes a key from the typist, or
 * from the leaving sequence once the visit is used up, and afterwards settles the mishaps' state
 * for that key.
 */
#include "tests/simulator/simulation/desk.h"

#include <stdexcept>

#include "platform/code_page.h"

namespace zemlo {
namespace {

constexpr int PLAIN_ESCAPES = 30;
constexpr int MOST_KEYS_TO_LEAVE = 300;
constexpr int KEYS_BETWEEN_HANG_UPS = 5'000;
constexpr std::size_t KEYS_REMEMBERED = 120;

std::string key_text(Key key) {
  const char character = character_of(key);
  if (character != '\0') return to_utf8({&character, 1});
  return concat("<", std::to_string(static_cast<int>(key)), ">");
}

}  // namespace

Desk::Desk(const Installation& installation, const InstallationSettings& settings,
           const SimulatedProgram& busiest, const Books& books, Dice& dice)
    : busiest_(busiest), books_(books), dice_(dice), clerk_(installation) {
  clerk_.settings = settings;
  clerk_.handover.privileged_user_code = settings.user_code;
  // The hook keeps the address of this desk, so a desk must not be moved or copied after
  // construction.
  clerk_.records.interfere = [this](const FileCallBlock& call) { return mishaps_.interfere(call); };
}

std::set<std::string> Desk::press_key() {
  if (clerk_.has_left() || dice_.below(KEYS_BETWEEN_HANG_UPS) == 0) start_program();
  // A program may end during its own start. No key is pressed then, but its exit status is still
  // judged below.
  if (!clerk_.has_left()) {
    last_keys_.push_back(choose_key());
    if (last_keys_.size() > KEYS_REMEMBERED) last_keys_.pop_front();
    clerk_.press(last_keys_.back());
  }
  // The file error is taken only when the exit status is not zero, so one injected several keys
  // earlier in the visit still explains the ending.
  failed_without_cause_ = clerk_.exit_status().value_or(0) != 0 && !mishaps_.take_file_error();
  return mishaps_.end_key();
}

void Desk::start_program() {
  const SimulatedProgram program =
      dice_.percent(60) ? busiest_ : dice_.one_of(simulated_programs());
  keys_left_ = dice_.between(1, program.longest_visit);
  last_keys_.clear();
  // Drops an error left over from the previous visit, which would otherwise excuse a failure of
  // the new program.
  mishaps_.take_file_error();
  clerk_.clock.time.minute = dice_.below(60);
  clerk_.start(program.make);
  typist_.emplace(clerk_, books_, dice_);
}

Key Desk::choose_key() {
  // With 5 keys drawn, the typist chooses five; the counter then runs from -1 to -30 with ESC
  // alone, from -31 to -300 with mixed answers, and throws at -301.
  if (--keys_left_ >= 0) return typist_->next_key();
  if (keys_left_ >= -PLAIN_ESCAPES) return Key::ESC;
  if (keys_left_ < -MOST_KEYS_TO_LEAVE) throw std::runtime_error("The program cannot be left.");
  // A few questions insist on an answer.
  return dice_.one_of({Key::ESC, key_of('Y'), Key::ENTER});
}

std::string Desk::describe() const {
  std::string keys;
  for (const Key key : last_keys_) keys += key_text(key);
  return concat(clerk_.settings.user_code, " in ", clerk_.state().handover.program_name,
                ", after the keys ", keys, "\n", clerk_.screen_text());
}

}  // namespace zemlo
