// The field checks, and the names that are shown beside the codes.
#include "engine/painting.h"
#include "programs/masters/payables_master.h"

namespace zemlo {

HookStatus PayablesMaster::check_field(const AcceptedField& entry) {
  if (entry.is(invoice_.vendor_code)) return refuse_unless(check_vendor());
  if (entry.is(invoice_.client_code)) return refuse_unless(check_client());
  if (entry.is(invoice_.credit_account)) return refuse_unless(check_credit_account());

  const bool given = !entry.field.value.is_blank();
  if (entry.is(invoice_.payables_type)) {
    set_applicable(invoice_.client_code, invoice_.payables_type != KIND_AGENCY);
  }
  if (entry.is(invoice_.terms.discount_percent)) {
    form_.set_required(invoice_.terms.discount_date.month, given);
  }
  for (std::size_t order = 0; order < RelatedOrders::COUNT; ++order) {
    if (entry.is(invoice_.orders.numbers[order])) {
      set_applicable(invoice_.orders.complete[order], given);
    }
  }
  return HOOK_GO_ON;
}

// What the last record protected may well apply to the next.
void PayablesMaster::enable_master_payee_fields() {
  form_.unprotect(invoice_.payee);
  form_.unprotect(invoice_.client_code);
}

void PayablesMaster::clear_master_lookup_names() {
  terminal_.blank(name_area(invoice_.vendor_code), vendors_->name.width());
  terminal_.blank(name_area(invoice_.client_code), clients_->name.width());
  terminal_.blank(name_area(invoice_.credit_account), gl_accounts_->name.width());
}

// Only the invoices of a separate-check vendor name a payee of their own.
void PayablesMaster::set_master_payee_entry_mode() {
  const bool separate_check = vendors_->takes_separate_check();
  form_.set_protected(invoice_.payee.name, !separate_check);
  set_applicable(bytes_of(invoice_.payee.address), separate_check);
}

void PayablesMaster::set_applicable(FieldValue part, bool applies) {
  form_.set_protected(part, !applies);
  if (applies) return;
  part.clear();
  redisplay(state_, part);
}

bool PayablesMaster::check_vendor() {
  if (!look_up(vendors_, invoice_.vendor_code, vendors_->name)) return false;
  vendors_->name_payee(invoice_.payee.name);
  set_master_payee_entry_mode();
  return true;
}

bool PayablesMaster::check_client() {
  return look_up(clients_, invoice_.client_code, clients_->name);
}

bool PayablesMaster::check_credit_account() {
  return look_up(gl_accounts_, invoice_.credit_account, gl_accounts_->name);
}

// `name` lies in the file's buffer. A blank code has a blank name.
bool PayablesMaster::look_up(DataFile& file, FieldValue code, FieldValue name) {
  name.clear();
  const bool known = code.is_blank() || file.get_equal(code);
  terminal_.print(name_area(code), name);
  return known;
}

Position PayablesMaster::name_area(FieldValue code) { return form_.field(code).beside().right(1); }

}  // namespace zemlo
