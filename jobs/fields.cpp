#include "fields.h"

#include <limits>

namespace orvex::jobs {

namespace {

int hex_value(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

} // namespace

void append_encoded(std::string &out, std::string_view value)
{
    size_t plain = 0; // start of the run not appended yet
    for (size_t i = 0; i < value.size(); ++i) {
        const char *code = nullptr;
        switch (value[i]) {
        case '%':
            code = "%25";
            break;
        case ';':
            code = "%3B";
            break;
        case '\r':
            code = "%0D";
            break;
        case '\n':
            code = "%0A";
            break;
        default:
            continue;
        }
        out.append(value.data() + plain, i - plain);
        out += code;
        plain = i + 1;
    }
    out.append(value.data() + plain, value.size() - plain);
}

std::string encode_field(const std::string &value)
{
    std::string out;
    out.reserve(value.size());
    append_encoded(out, value);
    return out;
}

void decode_into(std::string_view text, std::string &out)
{
    out.clear();
    size_t i = text.find('%');
    if (i == std::string_view::npos) {
        out.assign(text.data(), text.size());
        return;
    }
    out.reserve(text.size());
    out.append(text.data(), i);
    for (; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
}

std::string decode_field(const std::string &text)
{
    std::string out;
    decode_into(text, out);
    return out;
}

std::string item_line(const std::vector<Field> &fields)
{
    std::string out = "[ ";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += "; ";
        out += fields[i].first;
        out += '=';
        append_encoded(out, fields[i].second);
    }
    return out + " ]";
}

bool parse_item_line(const std::string &line, std::vector<Field> &out)
{
    out.clear();
    return for_each_item_field(line, [&](std::string_view key, std::string_view value) {
        out.emplace_back(std::string(key), std::string());
        decode_into(value, out.back().second);
        return true;
    });
}

const std::string *find_field(const std::vector<Field> &fields, const std::string &key)
{
    for (const auto &f : fields)
        if (f.first == key)
            return &f.second;
    return nullptr;
}

bool parse_int64(std::string_view text, long long &out)
{
    if (text.empty() || text.size() > 20)
        return false;
    const bool negative = text[0] == '-';
    const size_t first = negative ? 1 : 0;
    if (first == text.size())
        return false;
    // Accumulated negative, so the smallest value fits too.
    long long v = 0;
    for (size_t k = first; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
        if (__builtin_mul_overflow(v, 10LL, &v) || __builtin_sub_overflow(v, static_cast<long long>(text[k] - '0'), &v))
            return false;
    }
    if (!negative) {
        if (v == std::numeric_limits<long long>::min())
            return false;
        v = -v;
    }
    out = v;
    return true;
}

} // namespace orvex::jobs
