#pragma once
// Composite formatting as the source platform does it, in the invariant culture:
// "{index[,alignment][:format]}" items, "{{" and "}}" for literal braces.
// Format("{0:00}:{1:00}", 5, 7) is "05:07"; Format("{0,-4}|", "ab") is "ab  |".
// The format may come from content (translated texts), so bad input never throws: a
// malformed item, an index past the arguments or a format the argument cannot take stays
// in the result as written, and one warning per format string goes to the log.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"
#include "engine/text/NumberFormat.h"

namespace engine {

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// Bad formats are warned about once each per run; a new run (engine) starts afresh.
void ClearFormatWarnings();

}  // namespace engine
