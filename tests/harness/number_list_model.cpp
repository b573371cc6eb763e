/*
 * Collects base-10 numbers until strtol finds none, which ends the list without an error. A number
 * outside the 32-bit range sets code 2 and keeps the values before it.
 */
#include "number_list_model.h"

#include <cerrno>
#include <cstdlib>
#include <string>

NumberListReading read_number_list(std::string_view file)
{
    NumberListReading reading;
    // strtol needs a terminating NUL, which a string_view does not promise.
    const std::string text(file);
    for (const char *p = text.c_str();;) {
        errno = 0;
        char *end = nullptr;
        const long value = std::strtol(p, &end, 10);
        if (end == p) {
            return reading;
        }
        if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
            reading.code = 2;
            return reading;
        }
        reading.values.push_back(static_cast<int32_t>(value));
        p = end;
    }
}
