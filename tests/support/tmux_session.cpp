/*
 * Drives a program inside a private tmux server, using shell command lines and small files in a
 * temporary folder. The constructor starts a detached session on a wrapper script, which leaves
 * the process number, terminal modes and exit status there as notes. Input goes in as a pasted
 * buffer or a named key, and the screen comes back as captured text. Since the program runs on its
 * own time, the waiting methods poll the screen or the notes until they show what is expected.
 */
#include "tests/support/tmux_session.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

#include "platform/code_page.h"
#include "platform/text.h"
#include "tests/support/shell.h"

namespace zemlo {
namespace {

using namespace std::chrono_literals;

// Runs its arguments, takes notes in the current directory, and then keeps the terminal open.
constexpr std::string_view WRAPPER = R"(
trap : INT
stty -g >modes-before
sh -c 'echo $$ >pid; exec "$@"' sh "$@"
status=$?
stty -g >modes-after
echo $status >status
read -r unused
)";

// Tests the condition before the deadline, so it is tried at least once; after 60 seconds without
// success the answer is false.
template <class Condition>
bool eventually(Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::string tmux_name(Key key) {
  const std::map<Key, std::string> names{
      {Key::BACKSPACE, "BSpace"}, {Key::TAB, "Tab"},          {Key::ENTER, "Enter"},
      {Key::CTRL_U, "C-u"},       {Key::ESC, "Escape"},       {Key::SHIFT_TAB, "BTab"},
      {Key::HOME, "Home"},        {Key::END, "End"},          {Key::UP, "Up"},
      {Key::DOWN, "Down"},        {Key::LEFT, "Left"},        {Key::RIGHT, "Right"},
      {Key::PAGE_UP, "PPage"},    {Key::PAGE_DOWN, "NPage"},  {Key::INS, "IC"},
      {Key::DEL, "DC"},           {Key::CTRL_HOME, "C-Home"}, {Key::F11, "F11"},
      {Key::F12, "F12"}};
  // Relies on F1 to F10 being consecutive: F3 is two past F1, which gives "F3". Other keys must be
  // in the map, or at() throws.
  if (key < Key::F1 || key > Key::F10) return names.at(key);
  return "F" + std::to_string(static_cast<int>(key) - static_cast<int>(Key::F1) + 1);
}

std::string size_options(int columns, int rows) {
  return concat(" -x ", std::to_string(columns), " -y ", std::to_string(rows));
}

std::string row_options(int number) {
  // tmux counts visible lines from 0, so row 1 becomes -S 0 -E 0.
  const std::string line = std::to_string(number - 1);
  return concat(" -S ", line, " -E ", line);
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

TmuxSession::TmuxSession(const std::vector<std::string>& command, const TmuxOptions& options) {
  // A status line would take one of the rows that the program is meant to have.
  std::ofstream(folder_.path() / "tmux.conf") << "set -g status off\n";
  std::ofstream(folder_.path() / "run") << "export LC_ALL=C.UTF-8\n" << options.prelude << WRAPPER;
  // An absolute path on the right of / replaces the left side, so such a command is not looked up
  // in the build's folder.
  std::string words = shell_word((std::filesystem::path(ZEMLO_BIN_DIR) / command.at(0)).string());
  for (const std::string& word : std::span(command).subspan(1)) words += " " + shell_word(word);
  const std::string complaint =
      tmux(concat("-f tmux.conf new-session -d", size_options(options.columns, options.rows),
                  " sh run ", words));
  // A detached start prints nothing when it succeeds, so whatever is printed counts as the
  // failure.
  if (!complaint.empty()) throw std::runtime_error("tmux: " + complaint);
}

// A hang-up that meets the sanitizer's closing search for leaks can leave the process spinning.
TmuxSession::~TmuxSession() {
  // The pid note is tested first because process() throws without it. A status note means that the
  // process has already ended, and its number must not be signalled any more.
  if (!note("pid").empty() && note("status").empty()) send_signal(SIGKILL);
  close_terminal();
}

TmuxSession& TmuxSession::type(std::string_view text) {
  // The temporary stream closes at the end of this statement, so the file is complete before tmux
  // loads it.
  std::ofstream(folder_.path() / "typed") << text;
  // The escaped semicolon reaches tmux as its own separator, so one call loads and pastes. Without
  // -r tmux would turn line feeds into carriage returns.
  tmux("load-buffer typed \\; paste-buffer -r");
  return *this;
}

TmuxSession& TmuxSession::press(Key key) {
  // Keys that stand for a character are typed as UTF-8; a zero character leaves the key to tmux's
  // names.
  if (const char character = character_of(key)) return type(to_utf8({&character, 1}));
  tmux("send-keys " + tmux_name(key));
  return *this;
}

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window" + size_options(columns, rows));
}

// The wrapper's inner shell notes its own number and then execs the command, so this is the
// command itself and not a shell around it.
pid_t TmuxSession::process() const { return std::stoi(note("pid")); }

void TmuxSession::send_signal(int number) const { kill(process(), number); }

void TmuxSession::close_terminal() { tmux("kill-server"); }

testing::AssertionResult TmuxSession::wait_for(std::string_view text) const {
  // Each try captures the screen afresh. Rows are separated by newlines, so text that runs over
  // two rows is not found.
  if (eventually([&] { return screen().find(text) != std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << '"' << text << "\" never came:\n" << screen();
}

testing::AssertionResult TmuxSession::wait_until_gone(std::string_view text) const {
  // Succeeds at once if the text has not appeared yet, so wait for it to come first.
  if (eventually([&] { return screen().find(text) == std::string::npos; })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << '"' << text << "\" never went:\n" << screen();
}

std::optional<int> TmuxSession::wait_for_exit() const {
  // The shell creates the file before writing to it; waiting for content covers both a missing and
  // a still empty note. A command killed by signal 9 is noted as 137.
  if (!eventually([&] { return !note("status").empty(); })) return std::nullopt;
  return std::stoi(note("status"));
}

std::string TmuxSession::screen() const { return tmux("capture-pane -p"); }

std::string TmuxSession::row(int number) const {
  return first_line(tmux("capture-pane -p" + row_options(number)));
}

std::string TmuxSession::styled_row(int number) const {
  return first_line(tmux("capture-pane -p -e" + row_options(number)));
}

testing::AssertionResult TmuxSession::terminal_is_restored() const {
  // Both notes are complete once wait_for_exit has returned a status, as the wrapper writes that
  // last.
  if (note("modes-after") != note("modes-before")) {
    return testing::AssertionFailure() << "the terminal's modes have changed";
  }
  // Polled because tmux may still be handling the program's last output. "0 1" means that the
  // alternate screen is off and the cursor visible.
  if (!eventually([&] { return tmux("display -p '#{alternate_on} #{cursor_flag}'") == "0 1\n"; })) {
    return testing::AssertionFailure() << "the form is still shown, or the cursor hidden";
  }
  return testing::AssertionSuccess();
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  const std::string folder = shell_word(folder_.path().string());
  // The cd lets arguments name files such as run and typed without a path, and the socket in the
  // folder keeps this server apart from others.
  return run_shell(concat("cd ", folder, " && tmux -u -S ", folder, "/socket ", arguments)).output;
}

std::string TmuxSession::note(std::string_view name) const {
  std::string line;
  // A missing file reads as an empty line, which callers take as "not yet".
  std::getline(std::ifstream(folder_.path() / name), line);
  return line;
}

}  // namespace zemlo
