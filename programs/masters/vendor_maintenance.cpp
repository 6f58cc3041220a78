#include "programs/masters/vendor_maintenance.h"

namespace zemlo {
namespace {

constexpr int CLASS_DESCRIPTION_WIDTH = 10;
constexpr Position ACCOUNT_NAME_AT{23, 11};

}  // namespace

HookStatus VendorMaintenance::hook_program_setup() {
  set_program_names("LUMBERIS", state_.handover.return_program);
  return HOOK_GO_ON;
}

HookStatus VendorMaintenance::hook_open_files() {
  open_files(vendors_, classes_, gl_accounts_, twins_);
  return HOOK_GO_ON;
}

HookStatus VendorMaintenance::hook_before_change() {
  old_vendor_code_ = vendors_->code;
  show_class_description("");
  return HOOK_GO_ON;
}

HookStatus VendorMaintenance::hook_before_delete() {
  old_vendor_code_ = vendors_->code;
  return HOOK_GO_ON;
}

Lookup VendorMaintenance::hook_lookup_setup(const Field& field) {
  if (field.is(vendors_->class_code)) return {.file = &classes_};
  if (is_gl_account(field)) return {.file = &gl_accounts_};
  return {};
}

void VendorMaintenance::hook_after_field_display(Field& field) { look_up(field); }

HookStatus VendorMaintenance::check_field(const AcceptedField& entry) {
  return refuse_unless(look_up(entry.field));
}

bool VendorMaintenance::is_gl_account(const Field& field) {
  return field.is(vendors_->payables_account) || field.is(vendors_->expense_account);
}

void VendorMaintenance::show_class_description(std::string_view description) {
  terminal_.print(form_.field(vendors_->class_code).beside(),
                  fit(description, CLASS_DESCRIPTION_WIDTH));
}

bool VendorMaintenance::look_up(const Field& field) {
  if (field.is(vendors_->class_code)) return check_vendor_class();
  if (is_gl_account(field)) return check_vendor_gl_account(field.value);
  return true;
}

bool VendorMaintenance::check_vendor_class() {
  if (vendors_->class_code.is_blank()) {
    show_class_description("");
    return true;
  }
  const bool found = classes_.get_equal(vendors_->class_code);
  show_class_description(classes_->name);
  return found;
}

bool VendorMaintenance::check_vendor_gl_account(std::string_view account) {
  if (!gl_accounts_.installed() || fn_is_blank(account)) return true;
  const bool found = gl_accounts_.get_equal(account);
  terminal_.print(ACCOUNT_NAME_AT, gl_accounts_->name);
  return found;
}

}  // namespace zemlo
