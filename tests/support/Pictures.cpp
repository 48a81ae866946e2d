/*
 * Makes pictures in memory, either bands whose colours can be worked out again from a column, or
 * files with an unusual structure. JPEGs go through JpegWriter, in the order libjpeg asks for:
 * size and colours, defaults, changes to them, start, markers, rows, finish. PNG chunks and
 * repeated scans are spliced into the finished bytes instead, since the encoders would not write
 * them.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

using namespace std::string_literals;

namespace {

// The byte order of PNG's lengths and checksums: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

/// PNG's check of a chunk's type and data.
std::uint32_t crc(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

/// libjpeg's compressor, writing into memory, and freed with what it wrote however the writing ends.
class JpegWriter {
public:
    JpegWriter() {
        // Errors must be set up before jpeg_create_compress, which may already report one.
        info.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &bytes_, &size_);
    }
    // A copy would share libjpeg's pointers to the members of the first writer, and free the same
    // memory twice.
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter() {
        jpeg_destroy_compress(&info);
        // jpeg_destroy_compress does not free the buffer that jpeg_mem_dest allocated; that is
        // left to the caller.
        std::free(bytes_);
    }

    /// Once every row is written.
    std::string finish() {
        // Writes out what is still buffered and sets the final address and size, so both are read
        // only afterwards.
        jpeg_finish_compress(&info);
        return {reinterpret_cast<const char*>(bytes_), size_};
    }

    jpeg_compress_struct info{};

private:
    jpeg_error_mgr errors_{};
    unsigned char* bytes_ = nullptr;
    unsigned long size_ = 0;
};

}  // namespace

std::string makePicture(int width, int height, engine::PictureFormat format) {
    engine::Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto grey = static_cast<std::uint8_t>(bandAt(column, width) * 64);
            bitmap.at(column, row) = {grey, grey, grey, 255};
        }
    }
    // Lives until the file has been read back. A failed save or read gives an empty string.
    const engine::TemporaryFolder folder;
    const std::string path = folder.getPath() + "picture";
    return bitmap.save(path, format) ? engine::Files::read(path).value_or("") : "";
}

int bandAt(int column, int width) {
    // The division rounds down: at a width of 10, columns 0 to 2 are band 0 and column 3, with 12
    // / 10, begins band 1.
    return column * 4 / width;
}

int bandChannel(int channel, int column, int width) {
    // Steps of 64, so band 2 is 128, 127 and 96 in the three channels.
    const int band = bandAt(column, width) * 64;
    const int channels[] = {band, 255 - band, 96};
    return channels[channel];
}

std::string encodeJpeg(const JpegCoding& coding, int width, int height) {
    JpegWriter writer;
    jpeg_compress_struct& info = writer.info;
    info.image_width = width;
    info.image_height = height;
    info.input_components = coding.colours == JCS_GRAYSCALE ? 1 : coding.colours == JCS_CMYK ? 4 : 3;
    info.in_color_space = coding.colours;
    // Needs the input colours set above, and overwrites the other choices, so those follow it.
    jpeg_set_defaults(&info);
    if (coding.isYcck) jpeg_set_colorspace(&info, JCS_YCCK);
    // Comes after the colour space, whose choice sets this flag. It can only take the marker away,
    // so RGB and grey gain none.
    info.write_Adobe_marker = info.write_Adobe_marker && coding.hasAdobeMarker;
    jpeg_set_quality(&info, 90, TRUE);
    if (coding.isProgressive) jpeg_simple_progression(&info);
    info.arith_code = coding.isArithmetic ? TRUE : FALSE;
    info.restart_interval = coding.restartInterval;
    for (int i = 0; !coding.isSubsampled && i < info.num_components; ++i) {
        // Equal factors keep every component at full size; the defaults halve the colour of YCbCr
        // both ways.
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    // Markers of one's own are accepted only between the start and the first row.
    if (coding.hasOrientation) {
        // A little-endian TIFF header and one entry: orientation (0x112), a short, 6.
        const std::string exif = "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0"s;
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()), exif.size());
    }
    for (int marker = JPEG_APP0 + 2; coding.comments > 0 && marker <= JPEG_APP0 + 15; ++marker) {
        jpeg_write_marker(&info, marker, reinterpret_cast<const JOCTET*>("maker"), 5);
    }
    for (int i = 0; i < coding.comments; ++i) {
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>("x"), 1);
    }
    const bool isInk = coding.colours == JCS_CMYK && !coding.hasAdobeMarker;
    // Black is never written below, so it keeps this fill, which means no ink in either form: 0 as
    // ink, 255 inverted.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components, isInk ? 0 : 255);
    while (info.next_scanline < info.image_height) {
        for (int column = 0; column < width; ++column) {
            for (int channel = 0; channel < std::min(info.input_components, 3); ++channel) {
                const int value = bandChannel(channel, column, width);
                // A value of 64 is stored as 64 where inverted, and as 255 - 64 = 191 where it
                // stands for ink.
                row[column * info.input_components + channel] = static_cast<JSAMPLE>(isInk ? 255 - value : value);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    return writer.finish();
}

std::string withChunkBeforeImage(const std::string& png, std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    // IHDR takes 4 bytes of length, 4 of type, 13 of data and 4 of checksum, 25 in all.
    constexpr std::size_t kAfterHeader = 8 + 25;  // the signature, and IHDR, which comes first
    // The length counts the data alone, while the checksum covers the type too.
    return png.substr(0, kAfterHeader) + bigEndian(data.size()) + body + bigEndian(crc(body)) +
           png.substr(kAfterHeader);
}

std::string makeJpeg(const ManyScanJpeg& jpeg) {
    JpegWriter writer;
    jpeg_compress_struct& info = writer.info;
    info.image_width = info.image_height = jpeg.side;
    info.input_components = jpeg.isColour ? 3 : 1;
    info.in_color_space = jpeg.isColour ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_simple_progression(&info);
    info.arith_code = jpeg.isArithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    // An even grey leaves no detail to code, so even the scans of a large picture stay small.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(jpeg.side) * info.input_components, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    const std::string whole = writer.finish();

    // The scan with its coded data, which ends at the next marker: 0xFF followed by neither a stuffed 0 nor a restart.
    std::size_t scan = whole.find("\xFF\xDA");
    // The first scan of a grey picture holds the mean values, so the search goes on behind its
    // marker to the second.
    if (!jpeg.isColour) scan = whole.find("\xFF\xDA", scan + 2);
    std::size_t next = scan + 2;
    // The mask joins the eight restart markers: 0xD3 & 0xF8 is 0xD0 and is passed over, while
    // 0xC4, a table, ends the scan.
    while (next + 1 < whole.size() && !(whole[next] == '\xFF' && whole[next + 1] != '\0' &&
                                        (static_cast<unsigned char>(whole[next + 1]) & 0xF8) != 0xD0)) {
        ++next;
    }
    std::string repeated = whole.substr(0, next);
    // Counts from 1 because the scan already stands once at the end of the prefix. The copies
    // follow it directly, before a later table can replace the ones it was coded with.
    for (int i = 1; i < jpeg.scans; ++i) repeated.append(whole, scan, next - scan);
    return repeated + whole.substr(next);
}
