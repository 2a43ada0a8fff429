#include <cstdlib>

#include "base/Format.h"

// Any text is a safe format for any arguments, and text without a conversion comes back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view format(data, size);
    formatText(format, INT64_MIN, format, -1e308, UINT64_MAX, 'c', 0.5f, "");
    formatText(format, 1e308, -1, "text");
    if (format.find("%%") == format.npos && formatText(format) != format) std::abort();
    return 0;
}
