#pragma once

#include "support/format_host.h"

#include <functional>
#include <span>
#include <string_view>

/// Everything that reads a file from outside, in a form that a fuzzer can drive.
namespace vlx::fuzz {

using Bytes = std::vector<uint8_t>;

struct Reader {
    std::string_view name;
    /// The name under which it finds its input.
    const char* fileName;
    /// Makes sound inputs to start from.
    std::function<std::vector<Bytes>(const test::ScratchFolder&)> samples;
    /// Reads the file and uses what it got, as the program would.
    std::function<void(const std::wstring& path)> read;
};

std::vector<Reader> imageReaders();
std::vector<Reader> projectReaders();
std::vector<Reader> settingsReaders();

/// One reader with the files and plug-ins that it needs.
class Bench {
public:
    /// Throws std::invalid_argument, naming the choices, when no reader has this name.
    explicit Bench(std::string_view readerName);

    void feed(std::span<const uint8_t> input) const;

    static std::vector<Reader> allReaders();

private:
    test::FormatHost formats_;
    test::ScratchFolder folder_;
    Reader reader_;

public:
    const std::vector<Bytes> samples;
};

inline Bytes bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace vlx::fuzz
