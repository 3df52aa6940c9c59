#include "jpeg/jpeg_decoder.h"
#include "jpeg/area_scale.h"
#include "jpeg/jpeg_decoder_options.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace jpeg {
namespace {

using detail::JpegOptions;

// libjpeg reports errors through a callback that must not return. Ours jumps
// back with longjmp to the one setjmp below (runGuarded). Everything between
// that setjmp and the jump is plain C: libjpeg's own frames and the "steps"
// below, which keep only trivially destructible locals. Every object that
// owns memory (the QImage, libjpeg's decompressor) lives in a caller of
// runGuarded and is therefore never skipped by the jump.

struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf jump;
};

struct Session {
    jpeg_decompress_struct cinfo;
    ErrorManager error;
};

[[noreturn]] void abandon(j_common_ptr cinfo)
{
    // pub is the first member of a standard-layout struct, so the pointer
    // libjpeg holds is also a pointer to the whole ErrorManager.
    auto* error = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(error->jump, 1);
}

// Level -1 is a warning: libjpeg found corrupt or missing data and would go on
// with made-up data (grey blocks, a fake end marker). We give up instead.
// Levels 0 and up are trace messages and are dropped.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        abandon(cinfo);
}

void discardMessage(j_common_ptr) {}

// Owns libjpeg's decompressor for one decode; destroys it however the decode
// ends. Never copied or moved: libjpeg keeps pointers into it.
class Decompressor {
public:
    Decompressor()
    {
        session_.cinfo.err = jpeg_std_error(&session_.error.pub);
        session_.error.pub.error_exit = abandon;
        session_.error.pub.emit_message = onMessage;
        session_.error.pub.output_message = discardMessage;
    }
    ~Decompressor()
    {
        // Safe at any stage: libjpeg frees nothing before creation, since
        // the zero-initialised session has no memory manager yet.
        jpeg_destroy_decompress(&session_.cinfo);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    Session& session() { return session_; }
    jpeg_decompress_struct& cinfo() { return session_.cinfo; }

private:
    Session session_{};
};

using Step = void (*)(Session& session, void* context);

// Runs one step with libjpeg's errors, warnings and our own refusals turned
// into a false result. No local state here, nothing to clobber.
bool runGuarded(Session& session, Step step, void* context)
{
    if (setjmp(session.error.jump) != 0)
        return false;
    step(session, context);
    return true;
}

// Ends the current step with failure (only from inside a step).
[[noreturn]] void refuse(Session& session)
{
    abandon(reinterpret_cast<j_common_ptr>(&session.cinfo));
}

// --- steps: plain C-style code only, see above ---------------------------

struct HeaderRequest {
    const unsigned char* data;
    unsigned long size;
    // Target to cover with the DCT-domain scale; 0 x 0 decodes at full size.
    unsigned int targetWidth;
    unsigned int targetHeight;
    const JpegOptions* options;
};

// Whether libjpeg may scale by num/8 under `scales`.
bool allowedScale(JpegOptions::Scales scales, unsigned int num)
{
    switch (scales) {
    case JpegOptions::Scales::AnyEighth:
        return true;
    case JpegOptions::Scales::PowersOfTwo:
        return num == 1 || num == 2 || num == 4 || num == 8;
    case JpegOptions::Scales::OneEighth:
        return num == 1;
    }
    return true;
}

bool acceptedHeader(const jpeg_decompress_struct& cinfo)
{
    if (cinfo.progressive_mode || cinfo.arith_code)
        return false;
    if (cinfo.data_precision != 8)
        return false;
    if (cinfo.num_components != 3 || cinfo.jpeg_color_space != JCS_YCbCr)
        return false;
    const unsigned long width = cinfo.image_width;
    const unsigned long height = cinfo.image_height;
    if (width < 1 || height < 1 || width > maxJpegSide || height > maxJpegSide)
        return false;
    return width * height <= static_cast<unsigned long>(maxJpegPixels);
}

// Reads and checks the header and sets up the decode; nothing is allocated
// for the pixels yet, so an oversized picture costs nothing.
void readHeader(Session& session, void* context)
{
    const auto& request = *static_cast<const HeaderRequest*>(context);
    jpeg_decompress_struct& cinfo = session.cinfo;

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, request.data, request.size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !acceptedHeader(cinfo))
        refuse(session);

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = JCS_EXT_BGRA; // the bytes of 0xffRRGGBB words
#else
    cinfo.out_color_space = JCS_EXT_ARGB;
#endif
    cinfo.dct_method = request.options->fastDct ? JDCT_IFAST : JDCT_ISLOW;
    cinfo.do_fancy_upsampling = request.options->fancyUpsampling ? TRUE : FALSE;
    cinfo.quantize_colors = FALSE;
    cinfo.scale_denom = 8;
    cinfo.scale_num = 8;

