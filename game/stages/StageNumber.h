#pragma once
// The number after a stage id's last "_" (a story stage's chapter, a reward's dialogue number),
// the whole id when it has none; none when that is not a whole number (surrounding white space and
// a sign are allowed).
#include <optional>
#include <string_view>

std::optional<int> StageNumber(std::string_view id);
