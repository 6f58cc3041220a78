// What an invoice takes from its vendor: the payee, the accounts and the terms.
#include "engine/field_validation.h"
#include "engine/painting.h"
#include "programs/invoice/calendar.h"
#include "programs/invoice/invoice_entry.h"

namespace zemlo {
namespace {

constexpr int VENDOR_NAME_WIDTH = 20;

void default_to(FieldValue field, std::string_view value) {
  if (field.is_blank()) field.store(value);
}

}  // namespace

HookStatus InvoiceEntry::check_vendor() {
  const bool found = vendors_.get_equal(invoice_.vendor_code);
  terminal_.print(form_.field(invoice_.vendor_code).beside(),
                  fit(vendors_->name, VENDOR_NAME_WIDTH));
  if (found) set_payee_address_access();
  return refuse_unless(found);
}

void InvoiceEntry::clear_vendor_name() {
  terminal_.blank(form_.field(invoice_.vendor_code).beside(), VENDOR_NAME_WIDTH);
}

// Only a separate check names its own payee; any other goes to the address in the vendor file.
void InvoiceEntry::set_payee_address_access() {
  const bool separate_check = vendors_->takes_separate_check();
  if (!separate_check) invoice_.payee.address = {};
  form_.set_protected(invoice_.payee, !separate_check);
}

// A protected field is not validated, so a date that was refused and left must not be locked in,
// and one that stands is locked in as its check would store it ("05" for a worked-out " 5").
void InvoiceEntry::set_discount_date_access() {
  Date& date = invoice_.terms.discount_date;
  const bool no_discount = invoice_.terms.discount_percent.number() == 0;
  if (no_discount) {
    for (const Field* part : form_.fields_in(date)) {
      std::string text = part->value.str();
      if (validate_field(state_, *part, text) == Verdict::REFUSED) {
        date = {};
        break;
      }
      part->value.store(text);
    }
  }
  form_.set_protected(date, no_discount);
}

void InvoiceEntry::apply_vendor_defaults() {
  vendors_->name_payee(invoice_.payee.name);
  default_to(invoice_.terms.discount_percent, vendors_->terms.discount_percent);
  default_to(invoice_.credit_account, vendors_->payables_account);
  default_to(invoice_.debits.front().account, vendors_->expense_account);
}

void InvoiceEntry::apply_vendor_terms(const AcceptedField& entry) {
  InvoiceTerms& terms = invoice_.terms;
  if (entry.is(terms.invoice_date.year)) {
    compute_date_from_terms(terms.due_date, integer_value(vendors_->terms.due_days));
  }
  if (entry.is(terms.discount_percent) && terms.discount_percent.number() > 0) {
    const int days = integer_value(vendors_->terms.discount_days);
    if (days > 0) compute_date_from_terms(terms.discount_date, days);
  }
}

void InvoiceEntry::compute_date_from_terms(Date& date, int days) {
  if (!date.month.is_blank()) return;
  date = add_days_to_date(invoice_.terms.invoice_date, days, kind().worked_out_date_filler);
  redisplay(state_, date);
}

}  // namespace zemlo
