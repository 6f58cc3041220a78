#include "platform/chaining/handover.h"

#include <array>

#include "platform/chaining/parcel.h"
#include "platform/installation_settings.h"

namespace zemlo {
namespace {

// The parcel holds the texts in this order, then the flags.
constexpr std::array TEXTS{&HandoverBlock::handover_tag,
                           &HandoverBlock::screen_title,
                           &HandoverBlock::program_name,
                           &HandoverBlock::next_program,
                           &HandoverBlock::data_path,
                           &HandoverBlock::installation_settings,
                           &HandoverBlock::return_program,
                           &HandoverBlock::privileged_user_code,
                           &HandoverBlock::period_change_word_hash};
constexpr std::array FLAGS{
    &HandoverBlock::time_billing_installed, &HandoverBlock::prof_reporting_installed,
    &HandoverBlock::ledger_installed, &HandoverBlock::media_billing_installed,
    &HandoverBlock::payables_installed};

}  // namespace

Descriptor leave_handover(const HandoverBlock& block) {
  Parcel parcel;
  for (const auto text : TEXTS) parcel.push_back(block.*text);
  for (const auto flag : FLAGS) parcel.emplace_back(block.*flag ? "1" : "0");
  return leave_parcel(HANDOVER_SLOT, parcel);
}

HandoverBlock take_handover() {
  const std::optional<Parcel> parcel = take_parcel(HANDOVER_SLOT);
  if (!parcel || parcel->size() != TEXTS.size() + FLAGS.size()) return {};

  HandoverBlock block;
  auto item = parcel->begin();
  for (const auto text : TEXTS) block.*text = *item++;
  for (const auto flag : FLAGS) block.*flag = *item++ == "1";
  // The user code becomes part of the names of the work files.
  if (!is_user_code(read_installation_settings(block.installation_settings).user_code)) return {};
  return block;
}

}  // namespace zemlo
