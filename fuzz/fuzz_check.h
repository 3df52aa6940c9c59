#pragma once

// The fuzzers' one way to report a broken invariant: name it and abort, so
// libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
