// The smallest program on the real console. It shows the keys it gets, and obeys a few.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/installation_settings.h"
#include "platform/run_time_error.h"
#include "platform/text.h"
#include "platform/workstation.h"

namespace zemlo {
namespace {

// Paints, waits for one key and acts on it, over and over. Characters that are commands stay out
// of the log, so a test can steer the probe and still compare the logged keys exactly.
class Probe {
 public:
  explicit Probe(Workstation& workstation) : workstation_(workstation) {}

  int run() {
    for (;;) {
      paint();
      const Key key = workstation_.console.read_key(std::nullopt).value();
      switch (character_of(key)) {
        case '.': return EXIT_SUCCESS;
        case '!': throw std::logic_error("asked to fail");
        case '>': start("console-probe"); break;
        case '?': start("MISSING"); break;
        case '/': start("../bin/console-probe"); break;
        case '*': search(); break;
        case '_': flush(); break;
        case '-': log_.clear(); break;
        // Keys without a character are logged by number, which tells them from typed text.
        case '\0': log_ += concat("<", std::to_string(static_cast<int>(key)), ">"); break;
        default: log_ += character_of(key);
      }
    }
  }

 private:
  void paint() {
    const Palette palette;
    Screen screen;
    screen.clear(palette.normal_colors);
    screen.print({1, 1}, concat("Keys:", log_, ":"), palette.normal_colors);
    screen.print({2, 1}, "field", palette.field_colors);
    screen.print({3, 1}, concat("Before:", workstation_.handover.screen_title, ":"),
                 palette.normal_colors);
    constexpr int bytes_per_row = 64;
    // Sixty-four glyphs go to a row from row 4 on: byte 130 lands in row 4 + 2, column 1 + 2.
    for (int byte = 0; byte < 256; ++byte) {
      screen.print({4 + byte / bytes_per_row, 1 + byte % bytes_per_row},
                   std::string(1, static_cast<char>(byte)), palette.normal_colors);
    }
    screen.print({SCREEN_ROWS, 1}, pad_left("corner", SCREEN_COLUMNS), palette.normal_colors);
    workstation_.console.show(screen);
  }

  void start(const std::string& program) {
    try {
      // The title carries the logs of the programs before: "a" and then "b" arrive as "ab".
      const std::string history = workstation_.handover.screen_title + log_;
      workstation_.launcher.start(program, {.screen_title = history});
    } catch (const RunTimeError& error) {
      log_ += concat("(", std::to_string(error.number()), " ", error.call().file_name, ")");
    }
  }

  void search() {
    log_ += "(searching)";
    // The loop below does not paint, so the marker has to be on the screen before it starts.
    paint();
    while (!workstation_.console.take_escape()) continue;
  }

  void flush() {
    // Flushing comes first: once the marker shows, the earlier keys are gone.
    workstation_.console.flush_keyboard();
    log_ += "(flushed)";
  }

  Workstation& workstation_;
  std::string log_;
};

}  // namespace
}  // namespace zemlo

int main() {
  return zemlo::run_on_workstation(
      [](zemlo::Workstation& workstation) { return zemlo::Probe(workstation).run(); });
}
