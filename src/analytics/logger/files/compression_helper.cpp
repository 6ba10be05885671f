/*
 * Packs and unpacks whole buffers as gzip with zlib. Both directions share one routine that
 * allocates the output up front and makes a single finishing call, so the capacity chosen by the
 * caller decides whether the result fits.
 */
#include "analytics/logger/files/compression_helper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>
#include <stdexcept>

namespace quillory::Tarvex::CompressionHelper {
namespace {

// Adding 16 selects the gzip wrapper instead of zlib's own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

// Runs the whole input through the stream in one go, and ends the stream.
std::optional<std::string> Run(z_stream& stream, auto step, auto end, std::string_view input, std::size_t capacity) {
  std::string output(capacity, '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  // Cut-off or damaged input, or a full output, ends with another code, and the partial output is
  // then dropped.
  const bool whole = step(&stream, Z_FINISH) == Z_STREAM_END;
  output.resize(stream.total_out);
  end(&stream);
  return whole ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string Compress(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // The bound depends on the stream's settings, so it is asked after the initialisation. Output of
  // that size suffices for one finishing call.
  return Run(stream, deflate, deflateEnd, data, deflateBound(&stream, data.size())).value();
}

std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
  return Run(stream, inflate, inflateEnd, bytes, maxSize);
}

}  // namespace quillory::Tarvex::CompressionHelper
