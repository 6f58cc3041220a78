#pragma once

#include <string>

#include "engine/program_hooks.h"
#include "programs/invoice/invoice_kind.h"
#include "records/gl_account.h"
#include "records/paid_invoice_history.h"
#include "records/posted_invoice.h"
#include "records/unposted_invoice.h"
#include "records/vendor.h"

namespace zemlo {

// The rules that every invoice program follows. A program adds its form (see invoice_form.h), its
// set-up and the opening of the files; whatever it overrides here also calls the rule it extends.
class InvoiceEntry : public ProgramHooks {
 public:
  InvoiceEntry(FormState& state, const InvoiceKind& kind) : ProgramHooks(state), kind_(kind) {}

  // A new record opens the fields again and forgets which posted invoice was copied.
  HookStatus hook_event(EngineEvent event) override;
  // check_field, then the dates from the vendor's terms.
  HookStatus hook_field_added(const AcceptedField& entry) override;
  // Stamps the kind letter. Both check the balance and then clear the messages.
  HookStatus hook_before_insert() override;
  HookStatus hook_before_update() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  // The vendors and the accounts.
  Lookup hook_lookup_setup(const Field& field) override;

 protected:
  static constexpr int INVALID_ACCOUNT_ROW = 23;

  // Vendor, invoice number, discount percent, amount, credit account and debit lines. Any other
  // field is accepted.
  HookStatus check_field(const AcceptedField& entry) override;

  // Opens every field that a rule may have protected.
  virtual void reset_field_access();
  // Blanks whatever the rules have written beside the first page.
  virtual void clear_invoice_messages();

  // Copies what all kinds of invoice have. The form is displayed afterwards.
  virtual void copy_posted_invoice(const PostedInvoiceRecord& posted);
  // Why the invoice number is refused. The first stays on the screen, the second waits for a key.
  virtual void report_other_kind(std::string_view message);
  virtual void report_invalid_credit_account();

  // Reads the account and shows its name under the debit lines. False when there is none such.
  bool look_up_gl_account(std::string_view account);
  bool is_account_field(const Field& field) const;
  double sum_debit_amounts() const;
  void show_debit_difference();
  // Blanks the difference line. An invoice out of balance is reported, and the next pass starts at
  // its first debit amount.
  HookStatus check_debits_equal_credits();
  virtual void report_unbalanced_debits();

  const InvoiceKind& kind() const { return kind_; }
  // False when the invoice number last checked was that of `*posted_invoices_`.
  bool is_new_invoice() const { return new_invoice_; }

  UnpostedInvoiceFile invoices_{state_.files};
  UnpostedInvoiceRecord& invoice_ = *invoices_;
  VendorFile vendors_{state_.files};  // holds the invoice's vendor once the code is accepted
  PostedInvoiceFile posted_invoices_{state_.files};
  PaidInvoiceHistoryFile history_{state_.files};
  GlAccountFile gl_accounts_{state_.files};

 private:
  // vendor_terms.cpp
  HookStatus check_vendor();
  void set_payee_address_access();
  void set_discount_date_access();
  void apply_vendor_defaults();
  void apply_vendor_terms(const AcceptedField& entry);
  void compute_date_from_terms(Date& date, int days);
  void clear_vendor_name();

  // new_or_update.cpp
  void warn_of_paid_invoice();
  HookStatus check_new_or_update_invoice();
  void begin_new_invoice();
  HookStatus begin_invoice_update();
  void show_invoice_notice(std::string_view notice, Ink ink);
  void set_posted_fields_protected(bool is_protected);
  std::string invoice_key() const;

  // debit_lines.cpp
  void default_first_debit_amount();
  HookStatus check_credit_account();
  void open_first_debit_line();
  HookStatus check_debit_line(const AcceptedField& entry);
  HookStatus check_debit_account(std::size_t index);
  void set_debit_pair_access(std::size_t index);
  void protect_debit_lines_after_blank(std::size_t index);
  void clear_debit_messages();

  InvoiceKind kind_;
  bool new_invoice_ = true;
  // The posted invoice that the form already stands for: the record under Change, or the invoice
  // last copied where the kind copies once. Copying it again would undo what the clerk has typed.
  std::string copied_invoice_key_;
};

}  // namespace zemlo
