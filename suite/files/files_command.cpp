/*
 * Turns the command line into one call of create_installation, load_records or dump_records, and
 * the outcome into an exit status. Parsing fills the local variables that the options are bound
 * to, and the chosen subcommand then works on them. Exceptions from either step end in the
 * handlers below, which write the reason to the error stream.
 */
#include "suite/files/files_command.h"

#include <CLI/CLI.hpp>

#include "suite/files/new_installation.h"
#include "suite/files/record_transfer.h"
#include "suite/shared/command_line.h"
#include "suite/shared/path_access.h"

namespace zemlo {

int run_files_command(const std::vector<std::string>& arguments, const StandardStreams& streams,
                      const Sample& sample) {
  std::string folder;
  std::string file_name;
  bool with_sample = false;
  bool replace = false;

  CLI::App app("Creates a ZEMLO installation and moves records in and out of it.", "zemlo-files");
  app.footer(
      "A record is one line of UTF-8; a short line is padded with blanks.\n"
      "A per-user file goes by its whole name, such as APINVABC.");
  CLI::App* init = app.add_subcommand("init", "Make a new installation in a new or empty folder");
  CLI::App* load = app.add_subcommand("load", "Add records from standard input, all or none");
  CLI::App* dump = app.add_subcommand("dump", "Print the records in the order they were inserted");
  init->footer("");  // it moves no records
  // The subcommands share `folder` and `file_name`. DIR is added first because positional
  // arguments are filled in the order they were added.
  for (CLI::App* command : {init, load, dump}) {
    command->add_option("DIR", folder, "The installation's folder")->required();
    if (command != init) command->add_option("FILE", file_name, "The data file")->required();
  }
  init->add_flag("--sample", with_sample, "Fill it with a small agency to try the programs on");
  load->add_flag("--replace", replace,
                 "Overwrite the record that has the same first key, in place of refusing it");

  try {
    parse_command_line(app, arguments);
    if (*init) create_installation(folder, with_sample ? &sample : nullptr);
    if (*load) load_records(folder, file_name, streams.input, replace ? REPLACE_SAME : ADD_ONLY);
    if (*dump) dump_records(folder, file_name, streams.output);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& asked) {
    // CLI11 throws a Success for a request such as --help, so this prints the text asked for and
    // is no failure.
    return app.exit(asked, streams.output, streams.errors);
  } catch (const UsageError& error) {
    streams.errors << usage_line("zemlo-files", error);
    return EXIT_USAGE;
  } catch (const std::filesystem::filesystem_error& error) {
    // This handler must stand before the one for std::exception, a base of filesystem_error, or
    // the advice from cannot_use about the missing right would be lost.
    streams.errors << "zemlo-files: "
                   << cannot_use(error.path1(), error.code(), Wanted::CHANGE).what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    streams.errors << "zemlo-files: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace zemlo
