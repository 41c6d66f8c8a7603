#include "cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace talvorin::cli {

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // Bytes are read as unsigned char so that comparisons such as lead >= 0xC2 hold for bytes
    // above 0x7F whatever the signedness of char.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int lowest = 0;
    // C0 and C1 are excluded because they could only start overlong two-byte forms. Continuation
    // bytes 80 to BF and leads above F4 return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + length > text.size()) return 0;
    // 0x7F >> length keeps the payload bits of the lead: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for
    // 4. For C3 A9 this gives 3, then (3 << 6) | 0x29 = 0xE9, which is at least 0x80, so the
    // length is 2.
    unsigned int code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // lowest rejects overlong forms, so E0 80 80 decodes to 0, below 0x800. F4 90 80 80 decodes to
    // 0x110000, above the Unicode limit, and encoded surrogates are refused as well.
    return (code < lowest || code > 0x10FFFF || surrogate) ? 0 : length;
}

}  // namespace

// Infinities and NaN have no JSON form and become null. %.17g prints enough significant digits to
// read back as the same double.
std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
                continue;
            }
            out.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out + "\"";
}

void JsonObject::Key(std::string_view key) {
    // An empty body_ marks the first key.
    body_ += body_.empty() ? "{\n  " : ",\n  ";
    body_ += JsonString(key) + ": ";
}

void JsonObject::Number(std::string_view key, double value) {
    Key(key);
    body_ += JsonNumber(value);
}

void JsonObject::Text(std::string_view key, std::string_view value) {
    Key(key);
    body_ += JsonString(value);
}

void JsonObject::Boolean(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
}

void JsonObject::Numbers(std::string_view key, const std::vector<double>& values) {
    Key(key);
    body_ += "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each element goes through JsonNumber, so a NaN element is written as null.
        body_ += (i ? ", " : "") + JsonNumber(values[i]);
    }
    body_ += "]";
}

void JsonObject::Texts(std::string_view key, const std::vector<std::string>& values) {
    Key(key);
    body_ += "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        body_ += (i ? ", " : "") + JsonString(values[i]);
    }
    body_ += "]";
}

std::string JsonObject::Finish() const {
    // With no keys written the result is "{}\n". Since body_ is left unchanged, Finish can be
    // called again, and later keys join the same object.
    return (body_.empty() ? "{" : body_ + "\n") + "}\n";
}

}  // namespace talvorin::cli
