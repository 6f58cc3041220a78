#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "platform/console.h"

namespace zemlo {

// A console that a test plays like a clerk. The program runs on a thread of its own, but never at
// the same time as the test: each call here returns when the program waits for a key or has ended,
// and rethrows whatever escaped from it.
class ScriptedConsole final : public Console {
 public:
  ~ScriptedConsole() override { stop(); }

  void start(std::function<void()> program);
  // All the keys are in the keyboard buffer before the program sees the first.
  void send(std::span<const Key> keys);
  // Lets a wait with a limit run out.
  void let_time_pass();
  // As if the terminal were closed.
  void stop();

  bool has_ended() const { return ended_; }
  const Screen& screen() const { return screen_; }
  // Since the last time this was asked.
  int take_beeps();

  void show(const Screen& screen) override { screen_ = screen; }
  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> limit) override;
  bool take_escape() override;
  void flush_keyboard() override { keys_.clear(); }
  void beep() override { ++beeps_; }

 private:
  enum class Turn { TEST, PROGRAM };

  void run(const std::function<void()>& program);
  void give_turn_to(Turn turn);
  void wait_for_turn(Turn turn);
  void let_program_run();

  Screen screen_;
  std::deque<Key> keys_;
  int beeps_ = 0;
  bool ended_ = true;
  bool closed_ = false;
  std::exception_ptr escaped_;

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::TEST;
};

}  // namespace zemlo
