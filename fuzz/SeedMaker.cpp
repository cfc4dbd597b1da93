// Writes the seed corpus of every fuzz target below the folder it is given: small files of each kind the
// readers take, made here so that no binary file is kept in the repository.
//
//     make_fuzz_seeds <folder>      -> <folder>/fuzz_inifile/..., <folder>/fuzz_bitmap/..., ...

#include "platform/Bitmap.h"
#include "platform/Surface.h"
#include "tests/support/WaveFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A bitmap with the 40-byte header: rows bottom first (top first for a negative height), each padded to
// four bytes, a palette of `colours` grey entries.
std::string BitmapBytes(int bits, int width, int height, uint32_t compression = 0, int colours = 0,
                        std::string pixels = {}) {
    const int stride = (width * bits + 31) / 32 * 4;
    const int rows = height < 0 ? -height : height;
    if (pixels.empty() && compression == 0) {
        for (int i = 0; i < stride * rows; ++i) {
            pixels.push_back(static_cast<char>(i * 37));
        }
    }
    const uint32_t offset = 54 + 4 * static_cast<uint32_t>(colours);
    std::string out = "BM";
    Put(out, offset + static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, static_cast<uint32_t>(width), 4);
    Put(out, static_cast<uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    Put(out, compression, 4);
    Put(out, static_cast<uint32_t>(pixels.size()), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, static_cast<uint32_t>(colours), 4);
    Put(out, 0, 4);
    for (int i = 0; i < colours; ++i) {
        const uint32_t grey = static_cast<uint32_t>(i * 255 / (colours > 1 ? colours - 1 : 1));
        Put(out, grey * 0x010101, 4);
    }
    return out + pixels;
}

// The old 12-byte header, 8 bits with a palette of three-byte entries.
std::string OldHeaderBitmap(int width, int height) {
    const int stride = (width + 3) / 4 * 4;
    std::string out = "BM";
    Put(out, static_cast<uint32_t>(26 + 4 * 3 + stride * height), 4);
    Put(out, 0, 4);
    Put(out, 26 + 4 * 3, 4);
    Put(out, 12, 4);
    Put(out, static_cast<uint32_t>(width), 2);
    Put(out, static_cast<uint32_t>(height), 2);
    Put(out, 1, 2);
    Put(out, 8, 2);
    out += std::string("\0\0\0\xFF\xFF\xFF\x00\x00\xFF\x00\xFF\x00", 12);
    for (int i = 0; i < stride * height; ++i) {
        out.push_back(static_cast<char>(i % 4));
    }
    return out;
}

// A wave of a format chunk, other chunks before the data, and the data.
std::string WaveOf(const std::string& format, const std::string& chunks, const std::string& samples) {
    std::string body = "WAVEfmt ";
    Put(body, static_cast<uint32_t>(format.size()), 4);
    body += format + chunks + "data";
    Put(body, static_cast<uint32_t>(samples.size()), 4);
    body += samples;
    std::string wave = "RIFF";
    Put(wave, static_cast<uint32_t>(body.size()), 4);
    return wave + body;
}

std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits,
                   const std::string& extension = {}) {
    std::string out;
    Put(out, tag, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, bits, 2);
    if (!extension.empty()) {
        Put(out, static_cast<uint32_t>(extension.size()), 2);
        out += extension;
    }
    return out;
}

std::string WaveWith(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                     const std::string& samples, const std::string& chunks = {}) {
    const auto blockAlign = static_cast<uint16_t>(channels * ((bits + 7) / 8));
    return WaveOf(Format(tag, channels, rate, blockAlign, bits), chunks, samples);
}

// One block of 256 bytes of IMA ADPCM (505 samples) and of Microsoft ADPCM (500 samples), mono.
std::string ImaAdpcmWave() {
    std::string extension;
    Put(extension, 505, 2);
    std::string block = std::string("\0\0\0\0", 4);
    for (int i = 4; i < 256; ++i) {
        block.push_back(static_cast<char>(i * 13));
    }
    std::string fact = "fact";
    Put(fact, 4, 4);
    Put(fact, 505, 4);
    return WaveOf(Format(0x11, 1, 22050, 256, 4, extension), fact, block);
}

std::string MsAdpcmWave() {
    std::string extension;
    Put(extension, 500, 2);
    Put(extension, 7, 2);
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{
             {256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}) {
        Put(extension, static_cast<uint32_t>(first), 2);
        Put(extension, static_cast<uint32_t>(second), 2);
    }
    std::string block;
    block.push_back(0); // predictor
    Put(block, 16, 2);  // delta
    Put(block, 100, 2); // second sample
    Put(block, 50, 2);  // first sample
    for (int i = 7; i < 256; ++i) {
        block.push_back(static_cast<char>(i * 7));
    }
    return WaveOf(Format(2, 1, 22050, 256, 4, extension), {}, block);
}

