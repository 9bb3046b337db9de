#pragma once
// `tenfold prefs [--data DIR] dump | get KEY | set KEY VALUE [--type int|float|string] | reset`:
// the settings store from the command line. Exit status: 0 done; 1 a missing key for `get`,
// or a store that cannot be opened or written; 2 a value that does not parse as its type.
#include <iosfwd>
#include <string>

namespace tenfold {

struct PrefsCommand {
    enum class Action { Dump, Get, Set, Reset };
    Action action = Action::Dump;
    std::string data; // empty: the default data folder
    std::string key;
    std::string value;
    std::string type = "int";
};

int RunPrefs(const PrefsCommand& command, std::ostream& out, std::ostream& err);

} // namespace tenfold
