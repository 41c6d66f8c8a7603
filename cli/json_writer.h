// A small writer of one JSON object: keys in the order written, numbers with full double
// precision, strings escaped (invalid UTF-8 bytes become U+FFFD).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvorin::cli {

class JsonObject {
  public:
    void Number(std::string_view key, double value);
    void Text(std::string_view key, std::string_view value);
    void Boolean(std::string_view key, bool value);
    void Numbers(std::string_view key, const std::vector<double>& values);
    void Texts(std::string_view key, const std::vector<std::string>& values);
    // The object with one key per line, ending in a line feed.
    std::string Finish() const;

  private:
    void Key(std::string_view key);
    std::string body_;
};

// The JSON form of a number: %.17g, or null for infinities and NaN.
std::string JsonNumber(double value);
// The JSON string literal of a text, quotes included.
std::string JsonString(std::string_view text);

}  // namespace talvorin::cli
