// The script parser: any text gives commands in time order or a message naming a line.
#include <cmath>

#include "app/script.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = tenfold::ParseScript(text);
    FUZZ_CHECK(result.commands.has_value() == result.error.empty());
    if (!result.commands) {
        FUZZ_CHECK(result.error.rfind("line ", 0) == 0);
        return 0;
    }
    double last = 0;
    for (const auto& command : *result.commands) {
        FUZZ_CHECK(std::isfinite(command.time) && command.time >= last);
        FUZZ_CHECK(std::isfinite(command.values.x) && std::isfinite(command.values.y));
        FUZZ_CHECK(command.line >= 1);
        last = command.time;
    }
    return 0;
}
