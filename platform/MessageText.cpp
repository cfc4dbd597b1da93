#include "platform/MessageText.h"

namespace zt {

namespace {

void WrapLine(std::string_view line, std::size_t maxColumns, std::string& out) {
    while (line.size() > maxColumns) {
        // The last blank within the line, else the last "/" (a path breaks between its folders), else
        // inside the word.
        std::size_t cut = line.find_last_of(' ', maxColumns);
        if (cut == 0 || cut == std::string_view::npos) {
            const std::size_t slash = line.find_last_of('/', maxColumns - 1);
            cut = slash == std::string_view::npos ? maxColumns : slash + 1;
        }
        std::string_view head = line.substr(0, cut);
        while (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        out.append(head);
        out.push_back('\n');
        line.remove_prefix(cut);
        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
    }
    out.append(line);
}

} // namespace

std::string WrapMessageText(std::string_view text, std::size_t maxColumns) {
    if (maxColumns == 0) {
        return std::string(text);
    }
    std::string out;
    for (;;) {
        const std::size_t end = text.find('\n');
        WrapLine(text.substr(0, end), maxColumns, out);
        if (end == std::string_view::npos) {
            return out;
        }
        out.push_back('\n');
        text.remove_prefix(end + 1);
    }
}

} // namespace zt
