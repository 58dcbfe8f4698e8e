// The line format of the job files: "Key=value" lines and item lines
// "[ key=value; key=value ]". Values are stored with '%', ';', CR and LF
// written as %25, %3B, %0D and %0A, so no name can end a field or a line
// early; everything else is stored as it is.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex::jobs {

using Field = std::pair<std::string, std::string>;

std::string encode_field(const std::string &value);
// Undoes encode_field; a '%' not followed by two hex digits stays as it is.
std::string decode_field(const std::string &text);
// The same, appending to `out` / replacing `out`, for callers that reuse
// their strings.
void append_encoded(std::string &out, std::string_view value);
void decode_into(std::string_view text, std::string &out);

// "[ k1=v1; k2=v2 ]" with encoded values.
std::string item_line(const std::vector<Field> &fields);
// The fields of an item line (values decoded), in order; false when the
// line is not one ("[ " ... " ]", every field "key=value").
bool parse_item_line(const std::string &line, std::vector<Field> &out);
// The same field by field without copies: fn(key, value as stored) for
// each, in order; false when the line is not an item line or fn says so.
template <typename Fn> bool for_each_item_field(std::string_view line, Fn &&fn)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() < 4 || line.substr(0, 2) != "[ " || line.substr(line.size() - 2) != " ]")
        return false;
    std::string_view body = line.substr(2, line.size() - 4);
    for (;;) {
        const size_t end = body.find("; ");
        const std::string_view part = body.substr(0, end);
        const size_t eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return false;
        if (!fn(part.substr(0, eq), part.substr(eq + 1)))
            return false;
        if (end == std::string_view::npos)
            return true;
        body.remove_prefix(end + 2);
    }
}

// The value of `key` among `fields`, or nullptr.
const std::string *find_field(const std::vector<Field> &fields, const std::string &key);

// Decimal integer of the whole text (optional '-'); false otherwise or on
// overflow.
bool parse_int64(std::string_view text, long long &out);

} // namespace orvex::jobs
