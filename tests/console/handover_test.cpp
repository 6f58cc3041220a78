/*
 * Passes a block of settings from one program to the next through a descriptor and checks that it
 * arrives whole or not at all. leave_handover writes it and take_handover reads it back, and
 * whatever cannot be accepted comes out as a default HandoverBlock. hand_over lets a test alter
 * the file between the two.
 */
#include "platform/chaining/handover.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/chaining/parcel.h"
#include "platform/installation_settings.h"

namespace zemlo {
namespace {

HandoverBlock sample_block(const std::string& user_code = "ZQ7") {
  return {.handover_tag = "QUENTARO",
          .screen_title = "12:3",
          .program_name = "PELMORIS",
          .next_program = "TORMANCE",
          .data_path = "/an agency/\n/",
          .prof_reporting_installed = true,
          .payables_installed = true,
          .installation_settings = write_installation_settings({.user_code = user_code}),
          .return_program = "MENU2",
          .privileged_user_code = "ABC",
          .period_change_word_hash = "$6$salt$hash"};
}

// What the next program finds after `meddle` has had its way with the descriptor.
template <class Meddle>
HandoverBlock hand_over(const HandoverBlock& block, Meddle meddle) {
  const Descriptor left = leave_handover(block);
  meddle(left.number());
  return take_handover();
}

TEST(Handover, ArrivesWholeAndOnlyOnce) {
  EXPECT_EQ(hand_over(sample_block(), [](int) {}), sample_block());
  EXPECT_EQ(take_handover(), HandoverBlock());
}

TEST(Handover, ABlockChangedOrCutAnywhereCountsAsNone) {
  off_t size = 0;
  // This first round only measures the file, so that the loop can alter each byte and cut at each
  // length from 0 to one short of the whole.
  hand_over(sample_block(), [&](int file) { size = lseek(file, 0, SEEK_END); });
  ASSERT_GT(size, 0);
  for (off_t at = 0; at < size; ++at) {
    const auto change = [at](int file) { ASSERT_EQ(pwrite(file, "\xFE", 1, at), 1); };
    const auto cut = [at](int file) { ASSERT_EQ(ftruncate(file, at), 0); };
    EXPECT_EQ(hand_over(sample_block(), change), HandoverBlock()) << at;
    EXPECT_EQ(hand_over(sample_block(), cut), HandoverBlock()) << at;
  }
}

TEST(Handover, AUserCodeThatCannotNameAFileCountsAsDamage) {
  // Nothing is altered here, so the block itself is intact and is dropped for its user code alone.
  for (const char* user_code : {"../", "A B", "AB", "ab'"}) {
    EXPECT_EQ(hand_over(sample_block(user_code), [](int) {}), HandoverBlock()) << user_code;
  }
}

TEST(Handover, AStrangersPipeInItsPlaceIsNotWaitedFor) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const Descriptor reader(ends[0]);
  // The writing end stays open with nothing written, so a plain read would wait without end. Were
  // it closed, the read would meet the end of the pipe at once and prove nothing.
  const Descriptor writer(ends[1]);
  dup2(reader.number(), HANDOVER_SLOT);
  EXPECT_EQ(take_handover(), HandoverBlock());
}

}  // namespace
}  // namespace zemlo
