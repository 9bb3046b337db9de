#pragma once
// What every fuzz target shares: a failed check aborts, so libFuzzer keeps the input and the
// corpus replay fails, and the input split into pieces the target can use.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace tenfold_fuzz {

// Reads an input front to back; past the end every read gives zeros and empty texts.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Up to `limit` bytes, ended early by a zero byte (which is consumed).
    std::string Text(std::size_t limit) {
        std::string out;
        while (at_ < size_ && out.size() < limit) {
            const char c = static_cast<char>(data_[at_++]);
            if (c == '\0') break;
            out.push_back(c);
        }
        return out;
    }
    std::string_view Rest() {
        std::string_view rest(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
        at_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace tenfold_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
