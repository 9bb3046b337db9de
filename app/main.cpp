// The `tenfold` executable: runs the game, or inspects the settings store with `prefs`.
// Its output is a stable interface for tests and scripts: bad options exit 2 with one line.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/prefs_command.h"
#include "app/run_command.h"

namespace {

// The options write straight into `command`, so it must outlive the parse. The returned subcommand
// lets main ask afterwards whether `prefs` was the one chosen.
CLI::App* AddPrefsCommand(CLI::App& app, tenfold::PrefsCommand& command) {
    using Action = tenfold::PrefsCommand::Action;
    CLI::App* prefs = app.add_subcommand("prefs", "Inspect or change the settings store");
    tenfold::RequireNamedFolder(*prefs->add_option(
        "--data", command.data, "Data folder (default: $XDG_DATA_HOME/tenfold or ~/.local/share/tenfold)"));
    // One action must follow, so a bare `prefs` is a parse error and never falls back to the
    // default Dump.
    prefs->require_subcommand(1);

    auto action = [&](const char* name, const char* description, Action which) {
        CLI::App* sub = prefs->add_subcommand(name, description);
        sub->fallthrough(); // `prefs get KEY --data DIR` reads as well as `prefs --data DIR get KEY`
        // The callback fires during the parse, after this function has returned, so it holds a
        // copy of `which` and a reference to the caller's command, and nothing local.
        sub->parse_complete_callback([&command, which] { command.action = which; });
        return sub;
    };
    action("dump", "Print every key as one JSON object", Action::Dump);
    action("get", "Print one value; exit 1 when the key is absent", Action::Get)
        ->add_option("KEY", command.key, "Key")
        ->required();
    CLI::App* set = action("set", "Store one value", Action::Set);
    set->add_option("KEY", command.key, "Key")->required();
    set->add_option("VALUE", command.value, "Value")->required();
    set->add_option("--type", command.type, "Value type (default int)")
        ->check(CLI::IsMember({"int", "float", "string"}));
    action("reset", "Remove every key: a fresh install", Action::Reset);
    return prefs;
}

// Line breaks become spaces and the trailing ones are dropped: "bad option\nsee help\n" turns into
// "bad option see help". This keeps the promise of one line per error.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tenfold: ten short minigames in an endless cycle of levels.", "tenfold"};
    app.set_version_flag("--version", "tenfold " TENFOLD_VERSION, "Print the version and exit");

    tenfold::RunOptions run;
    tenfold::AddRunOptions(app, run);
    tenfold::PrefsCommand prefs;
    CLI::App* prefsCommand = AddPrefsCommand(app, prefs);
    // No subcommand at all is fine and means that the game is run.
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The library reports help and version requests by exceptions as well, with the success
        // code. They are told apart here so they print normally and do not exit 2.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(e); // --help, --version
        std::cerr << "tenfold: " << OneLine(e.what()) << '\n';
        return 2;
    }
    if (prefsCommand->parsed()) return tenfold::RunPrefs(prefs, std::cout, std::cerr);
    return tenfold::RunGame(run);
}
