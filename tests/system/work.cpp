#include "tests/system/work.h"

#include <algorithm>
#include <regex>

#include "tests/support/keystrokes.h"
#include "tests/system/audits.h"

namespace zemlo {

const Work PRODUCTION_WORK{
    .program = "CASTIMOR",
    .saves = {{"order", "ACME Enter Enter # F9 1 Down Down 7 F9 BOLT Enter 101 F9 F1", "order"},
              {"add", "110 F9 5 F9", "order 5.00"},
              {"delete", "Esc F3 Y F1", "order"},
              {"second add", "110 F9 3 F9", "order 3.00"},
              {"change", "Esc F2 Down Down Down Down 7 F9 F1", "order 7.00"}},
    .keys_to_next_job = "Esc F9",
    .audit = audit_production};

const Work MEDIA_WORK{.program = "FENTARIS",
                      .saves = {{"add",
                                 "GAZT Enter BOLT Enter # F9 1 F9 10 Enter "
                                 "Enter RADIO F9 1 Enter 26 F9 Spots F9 5 PgDn Down Down Down",
                                 " Spots"},
                                {"change", "Up Jingles PgDn Down Down Down", " Jingles"},
                                {"order", "F9", "order Jingles"}},
                      .audit = audit_media};

const Work VENDOR_WORK{.program = "LUMBERIS",
                       .saves = {{"add", "# Enter Inkwell F9 PR F9 N F9", "Inkwell"},
                                 {"change", "Esc F4 # F9 F2 Enter Quill F9 Esc F1", "Quill"},
                                 {"delete", "Esc F4 # F9 F3 Y F1", ""}},
                       .audit = audit_vendors};

const Work AGENCY_INVOICE_WORK{.program = "GOLVANTE",
                               .saves = {{"invoice", "RENT Enter # F9 1 F9 5 F9", "invoice"}},
                               .audit = audit_invoices};

// The billing record tells the invoice its client.
const Work PRODUCTION_INVOICE_WORK{
    .program = "BORVELIN",
    .saves = {{"invoice", "ACME Enter # F9 1 F9 5 F9 F1", "invoice"},
              {"billing", "BOLT Enter 101 Enter 110 F9 5 F9", "invoice BOLT 5.00"}},
    .audit = audit_production_invoices};

// No order is on file for the contract, which the clerk is told of. The clerk takes the placement
// over into the invoice (source I), which posts it to the cross-reference as it is filed on PgDn.
// The invoice is filed when the MB contract is left blank.
const Work MEDIA_INVOICE_WORK{.program = "DELMORAN",
                              .saves = {{"conversion",
                                         "GAZT Enter # F9 1 F9 1000 F9 BOLT Enter # Enter Enter "
                                         "Enter Enter Enter Enter I PgDn",
                                         " I 850.00"},
                                        {"invoice", "Ctrl+U Enter", "invoice BOLT I 850.00"}},
                              .audit = audit_media_invoices,
                              .prepare = place_on_contract};

WorkingClerk::WorkingClerk(const Agency& agency, const Work& work, const std::string& user,
                           std::vector<std::string> environment)
    : agency_(agency), work_(work) {
  const std::string menu = ZEMLO_BIN_DIR "/QUENTARO";
  terminal.start({menu, agency.path(), std::string(work.program), "--user", user},
                 std::move(environment));
  terminal.await("Search");
  if (!reaches_empty_field("F1")) throw std::runtime_error("the program ended at its first key");
}

void WorkingClerk::begin_job(int job) const {
  if (work_.prepare != nullptr) work_.prepare(agency_, job);
}

bool WorkingClerk::save(const Save& save, int job) const {
  return reaches_empty_field(
      std::regex_replace(std::string(save.keys), std::regex("#"), std::to_string(job)));
}

bool WorkingClerk::do_job(int job) const {
  begin_job(job);
  return std::ranges::all_of(work_.saves, [&](const Save& each) { return save(each, job); }) &&
         reaches_empty_field(std::string(work_.keys_to_next_job));
}

// Keys are dealt with in order, so the echo of a mark tells that all before it have been.
bool WorkingClerk::reaches_empty_field(const std::string& keys) const {
  constexpr std::string_view mark = "¥";
  terminal.type(keystrokes(concat(keys, " ", mark, " Ctrl+U")));
  return terminal.shows(mark);
}

}  // namespace zemlo
