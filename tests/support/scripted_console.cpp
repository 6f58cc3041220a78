/*
 * Lets a test and a program take turns on two threads. The test hands over the turn and sleeps
 * until the program asks for a key that is not there, or ends. Keys, screen and flags are shared
 * without a lock of their own, because only the side whose turn it is touches them and the mutex
 * around the turn orders their accesses.
 */
#include "tests/support/scripted_console.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace zemlo {
namespace {

// A program that does not give the turn back in this time aborts the whole test run.
constexpr std::chrono::seconds LONGEST_TURN{120};

}  // namespace

void ScriptedConsole::start(std::function<void()> program) {
  stop();
  ended_ = closed_ = false;
  keys_.clear();
  thread_ = std::thread([this, program = std::move(program)] { run(program); });
  let_program_run();
}

void ScriptedConsole::send(std::span<const Key> keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  let_program_run();
}

void ScriptedConsole::let_time_pass() { let_program_run(); }

void ScriptedConsole::stop() {
  // Set before the turn is given, so that the waiting read_key wakes to a closed console and
  // throws, which unwinds the program.
  closed_ = true;
  if (!ended_) give_turn_to(Turn::PROGRAM);
  if (thread_.joinable()) thread_.join();
}

int ScriptedConsole::take_beeps() { return std::exchange(beeps_, 0); }

std::optional<Key> ScriptedConsole::read_key(std::optional<std::chrono::milliseconds> limit) {
  while (keys_.empty() && !closed_) {
    give_turn_to(Turn::TEST);
    wait_for_turn(Turn::PROGRAM);
    // The turn came back without a key, so time has passed and a limited wait has run out. A wait
    // without limit hands the turn back and goes on.
    if (keys_.empty() && !closed_ && limit) return std::nullopt;
  }
  if (closed_) throw ConsoleClosed("the test is over");
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool ScriptedConsole::take_escape() {
  // Takes out the first Escape wherever it stands; keys typed before it stay in order.
  const auto escape = std::ranges::find(keys_, Key::ESC);
  if (escape == keys_.end()) return false;
  keys_.erase(escape);
  return true;
}

void ScriptedConsole::run(const std::function<void()>& program) {
  wait_for_turn(Turn::PROGRAM);
  try {
    program();
  } catch (const ConsoleClosed&) {
    // That is how a program is stopped.
  } catch (...) {
    // An exception leaving a thread would end the process, so it is kept for the test's thread.
    escaped_ = std::current_exception();
  }
  // Must be set before the turn changes, since the test looks at it as soon as it wakes.
  ended_ = true;
  give_turn_to(Turn::TEST);
}

void ScriptedConsole::give_turn_to(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_ = turn;
  lock.unlock();  // or the other thread wakes only to wait for it
  turn_changed_.notify_one();
}

void ScriptedConsole::wait_for_turn(Turn turn) {
  std::unique_lock lock(mutex_);
  const auto is_my_turn = [&] { return turn_ == turn; };
  // No limit here, since the test may take as long as it likes between keys.
  if (turn == Turn::PROGRAM) return turn_changed_.wait(lock, is_my_turn);
  if (turn_changed_.wait_for(lock, LONGEST_TURN, is_my_turn)) return;
  std::cerr << "The program neither waits for a key nor ends.\n";
  std::abort();
}

void ScriptedConsole::let_program_run() {
  if (ended_) throw std::logic_error("the program is not running");
  give_turn_to(Turn::PROGRAM);
  wait_for_turn(Turn::TEST);
  // Cleared as it is rethrown, so that it is reported once.
  if (escaped_) std::rethrow_exception(std::exchange(escaped_, nullptr));
}

}  // namespace zemlo
