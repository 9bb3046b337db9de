// The UI dump over elements whose names and texts are any bytes, rich text or plain:
// every line is one JSON object, one line per element.
#include <nlohmann/json.hpp>

#include "engine/scene/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_factory.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tenfold_fuzz::FuzzInput input(data, size);
    engine::TestWorld world;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world);
    std::vector<engine::GameObject*> parents{&canvas->gameObject()};
    // The canvas is the first element, so the count starts at 1 and at most 63 labels follow.
    std::size_t elements = 1;
    while (!input.empty() && elements < 64) {
        const std::uint8_t shape = input.Byte();
        // Any earlier element can be the parent, so trees nest: with three parents, shape 7 picks
        // index 1. Bits 0x40 and 0x80 of the same byte switch rich text on and the label off.
        engine::GameObject* parent = parents[shape % parents.size()];
        std::string name = input.Text(32);
        std::string text = input.Text(256);
        engine::ui::Text* label = engine::ui::CreateText(parent, std::move(name), "");
        label->SetRichText(shape & 0x40);
        label->SetText(std::move(text));
        if (shape & 0x80) label->gameObject().SetActive(false);
        parents.push_back(&label->gameObject());
        ++elements;
    }
    const std::vector<std::string> lines = engine::ui::UIDumpLines(world);
    // Inactive labels count too: hiding one must not drop its line.
    FUZZ_CHECK(lines.size() == elements);
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        // With exceptions off, bad JSON gives a discarded value, which is not an object, so the
        // check below fails instead of the parser throwing.
        const auto parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        FUZZ_CHECK(parsed.is_object() && parsed.contains("path") && parsed.contains("visible"));
    }
    return 0;
}
