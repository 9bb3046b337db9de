// The services file: any text gives a config or a one-line message, never both or neither.
#include "engine/services/services_config.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = engine::services::ParseServicesConfig(text);
    FUZZ_CHECK(result.config.has_value() == result.error.empty());
    FUZZ_CHECK(result.error.find('\n') == std::string::npos);
    return 0;
}
