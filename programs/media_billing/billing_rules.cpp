// What follows on the billing screen from each field that the clerk leaves.
#include "engine/painting.h"
#include "programs/media_billing/billing_screen.h"

namespace zemlo {

HookStatus BillingScreen::check_media_billing_field(const AcceptedField& typed) {
  const BillingEntry entry(typed.field, accepted_);
  // Display-only fields do not make the record count as changed, so passing through them causes no
  // filing.
  if (entry.changed && entry.field.can_be_entered()) records_.mark_changed();

  // The rules may fill in other fields. Comparing with this earlier image lets those results be
  // accepted too, so they do not look like the clerk's changes later.
  const std::string before_rules(image_of(record_));
  const HookStatus status = apply_shared_rules(entry);
  // A refused value is not accepted, so it still counts as changed when the clerk leaves the field
  // again.
  if (status != HOOK_GO_ON) return status;
  apply_own_rules(entry);
  accepted_.accept(entry.field.value);
  accepted_.accept_changes_since(before_rules);
  // Filing comes last, when the own rules have run and their results are in the record.
  return ends_record(entry.field) ? leave_media_billing_screen() : HOOK_GO_ON;
}

HookStatus BillingScreen::apply_shared_rules(const BillingEntry& entry) {
  if (entry.is(record_.media_type)) return check_media_type(entry);
  if (entry.changed) {
    // Amounts are recomputed before the checks below, so that the warnings about net and billing
    // look at the new figures.
    const HookStatus status = follow_changed_amount(entry);
    if (status != HOOK_GO_ON) return status;
  }
  if (entry.is(record_.client_code)) display_.show_media_billing_header(contract_key().prefix);
  if (entry.is(record_.mb_contract)) check_media_contract_field(entry);
  if (entry.is(record_.billing_period.year)) check_billing_month();
  if (entry.is(record_.vendor_net)) warn_vendor_gross_net();
  if (entry.is(record_.client_net)) warn_client_net_billing();
  if (entry.is(record_.discount_percent)) return compute(refresh_discount_amount);
  if (entry.is(record_.discount_amount)) set_discount_expiry_modes();
  for (const BillingLine& line : billing_lines(record_)) {
    // The whole list is walked because a field may belong to any line; a line that does not hold
    // it answers HOOK_GO_ON.
    if (check_billing_line(entry, line) != HOOK_GO_ON) return HOOK_REFUSE;
  }
  return HOOK_GO_ON;
}

// An unchanged one is read too: a refused one may have left its name and its billing type behind.
HookStatus BillingScreen::check_media_type(const BillingEntry& entry) {
  const bool found = show_media_type();
  if (!entry.changed) return HOOK_GO_ON;
  return found ? apply_media_type_defaults() : HOOK_REFUSE;
}

HookStatus BillingScreen::apply_media_type_defaults() {
  const HookStatus status =
      compute([&](MediaBillingRecord& record) { return apply_media_type(record, *media_types_); });
  // If an amount was too large, the record kept its old figures, and the field modes have to stay
  // with them.
  if (status == HOOK_GO_ON) set_billing_line_modes_by_type();
  return status;
}

void BillingScreen::set_billing_line_modes_by_type() {
  if (billing_type_ != BILLING_NET) return reset_billing_field_modes();
  for (const BillingLine& line : billing_lines(record_)) {
    // Under net billing the client net is the one line left open. It is recognised by its address,
    // since another line may hold an equal amount.
    if (&line.amount == &record_.client_net) continue;
    form_.protect(line.amount);
    form_.protect(line.booking);
  }
}

HookStatus BillingScreen::follow_changed_amount(const BillingEntry& entry) {
  const auto recompute_billing_lines = [&](MediaBillingRecord& record) {
    return apply_billing_type_rules(record, billing_type_);
  };
  const auto recompute_from = [&](const Computation& vendor_side) {
    state_.terminal.beep();
    return compute([&](MediaBillingRecord& record) {
      // The vendor side comes first because the billing lines are worked out from its results. If
      // it fails, the lines are not computed and compute drops the copy.
      return vendor_side(record) && recompute_billing_lines(record);
    });
  };

  if (entry.is(record_.vendor_gross) || entry.is(record_.commission_percent)) {
    state_.terminal.beep();  // one tone for the commission, one for the net
    return recompute_from(compute_vendor_commission);
  }
  if (entry.is(record_.vendor_commission)) return recompute_from(compute_vendor_net);
  if (entry.is(record_.vendor_net)) return compute(copy_vendor_net_to_client);
  if (entry.is(record_.markup_percent)) return compute(recompute_billing_lines);
  if (entry.is(record_.client_net)) return compute(refresh_discount_amount);
  return HOOK_GO_ON;
}

// The record takes all of the results or none.
HookStatus BillingScreen::compute(const Computation& computation) {
  MediaBillingRecord computed = record_;
  if (!computation(computed)) {
    display_.warn_and_wait("An amount that follows from this is too large.  Press <Esc>.");
    return HOOK_REFUSE_SILENT;
  }
  record_ = computed;
  // One of these may hold a refused value that the clerk has left with Up. The results now rest on
  // it, so typing the old value again has to count as a change.
  for (const FieldValue operand :
       {record_.vendor_gross.window(), record_.commission_percent.window(),
        record_.vendor_commission.window(), record_.vendor_net.window(),
        record_.markup_percent.window()}) {
    accepted_.accept(operand);
  }
  redisplay(state_, record_);
  display_.show_total_billing();
  return HOOK_GO_ON;
}

// Only a line with an amount is booked.
HookStatus BillingScreen::check_billing_line(const BillingEntry& entry, const BillingLine& line) {
  if (entry.is(line.amount)) {
    display_.show_total_billing();
    // A negative amount is billed as well. With 125.00 or -125.00 the account and category are
    // open and required; with 0.00 they are protected and go back to their accepted values.
    const bool is_billed = line.amount.number() != 0;
    form_.set_required(line.booking, is_billed);
    form_.set_protected(line.booking, !is_billed);
    if (!is_billed) accepted_.restore(line.booking);  // nothing checks a protected field
  }
  if (!RecordPart(line.booking).holds(entry.field)) return HOOK_GO_ON;
  // The old name goes before the account is checked, so a refused account does not stand beside
  // the name of another.
  display_.clear_billing_account_name();
  return refuse_unless(check_billing_line_account(entry.field, line.booking));
}

void BillingScreen::set_discount_expiry_modes() {
  Date& expiry = record_.discount_expiry;
  // Either figure is enough: an amount of 25.00 with a percentage of 0 still requires an expiry
  // date.
  const bool has_discount =
      record_.discount_amount.number() != 0 || record_.discount_percent.number() != 0;
  form_.set_required(expiry, has_discount);
  form_.set_protected(expiry, !has_discount);
  if (has_discount) {
    const Date today = state_.system_date();
    // Month and year are filled separately, so a typed month of 03 stays when just the year is
    // blank.
    if (expiry.month.is_blank()) expiry.month = today.month;
    if (expiry.year.is_blank()) expiry.year = today.year;
  } else {
    // Without a discount the date is protected, so an old one has to be emptied here; the clerk
    // could no longer do it.
    expiry = {};
  }
  redisplay(state_, expiry);
}

}  // namespace zemlo