// 16-bit stereo in the extensible format (PCM sub-format).
std::string ExtensibleWave() {
    std::string extension;
    Put(extension, 16, 2); // valid bits
    Put(extension, 3, 4);  // front left and right
    extension += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
    return WaveOf(Format(0xFFFE, 2, 44100, 4, 16, extension), {}, std::string(64, '\x20'));
}

std::string Ints(uint8_t sheet, std::initializer_list<int32_t> values) {
    std::string out(1, static_cast<char>(sheet));
    for (int32_t value : values) {
        Put(out, static_cast<uint32_t>(value), 4);
    }
    return out;
}

std::string Bytes(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

struct Seed {
    std::string_view target;
    std::string name;
    std::string bytes;
};

std::vector<Seed> Seeds() {
    std::vector<Seed> seeds;
    const auto add = [&](std::string_view target, std::string name, std::string bytes) {
        seeds.push_back({target, std::move(name), std::move(bytes)});
    };

    // INI text as "config.ini", the data files and the battle file use it, and some writes after it
    // (FuzzedDataProvider ends a string at "\" followed by another character).
    add("fuzz_inifile", "config",
        "[PLAYER1]\r\nTURN_LEFT=37\r\nTHRUST=38\r\nCON_TYPE=0\r\n\r\n[MISC]\r\nGAMMA=-1000\r\n");
    add("fuzz_inifile", "battle",
        "[MISC]\nTOTAL_SHIPS=2\nASTEROIDS=1\n\n[SHIP1]\nCLASS=tfg_lancer\nDESIG=player1ship\n"
        "XPOS=50\nAI=0\n[SHIP2]\nCLASS=sylvar\nPREFIX=SYL\n");
    add("fuzz_inifile", "shapes",
        "\xEF\xBB\xBF; comment\r\nStray=before\r\n[Ships]\r\nName=Alpha\r\nname=Beta\r\n  Spaced Key  =  v  "
        "\r\n"
        "Formula=a=b;c;\r\n[abc=1\r\nno "
        "equals\r\n[ships]\r\nName=Gamma\r\n[a]b]\r\nk=$FF\r\nf=1.5e3\r\nlast=x");
    add("fuzz_inifile", "breaks", "[S]\nk=a\rb\n[c\rd]\ne\rf=1\r\r\n");
    add("fuzz_inifile", "long", "[S]\nk=" + std::string(3000, 'x') + "\n");
    add("fuzz_inifile", "writes", "[S]\nk=1\n\\|S\\|k\\|2\\|new\\|[A\\|]\\|s\\|a\nb\\|c\rd\\|T\\| ;x\\|v");

    // Bitmaps of every depth the reader takes, top down, the old header, run-length coded, cut short.
    const zt::Surface picture(5, 3, 0x336699);
    add("fuzz_bitmap", "written24", Bytes(zt::Bitmap::Encode(picture)));
    add("fuzz_bitmap", "bits1", BitmapBytes(1, 9, 3, 0, 2));
    add("fuzz_bitmap", "bits4", BitmapBytes(4, 5, 2, 0, 16));
    add("fuzz_bitmap", "bits8", BitmapBytes(8, 3, 3, 0, 4));
    add("fuzz_bitmap", "bits16", BitmapBytes(16, 3, 2));
    add("fuzz_bitmap", "bits32", BitmapBytes(32, 2, 2));
    add("fuzz_bitmap", "topdown", BitmapBytes(24, 3, -2));
    add("fuzz_bitmap", "old", OldHeaderBitmap(3, 2));
    add("fuzz_bitmap", "rle8",
        BitmapBytes(8, 4, 2, 1, 4, std::string("\x04\x01\x00\x00\x02\x02\x02\x03\x00\x01", 10)));
    add("fuzz_bitmap", "rle4",
        BitmapBytes(4, 4, 2, 2, 4, std::string("\x04\x12\x00\x00\x04\x33\x00\x01", 8)));
    add("fuzz_bitmap", "short", BitmapBytes(24, 40, 40).substr(0, 200));

    // Waves the game takes, and data of other kinds named ".wav".
    add("fuzz_wave", "pcm16", zt::test::WaveBytes(64, 22050, 4));
    add("fuzz_wave", "pcm8", WaveWith(1, 1, 11025, 8, std::string(32, '\x80')));
    std::string list = "LIST";
    Put(list, 12, 4);
    list += "INFOISFT";
    Put(list, 0, 4);
    add("fuzz_wave", "stereo", WaveWith(1, 2, 44100, 16, std::string(64, '\x10'), list));
    add("fuzz_wave", "mulaw", WaveWith(7, 1, 8000, 8, std::string(16, '\x7F')));
    add("fuzz_wave", "ima-adpcm", ImaAdpcmWave());
    add("fuzz_wave", "ms-adpcm", MsAdpcmWave());
    add("fuzz_wave", "extensible", ExtensibleWave());
    add("fuzz_wave", "truncated", zt::test::WaveBytes(64).substr(0, 80));
    add("fuzz_wave", "float", WaveWith(3, 1, 8000, 32, std::string(32, '\0')));
    add("fuzz_wave", "alaw", WaveWith(6, 1, 8000, 8, std::string(16, '\x55')));
    add("fuzz_wave", "headless", zt::test::WaveBytes(16).substr(8));
    add("fuzz_wave", "aiff",
        std::string("FORM\0\0\0\x2E"
                    "AIFFCOMM\0\0\0\x12\0\x01\0\0\0\x04\0\x10\x40\x0D\xAC\x44\0\0\0\0\0\0"
                    "SSND\0\0\0\x10\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                    62));

    // Names as data files write them, and names that try to leave the game folder.
    int names = 0;
    for (const char* name :
         {"data\\ships.kvl", "DATA/Ships.KVL", "graphics\\animations\\boom.img", "twin\\File.TXT",
          "saves\\save1\\map.kvl", "data\\new\\file.txt", "..\\outside", "data\\..\\..\\x", "C:\\Windows",
          "\\\\server\\share", "/etc/passwd", "a\\.\\b\\\\c"}) {
        add("fuzz_paths", "name" + std::to_string(++names), name);
    }

    // Sprite sheet sizes: a sheet number, then columns, rows, frame width and height.
    add("fuzz_spritesheet", "exact", Ints(2, {4, 2, 3, 2}));
    add("fuzz_spritesheet", "past", Ints(2, {3, 1, 5, 3}));
    add("fuzz_spritesheet", "many", Ints(3, {1000000, 1000000, 1, 1}));
    add("fuzz_spritesheet", "huge", Ints(4, {2, 1, 100000, 100000}));
    add("fuzz_spritesheet", "none", Ints(1, {0, 3, 10, 10}));
    add("fuzz_spritesheet", "negative", Ints(5, {3, 3, -4, -4}));

    // List files as the game folder has them.
    add("fuzz_battleoutcome", "won",
        "[OUTCOME]\nWINNING_SIDE=1\nSALVAGE=40\n\n[player1ship]\nSIDE=1\nDAMAGE=12\nCREW=3\nCLASS=SCOUT\n\n"
        "[player2ship]\nSIDE=2\nDAMAGE=250\nCREW=2\nCLASS=KEEP\n\n[ship3]\nSIDE=1\nDAMAGE=0\nCREW=0\n"
        "CLASS=CRUISER\n\n[ship4]\nSIDE=2\nDAMAGE=0\nCREW=0\nCLASS=CRUISER\n\n[ship5]\nSIDE=1\n"
        "DAMAGE=4\nCREW=1\nCLASS=WASP\n");
    add("fuzz_battleoutcome", "lost",
        "[OUTCOME]\nWINNING_SIDE=2\nSALVAGE=0\n[player1ship]\nSIDE=2\nDAMAGE=5\nCREW=1\nCLASS=SCOUT\n"
        "[player2ship]\nSIDE=2\nDAMAGE=-3\nCLASS=KEEP\n");
    add("fuzz_battleoutcome", "none", "[SHIP1]\nDAMAGE=3\n");
    add("fuzz_resourcelists", "animations", "[boom]\nX_COUNT=4\nY_COUNT=2\nX=2\nY=2\n[missing]\nX_COUNT=1\n");
    add("fuzz_resourcelists", "projectiles", "[PROJECTILES]\nshot=clRed\nother=$0000FF\nbad=word\n");
    add("fuzz_resourcelists", "sounds", "[SOUNDS]\nlaser=\nnone=\n");
    add("fuzz_resourcelists", "all",
        "[BOOM]\nX_COUNT=100\nY_COUNT=100\nX=1\nY=1\n[PROJECTILES]\nshot=clLime\n[SOUNDS]\nLASER=\n"
        "[..\\projectiles\\shot]\nX_COUNT=1\nY_COUNT=1\nX=3\nY=3\n");
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    for (const Seed& seed : Seeds()) {
        const fs::path folder = root / seed.target;
        fs::create_directories(folder);
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
            return 1;
        }
    }
    return 0;
}
