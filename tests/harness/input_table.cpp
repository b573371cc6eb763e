/*
 * Reads the table of loader cases and converts list expectations between text and numbers.
 * read_input_table skips empty lines and those starting with '#', passes the others to parse and
 * keeps the cases of the wanted kind. parse consumes a line from the left, piece by piece, and has
 * unescape turn the quoted part into bytes. A malformed line throws whatever its kind, while names
 * must be unique only among the cases of the kind being read.
 */
#include "input_table.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The bytes that a quoted INPUT stands for; false on an unknown escape.
bool unescape(const std::string &quoted, std::string &bytes)
{
    for (size_t i = 0; i < quoted.size(); ++i) {
        const char c = quoted[i];
        // Only printable ASCII may stand for itself. Bytes above 127 fail whether char is signed,
        // when they are below ' ', or unsigned, when they are above '~'.
        if (c < ' ' || c > '~') {
            return false;
        }
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // Steps to the character after the backslash; a backslash at the very end has none and is
        // refused.
        if (++i == quoted.size()) {
            return false;
        }
        switch (quoted[i]) {
        case '\\': bytes += '\\'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        case 'v': bytes += '\v'; break;
        case 'f': bytes += '\f'; break;
        case 'x': {
            // i is at the 'x' and both digits must exist. A text ending in \x4 is refused, while
            // \x41 gives 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= quoted.size()) {
                return false;
            }
            const int high = hex_digit(quoted[i + 1]);
            const int low = hex_digit(quoted[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            bytes += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own ++i then moves past the last one.
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

// One case line as the table's regular expression reads it:
// ^(list|level) +(\w+) +"([^"]*)" +(\d+) +(\[.*\])$
bool parse(std::string_view line, InputCase &c)
{
    // Cuts off the longest prefix whose characters belong and returns it, perhaps empty. The
    // result is a view into the caller's line and stays valid after the prefix is removed.
    auto take = [&line](auto belongs) {
        size_t n = 0;
        while (n < line.size() && belongs(line[n])) {
            ++n;
        }
        const std::string_view taken = line.substr(0, n);
        line.remove_prefix(n);
        return taken;
    };
    auto blanks = [&take] { return !take([](char ch) { return ch == ' '; }).empty(); };
    auto is_digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    auto in_name = [&is_digit](char ch) {
        return is_digit(ch) || ch == '_' || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    };
    // Takes the whole word before comparing, so "lists" is refused rather than read as "list" with
    // a rest.
    const std::string_view kind = take(in_name);
    if ((kind != "list" && kind != "level") || !blanks()) {
        return false;
    }
    c.kind = kind == "list" ? InputKind::list : InputKind::level;
    c.name = take(in_name);
    if (c.name.empty() || !blanks() || line.empty() || line[0] != '"') {
        return false;
    }
    line.remove_prefix(1);
    // The first quote ends the text, even after a backslash, which then stands last and makes
    // unescape fail. A quote byte has to be written \x22.
    const std::string_view quoted = take([](char ch) { return ch != '"'; });
    // An empty rest means that there was no closing quote; it must be caught before remove_prefix
    // drops one.
    if (line.empty() || !unescape(std::string(quoted), c.input)) {
        return false;
    }
    line.remove_prefix(1);
    if (!blanks()) {
        return false;
    }
    const std::string_view code = take(is_digit);
    // The size test keeps front() and back() off an empty view. A line ending in a carriage return
    // fails here, since its last character is not ']'.
    if (code.empty() || !blanks() || line.size() < 2 || line.front() != '[' ||
        line.back() != ']') {
        return false;
    }
    c.code = std::stoi(std::string(code));
    c.expected = line;
    return true;
}

} // namespace

std::vector<InputCase> read_input_table(const std::filesystem::path &table, InputKind kind)
{
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        throw std::runtime_error(table.string() + " cannot be read");
    }
    std::vector<InputCase> cases;
    std::set<std::string> names;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A new case for each line, because unescape appends to c.input and a reused one would
        // keep the previous bytes.
        InputCase c{};
        if (!parse(line, c)) {
            throw std::runtime_error(table.string() + ":" + std::to_string(number) + ": not a case: " + line);
        }
        if (c.kind == kind && !names.insert(c.name).second) {
            throw std::runtime_error(table.string() + ":" + std::to_string(number) + ": a second case " + c.name);
        }
        if (c.kind == kind) {
            cases.push_back(std::move(c));
        }
    }
    if (cases.empty()) {
        throw std::runtime_error(table.string() + " holds no case of this kind");
    }
    return cases;
}

std::string entries(const std::vector<int32_t> &values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    }
    return text + "]";
}

// Needs the brackets at both ends and exactly ", " between values. "[5, -3]" becomes "5, -3": the
// separator at 1 ends the 5, the next start is 3, and the missing second separator makes -3 run to
// the end. "[]" gives no values.
std::vector<int32_t> values_of(const std::string &entries)
{
    std::vector<int32_t> values;
    const std::string inside = entries.substr(1, entries.size() - 2);
    for (size_t start = 0; start < inside.size();) {
        size_t end = inside.find(", ", start);
        end = end == std::string::npos ? inside.size() : end;
        values.push_back(static_cast<int32_t>(std::stol(inside.substr(start, end - start))));
        start = end + 2;
    }
    return values;
}