    if (request.targetWidth > 0) {
        // The smallest allowed N/8 whose output covers the target, as libjpeg
        // itself computes the output size; 8/8 (the picture itself) if none
        // does. A larger target is reached by Qt's smooth scale afterwards,
        // which looks as good as libjpeg's enlargement and costs far less
        // memory.
        const JpegOptions::Scales scales = request.options->scales;
        for (unsigned int num = 1; num <= 8; ++num) {
            if (!allowedScale(scales, num))
                continue;
            cinfo.scale_num = num;
            jpeg_calc_output_dimensions(&cinfo);
            if (scales == JpegOptions::Scales::OneEighth
                || (cinfo.output_width >= request.targetWidth
                    && cinfo.output_height >= request.targetHeight))
                break;
            cinfo.scale_num = 8;
        }
    }
    jpeg_calc_output_dimensions(&cinfo);
    if (cinfo.output_components != 4)
        refuse(session);
}

struct PixelDestination {
    unsigned char* bits;
    std::ptrdiff_t bytesPerLine;
    unsigned int width;
    unsigned int height;
};

void readPixels(Session& session, void* context)
{
    const auto& destination = *static_cast<const PixelDestination*>(context);
    jpeg_decompress_struct& cinfo = session.cinfo;

    if (!jpeg_start_decompress(&cinfo))
        refuse(session);
    if (cinfo.output_width != destination.width || cinfo.output_height != destination.height
        || cinfo.output_components != 4)
        refuse(session);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = destination.bits
                       + static_cast<std::ptrdiff_t>(cinfo.output_scanline)
                             * destination.bytesPerLine;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            refuse(session);
    }
    // Reads on to the end marker, so a file cut short after its last scan
    // line still fails here.
    if (!jpeg_finish_decompress(&cinfo))
        refuse(session);
}

// --- C++ side --------------------------------------------------------------

bool acceptedTarget(QSize target)
{
    return target.width() >= 1 && target.height() >= 1 && target.width() <= maxJpegTargetSide
           && target.height() <= maxJpegTargetSide
           && qint64{target.width()} * target.height() <= maxJpegTargetPixels;
}

const JpegOptions kDefaultOptions;

HeaderRequest makeRequest(QByteArrayView data, QSize target,
                          const JpegOptions& options = kDefaultOptions)
{
    return HeaderRequest{
        reinterpret_cast<const unsigned char*>(data.data()),
        static_cast<unsigned long>(data.size()),
        static_cast<unsigned int>(target.isValid() ? target.width() : 0),
        static_cast<unsigned int>(target.isValid() ? target.height() : 0),
        &options,
    };
}

// Decodes at the DCT-domain scale chosen for `target` (full size for an
// invalid target).
QImage decodeScaled(QByteArrayView data, QSize target, const JpegOptions& options = kDefaultOptions)
{
    if (data.isEmpty())
        return {};
    Decompressor decompressor;
    HeaderRequest request = makeRequest(data, target, options);
    if (!runGuarded(decompressor.session(), readHeader, &request))
        return {};

    const jpeg_decompress_struct& cinfo = decompressor.cinfo();
    QImage image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB32);
    if (image.isNull())
        return {};
    PixelDestination destination{image.bits(), static_cast<std::ptrdiff_t>(image.bytesPerLine()),
                                 cinfo.output_width, cinfo.output_height};
    if (!runGuarded(decompressor.session(), readPixels, &destination))
        return {};
    return image;
}

} // namespace

std::optional<QSize> jpegSize(QByteArrayView data)
{
    if (data.isEmpty())
        return std::nullopt;
    Decompressor decompressor;
    HeaderRequest request = makeRequest(data, QSize());
    if (!runGuarded(decompressor.session(), readHeader, &request))
        return std::nullopt;
    return QSize(static_cast<int>(decompressor.cinfo().image_width),
                 static_cast<int>(decompressor.cinfo().image_height));
}

std::optional<QSize> jpegDecodeSize(QByteArrayView data, QSize target)
{
    if (data.isEmpty() || !acceptedTarget(target))
        return std::nullopt;
    Decompressor decompressor;
    HeaderRequest request = makeRequest(data, target);
    if (!runGuarded(decompressor.session(), readHeader, &request))
        return std::nullopt;
    return QSize(static_cast<int>(decompressor.cinfo().output_width),
                 static_cast<int>(decompressor.cinfo().output_height));
}

QImage decodeJpeg(QByteArrayView data) { return decodeScaled(data, QSize()); }

QImage decodeJpeg(QByteArrayView data, QSize target)
{
    if (!acceptedTarget(target))
        return {};
    QImage image = decodeScaled(data, target);
    if (image.isNull() || image.size() == target)
        return image;
    if (image.width() >= target.width() && image.height() >= target.height())
        return detail::areaShrunk(image, target);
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace detail {

QImage decodeJpegAtDctScale(QByteArrayView data, QSize target, const JpegOptions& options)
{
    if (!acceptedTarget(target))
        return {};
    return decodeScaled(data, target, options);
}

} // namespace detail

} // namespace jpeg
