#include "common/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace talvorin {

FileText ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileText result;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        result.error = "is missing";
        return result;
    }
    if (std::filesystem::is_directory(path, ec)) {
        result.error = "is a folder, not a file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = std::string("cannot be read (") + std::strerror(errno) + ")";
        return result;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes) {
        result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::string content;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        content.append(buf, static_cast<std::size_t>(in.gcount()));
        if (content.size() > maxBytes) {
            result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
    }
    if (in.bad()) {
        result.error = "cannot be read";
        return result;
    }
    result.content = std::move(content);
    return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
            pending = true;
        }
    }
    if (pending) lines.push_back(line);
    return lines;
}

std::string WriteFileAtomically(const std::string& path, const std::string& content) {
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot be written (" + std::string(std::strerror(errno)) + ")";
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return "cannot be written completely";
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return "cannot be replaced (" + ec.message() + ")";
    }
    return {};
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace talvorin
