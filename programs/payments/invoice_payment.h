#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/program_hooks.h"
#include "records/invoice_payment.h"
#include "records/posted_invoice.h"
#include "records/vendor.h"

namespace zemlo {

// KORVANDE records what is to be paid on a posted invoice, and the discount taken.
class InvoicePayment final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  FileStatus hook_main_file_io(FileCallBlock& call) override;
  Lookup hook_lookup_setup(const Field& field) override;
  void explain_refused_value(const Field& field) override;

 private:
  HookStatus check_field(const AcceptedField& entry) override;
  bool apply_vendor_to_payment();
  bool check_invoice();
  std::optional<std::string_view> why_invoice_is_not_payable();
  void show_why_not_payable(std::string_view reason);
  bool invoice_is_still_payable();
  bool invoice_still_stands();
  void show_invoice_again();
  bool fill_in_again();
  FieldNumber first_to_type_after_refill();
  std::optional<FieldNumber> first_refused_field(RecordPart part);
  bool every_field_stands();
  bool discount_has_been_seen(const AcceptedField& entry);
  FileStatus write_payment(FileCallBlock& call);
  Position beside_invoice_number() const;
  bool fill_payment_from_invoice();
  bool update_totals();
  bool check_total_to_apply();
  bool check_ending_balance();
  std::string what_total_must_be();
  std::string what_ending_balance_must_be();
  bool refuse_with(std::string_view message);
  void set_payment_field_defaults();
  void bound_ending_balance();
  void offer_present_value(FieldValue member);

  static constexpr std::string_view TOO_LARGE =
      "The payment's figures would not fit in their fields.";

  InvoicePaymentFile payments_{state_.files};
  InvoicePaymentRecord& payment_ = *payments_;
  PostedInvoiceFile invoices_{state_.files};
  VendorFile vendors_{state_.files};

  // The invoice whose payee and figures the form holds: the one it was filled from, or the one that
  // the payment under Change names. Nobody's in a new payment, or once another vendor is named.
  struct InvoiceKey {
    Text<4> vendor_code;
    Text<10> invoice_number;
    bool operator==(const InvoiceKey&) const = default;
  };
  InvoiceKey figures_of_;
  // Since the invoice was filled in again, the clerk has not gone on past its discount by hand.
  bool discount_unseen_ = false;
  InvoiceKey payment_key() const { return {payment_.vendor_code, payment_.invoice_number}; }
};

}  // namespace zemlo
