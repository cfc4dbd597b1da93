#pragma once

#include <cstdint>
#include <istream>
#include <vector>

namespace zt {

// The rest of a binary stream, read in blocks (a byte-wise iterator costs more than the decoding).
// False when the stream failed other than by reaching its end.
bool ReadAllBytes(std::istream& in, std::vector<uint8_t>& out);

} // namespace zt
