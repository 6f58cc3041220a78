/*
 * Holds the fixed table of programs that the simulated clerks can open, each with a function that
 * builds its hooks on a form state and with a limit for the length of a visit. Callers get a view
 * of static data, which they may keep.
 */
#include "tests/simulator/simulation/programs.h"

#include <array>

#include "programs/agency/agency_invoice.h"
#include "programs/agency/agency_order.h"
#include "programs/masters/accounting_constants.h"
#include "programs/masters/payables_master.h"
#include "programs/masters/vendor_class.h"
#include "programs/masters/vendor_maintenance.h"
#include "programs/media_invoice/media_invoice.h"
#include "programs/media_order/media_order.h"
#include "programs/payments/invoice_payment.h"
#include "programs/payments/manual_check.h"
#include "programs/payments/recurring_payment.h"
#include "programs/prod_invoice/production_invoice.h"
#include "programs/prod_order/production_order.h"
#include "suite/menu/program_list.h"

namespace zemlo {
namespace {

// Each instance is a plain function, so its address fits the table's pointer and can be a
// compile-time constant.
template <class Program>
std::unique_ptr<ProgramHooks> make(FormState& state) {
  return std::make_unique<Program>(state);
}

// The order is part of what a seed means: with 13 rows, seed 1 makes the second row the busiest
// program and seed 13 the first.
constexpr auto PROGRAMS = std::to_array<SimulatedProgram>({
    {make<ProductionInvoice>, 2500},
    {make<MediaInvoice>, 2500},
    {make<AgencyInvoice>, 600},
    {make<ProductionOrder>, 2000},
    {make<MediaOrder>, 2000},
    {make<AgencyOrder>, 300},
    {make<ManualCheck>, 800},
    {make<InvoicePayment>, 400},
    {make<RecurringPayment>, 400},
    {make<PayablesMaster>, 600},
    {make<VendorMaintenance>, 400},
    {make<VendorClass>, 100},
    {make<AccountingConstants>, 200},
});
// Compares the counts only, not which programs are listed.
static_assert(PROGRAMS.size() == MENU_ITEMS.size());

}  // namespace

std::span<const SimulatedProgram> simulated_programs() { return PROGRAMS; }

}  // namespace zemlo
