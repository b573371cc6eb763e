// Captures what a piece of code writes to standard output.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

// Points descriptor 1 at a temporary file while fn runs, then restores it and returns the file's
// bytes. Flushing stdout before each switch keeps buffered text on its own side.
template <typename Fn> std::string capture_stdout(Fn &&fn)
{
    std::fflush(stdout);
    std::FILE *sink = std::tmpfile();
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(sink), STDOUT_FILENO);
    fn();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(sink);
    for (int c = std::fgetc(sink); c != EOF; c = std::fgetc(sink)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(sink);
    return text;
}
