#include "platform/FileBytes.h"

namespace zt {

bool ReadAllBytes(std::istream& in, std::vector<uint8_t>& out) {
    constexpr size_t Block = size_t{1} << 16;
    out.clear();
    try {
        // Room for the whole rest at once where the stream knows its length.
        const std::streampos start = in.tellg();
        if (start >= 0 && in.seekg(0, std::ios::end)) {
            const std::streampos end = in.tellg();
            in.seekg(start);
            if (end >= start) {
                out.reserve(static_cast<size_t>(end - start) + 1);
            }
        }
        in.clear(in.rdstate() & ~std::ios::failbit);
        while (in) {
            const size_t at = out.size();
            out.resize(at + Block);
            in.read(reinterpret_cast<char*>(out.data() + at), static_cast<std::streamsize>(Block));
            out.resize(at + static_cast<size_t>(in.gcount()));
        }
    } catch (const std::ios_base::failure&) {
        return false;
    }
    return !in.bad();
}

} // namespace zt
