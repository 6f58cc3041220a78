/*
 * Runs the menu in one of two ways. With arguments it reads the command line, checks the
 * installation, builds a fresh block and then opens the workstation; without them it goes on with
 * the block that the workstation already holds. Both ways enter the help folder before they make a
 * Menu. Failures found with arguments become one line on the error stream and an exit status.
 */
#include "suite/menu/menu_command.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/chaining/program_folder.h"
#include "platform/file_handles.h"
#include "platform/text.h"
#include "suite/menu/installation.h"
#include "suite/menu/menu.h"
#include "suite/menu/program_list.h"
#include "suite/shared/command_line.h"
#include "suite/shared/path_access.h"

namespace zemlo {
namespace {

struct MenuArguments {
  std::string folder;
  std::optional<std::string> program;
  std::optional<std::string> user_code;
};

// Nothing when only the help text was wanted.
std::optional<MenuArguments> parse_arguments(int argc, const char* const* argv) {
  MenuArguments arguments;
  CLI::App command("The menu of ZEMLO accounts payable.", std::string(MENU_PROGRAM));
  command.add_option("DIR", arguments.folder, "The folder of the installation")->required();
  command.add_option("PROGRAM", arguments.program, "A program to start at once");
  command.add_option("--user", arguments.user_code, "The user code, in place of zemlo.toml's");
  try {
    // The name of the command in argv[0] is left out; the caller makes sure that there is at least
    // one argument after it.
    parse_command_line(command, {argv + 1, argv + argc});
  } catch (const CLI::CallForHelp&) {
    std::cout << command.help();
    return std::nullopt;
  }
  return arguments;
}

// Takes the name in either case, so "borvelin" finds BORVELIN. The result points into MENU_ITEMS
// and not into `name`, so it stays good for the whole run.
std::string_view listed_program(const std::string& name) {
  if (const std::optional<int> item = menu_item_of(to_upper(name))) {
    return MENU_ITEMS[*item].program;
  }
  std::string complaint = concat("there is no program ", name, "; choose from");
  for (const MenuItem& item : MENU_ITEMS) complaint += concat(" ", item.program);
  throw std::runtime_error(complaint);
}

// The programs look for their help files in the current directory.
void enter_help_folder() {
  // If the programs lie in /opt/zemlo/bin, this is /opt/zemlo/share/zemlo/help.
  const std::filesystem::path folder = program_folder().parent_path() / "share/zemlo/help";
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) throw cannot_use(folder, error);
}

// Every program hands over to the next, and opens its files, within the limit it was started with.
void make_room_for_open_files() {
  const OpenFileLimit limit = raise_open_file_limit(PROGRAM_OPEN_FILES);
  // The complaint names the hard limit because an ordinary user cannot raise the soft one above
  // it.
  if (limit.soft >= PROGRAM_OPEN_FILES) return;
  throw std::runtime_error(concat("the hard limit on open files is ", std::to_string(limit.hard),
                                  ", and the programs need ", std::to_string(PROGRAM_OPEN_FILES),
                                  ": ask your administrator to raise it"));
}

int resume_menu(Workstation& workstation) {
  // An empty tag means that no program handed a block over, as when the command is typed in a
  // shell without arguments.
  if (workstation.handover.handover_tag.empty()) {
    throw std::runtime_error("name the installation: QUENTARO DIR [PROGRAM] [--user ABC]");
  }
  enter_help_folder();
  Menu(workstation).run();
  return EXIT_SUCCESS;
}

// Everything is checked before the terminal is touched.
int begin_run(const MenuArguments& arguments) {
  // This must come before enter_help_folder: a relative DIR is meant from the directory where the
  // clerk typed it.
  const HandoverBlock block = open_installation(arguments.folder, arguments.user_code);
  const std::string_view program = arguments.program ? listed_program(*arguments.program) : "";
  make_room_for_open_files();
  enter_help_folder();
  return run_on_workstation([&](Workstation& workstation) {
    workstation.handover = block;
    Menu menu(workstation);
    // Empty means that no PROGRAM was given, since parse_command_line refuses an empty name.
    if (program.empty()) {
      menu.run();
    } else {
      // Only run() catches a RunTimeError; from here it leaves the lambda, and no menu is shown.
      menu.start(program);
    }
    return EXIT_SUCCESS;
  });
}

}  // namespace

int run_menu_command(int argc, const char* const* argv) {
  if (argc <= 1) return run_on_workstation(resume_menu);
  try {
    const std::optional<MenuArguments> arguments = parse_arguments(argc, argv);
    // Asking for help counts as success.
    return arguments ? begin_run(*arguments) : EXIT_SUCCESS;
  } catch (const UsageError& error) {
    // UsageError and filesystem_error both derive from std::exception, so its handler must stay
    // last. A bad command line gives EXIT_USAGE, the other failures EXIT_FAILURE.
    std::cerr << usage_line(MENU_PROGRAM, error);
    return EXIT_USAGE;
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << MENU_PROGRAM << ": " << cannot_use(error.path1(), error.code()).what() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << MENU_PROGRAM << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace zemlo
