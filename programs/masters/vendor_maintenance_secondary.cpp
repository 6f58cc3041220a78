// How the secondary vendor file is kept in step.
#include <array>
#include <utility>

#include "engine/painting.h"
#include "programs/masters/vendor_maintenance.h"

namespace zemlo {
namespace {

constexpr Position DAMAGE_NOTICE_AT{8, 1};
constexpr int DAMAGE_NOTICE_WIDTH = 78;
constexpr std::array DAMAGE_NOTICE{
    "The Secondary Vendor File has been corrupted somehow.  Most likely this",
    "was caused by a disk failure or by an improper restore of data from a backup.",
    "",
    "Before making any more changes to the Accounts Payable Vendor file, you or",
    "someone who has the required authorization should select the option on the",
    "Accounts Payable main menu entitled 'RECREATE SYSTEM VENDOR FILE' to correct",
    "this problem.  If you don't correct it now, the processing in various Zemlo",
    "modules may not correctly reflect the current Accounts Payable Vendor records,",
    "which could result in incorrect orders to your vendors or billing to your",
    "clients.",
};

}  // namespace

// A vendor and its twin land together, whenever the program may die. A secondary file that was out
// of step already does not hold up the vendor: it can be rebuilt from the vendors.
FileStatus VendorMaintenance::hook_main_file_io(FileCallBlock& call) {
  if (!is_write(call.operation)) return read_vendor(call);

  Transaction transaction = state_.files.begin_transaction();
  const FileStatus status = vendors_.access(call);
  other_version_follows_ = status == STATUS_CONFLICT;
  if (status != STATUS_SUCCESS) return status;
  const bool in_step = sync_secondary_vendor_file(call.operation);
  transaction.commit();

  if (!in_step) report_secondary_vendor_damage();
  return STATUS_SUCCESS;
}

// Another workstation may have given the vendor a new code, and its twin with it.
FileStatus VendorMaintenance::read_vendor(FileCallBlock& call) {
  const FileStatus status = vendors_.access(call);
  if (std::exchange(other_version_follows_, false) && status == STATUS_SUCCESS) {
    old_vendor_code_ = vendors_->code;
  }
  return status;
}

bool VendorMaintenance::sync_secondary_vendor_file(FileOperation write) {
  if (write == OP_INSERT) return add_secondary_vendor();
  if (write == OP_UPDATE) return update_secondary_vendor();
  return delete_secondary_vendor();
}

bool VendorMaintenance::add_secondary_vendor() {
  *twins_ = copy_vendor_to_secondary(*vendors_);
  return twins_.insert() == STATUS_SUCCESS;
}

bool VendorMaintenance::update_secondary_vendor() {
  if (!twins_.get_equal(old_vendor_code_)) return false;
  *twins_ = copy_vendor_to_secondary(*vendors_);
  return twins_.update() == STATUS_SUCCESS;
}

bool VendorMaintenance::delete_secondary_vendor() {
  return twins_.get_equal(old_vendor_code_) && twins_.remove() == STATUS_SUCCESS;
}

void VendorMaintenance::report_secondary_vendor_damage() {
  paint_header(state_);
  terminal_.beep();
  Position at = DAMAGE_NOTICE_AT;
  for (const char* line : DAMAGE_NOTICE) {
    terminal_.print(at, fit(line, DAMAGE_NOTICE_WIDTH), ERROR_COLORS);
    at = at.down(1);
  }
  terminal_.print(at.down(1), "Press any key to continue....", ERROR_COLORS);
  terminal_.flush_keyboard();
  terminal_.wait_any_key();

  paint_screen_page(state_);
  display_all_fields(state_);
}

}  // namespace zemlo
