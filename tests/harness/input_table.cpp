#include "input_table.h"

#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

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
        if (c < ' ' || c > '~') {
            return false;
        }
        if (c != '\\') {
            bytes += c;
            continue;
        }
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
            if (i + 2 >= quoted.size()) {
                return false;
            }
            const int high = hex_digit(quoted[i + 1]);
            const int low = hex_digit(quoted[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

} // namespace

std::vector<InputCase> read_input_table(const std::filesystem::path &table, InputKind kind)
{
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        throw std::runtime_error(table.string() + " cannot be read");
    }
    static const std::regex kCase(R"re(^(list|level) +(\w+) +"([^"]*)" +(\d+) +(\[.*\])$)re");
    std::vector<InputCase> cases;
    std::set<std::string> names;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::smatch field;
        InputCase c{};
        if (!std::regex_match(line, field, kCase) || !unescape(field[3], c.input)) {
            throw std::runtime_error(table.string() + ":" + std::to_string(number) + ": not a case: " + line);
        }
        c.kind = field[1] == "list" ? InputKind::list : InputKind::level;
        c.name = field[2];
        c.code = std::stoi(field[4]);
        c.expected = field[5];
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
