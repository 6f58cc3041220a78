/*
 * Turns what stands on the screen into keys, one for each call of next_key. Keys wait in a queue,
 * and only when it is empty does the typist look at the clerk's state and choose the next deed: a
 * slip, an answer to a prompt, or work in the field in hand. The deeds reach the queue through
 * press, either directly or by way of type. What is carried from one deed to the next is the last
 * field and how often it came back, which decides when to try something else and when to give up.
 */
#include "tests/simulator/simulation/typist.h"

#include <algorithm>
#include <array>

#include "tests/simulator/simulation/entries.h"

namespace zemlo {
namespace {

using enum Key;

constexpr std::array NAMED_KEYS{BACKSPACE, TAB,       ENTER, CTRL_U, ESC,     SPACE, QUESTION_MARK,
                                SHIFT_TAB, ALT_X,     F1,    F2,     F3,      F4,    F5,
                                F6,        F7,        F8,    F9,     F10,     F11,   F12,
                                HOME,      END,       UP,    DOWN,   PAGE_UP, LEFT,  RIGHT,
                                PAGE_DOWN, CTRL_HOME, INS,   DEL};

// The first visit to a field counts as 0 refusals, so more than 5 is reached on the seventh visit
// in a row.
constexpr int MOST_REFUSALS = 5;

// Fields that could be passed over, but that lead to other records or to rules of their own.
bool leads_deeper(const Field& field) {
  constexpr auto NAMES = std::to_array<std::string_view>(
      {"po_number", "contract", "mb_contract", "source", "status", "cancel_reason"});
  return std::ranges::count(NAMES, field.name) > 0;
}

}  // namespace

// Drawn once, so the typist stays as careful or as careless for the whole visit. Repeated values
// weigh more: 0 has three of the ten places, 90 only one.
Typist::Typist(const Clerk& clerk, const Books& books, Dice& dice)
    : clerk_(clerk),
      books_(books),
      dice_(dice),
      slip_percent_(dice.one_of({0, 0, 0, 2, 2, 2, 10, 10, 30, 90})) {}

Key Typist::next_key() {
  if (keys_.empty()) {
    const FormState& state = clerk_.state();
    // Asked once for each deed and not for each key, so a slip comes between two deeds and never
    // in the middle of one.
    if (dice_.percent(slip_percent_)) {
      slip();
    } else if (clerk_.field_in_hand().empty()) {
      answer_prompt();
    } else {
      // Field numbers count from 1 and the vector from 0. This is reached only with a field in
      // hand, because a number of 0 would wrap around and make at() throw.
      work_in(state.form.fields.at(state.entry.field_number - 1));
    }
  }
  // The queue cannot be empty here, since each deed adds at least one key whatever the dice say.
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void Typist::slip() {
  switch (dice_.below(8)) {
    case 0: return press(static_cast<Key>(dice_.below(std::size_t{2} * EXTENDED)));
    case 1: return press(key_of(static_cast<char>(dice_.between(' ', 255))));
    case 2: return press(key_of('9'), dice_.between(1, 12));
    case 3: return press(key_of(dice_.one_of(std::string_view("0123456789.-+ YNECAP"))));
    default: return press(dice_.one_of(NAMED_KEYS));
  }
}

// The two rows are searched as one text and the first match wins, so a screen that offers both
// <F4>= and <F1>= is answered as the former. The last line takes whatever is not recognised, so
// that a key is pressed in any case.
void Typist::answer_prompt() {
  const std::string bottom = clerk_.row(COMMAND_ROW) + clerk_.row(MESSAGE_ROW);
  const auto shows = [&](std::string_view text) { return bottom.find(text) != std::string::npos; };
  if (shows("(Y/N)")) return type(dice_.one_of({"Y", "Y", "N"}));
  if (shows("<F4>=")) return press(dice_.one_of({F1, F1, F1, F4, F4, F8}));
  if (shows("<F7>")) return press(dice_.one_of({F2, F2, F2, F2, F2, F3, F5, F5, F7, F7, F8, ESC}));
  if (shows("<F1>=")) return press(dice_.one_of({F1, F1, F2, F2, F2, F3, DOWN, DOWN, ESC}));
  press(dice_.one_of({ENTER, ESC, ESC}));
}

void Typist::work_in(const Field& field) {
  // Coming back to the same field is taken as a refusal of what was done there, and another field
  // starts the count again. This must come before the returns below, or visits that end early
  // would not be counted.
  refusals_ = field.number == last_field_ ? refusals_ + 1 : 0;
  last_field_ = field.number;
  // A list is only seen again when its Add has been left.
  const int leaving_percent = clerk_.state().entry.list_edit_mode ? 45 : 20;
  const bool has_enough = field.number == 1 && dice_.percent(leaving_percent);
  if (refusals_ > MOST_REFUSALS || has_enough) return press(dice_.one_of({ESC, ESC, UP}));
  if (clerk_.state().entry.entry_mode == MODE_SEARCH) return search_by(field);
  if (dice_.percent(1)) return field.type == FIELD_NUMBER ? use_calculator() : use_list_help();

  Entries entries(clerk_.state().form, books_, dice_);
  if (wants_to_fill(field, entries.helps_to_balance(field))) {
    // An optional field that keeps coming back is given an entry up to the third visit, CTRL_U on
    // the fourth to sixth, and is left on the seventh. A required field is given new entries until
    // then, as emptying it could not help.
    const std::string text = refusals_ > 2 && !field.required ? "" : entries.for_field(field);
    text.empty() ? press(CTRL_U) : type(text);
  }
  press(leaving_key());
}

void Typist::search_by(const Field& field) {
  if (dice_.percent(40)) type(Entries(clerk_.state().form, books_, dice_).for_field(field));
  press(dice_.percent(85) ? F9 : ENTER);
}

// The order matters: a field that came back, helps to balance, or is required and blank is filled
// without asking the dice. Only the others are left to chance, and a field that already has a
// value is changed less often than a blank one is filled.
bool Typist::wants_to_fill(const Field& field, bool helps_to_balance) {
  if (refusals_ > 0 || helps_to_balance) return true;
  if (field.value.is_blank() && field.required) return true;
  if (leads_deeper(field)) return dice_.percent(field.value.is_blank() ? 70 : 40);
  return dice_.percent(field.value.is_blank() ? 15 : 8);
}

Key Typist::leaving_key() {
  // F9 has six of the eleven places in the other 15 percent, so it ends about 8 visits in 100.
  if (dice_.percent(85)) return ENTER;
  return dice_.one_of({F9, F9, F9, F9, F9, F9, PAGE_DOWN, PAGE_DOWN, DOWN, UP, F10});
}

void Typist::use_list_help() {
  press(dice_.one_of({F2, QUESTION_MARK}));
  press(dice_.one_of({DOWN, DOWN, UP, PAGE_DOWN, END}), dice_.below(4));
  press(ENTER);
}

void Typist::use_calculator() {
  press(F12);
  type(dice_.one_of({"+1", "*3", "/7", "-99999", "/0", "*99999999=*="}));
  press(ENTER);
}

// Garbled records offer bytes that no keyboard has.
void Typist::type(std::string_view text) {
  // A key that ranks below SPACE is raised to SPACE, so a stray byte in the text cannot act as a
  // control key.
  for (const char character : text) press(std::max(key_of(character), SPACE));
}

// Adds at the back, so the keys of a deed come out in the order of its calls. A count of 0 adds
// nothing, which use_list_help relies on when it makes no move.
void Typist::press(Key key, int times) { keys_.insert(keys_.end(), times, key); }

}  // namespace zemlo
