#include "what_if_jpeg.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#if MAGAZIN_BENCH_LIBYUV
#include <libyuv/scale_argb.h>
#endif

namespace bench {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf jump;
};

[[noreturn]] void abandon(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void quiet(j_common_ptr) { }

// Everything libjpeg does runs inside one step, called under setjmp; the step
// keeps only trivially destructible locals. The image lives in the caller.
struct Job {
    jpeg_decompress_struct cinfo;
    ErrorManager error;
    const unsigned char* data;
    unsigned long size;
    unsigned int targetWidth;
    unsigned int targetHeight;
    const WhatIf* how;
    QImage* image;
};

bool covers(const jpeg_decompress_struct& cinfo, const Job& job)
{
    return cinfo.output_width >= job.targetWidth && cinfo.output_height >= job.targetHeight;
}

void decodeStep(Job& job)
{
    jpeg_decompress_struct& cinfo = job.cinfo;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job.data, job.size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.num_components != 3)
        abandon(reinterpret_cast<j_common_ptr>(&cinfo));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = JCS_EXT_BGRA;
#else
    cinfo.out_color_space = JCS_EXT_ARGB;
#endif
    cinfo.dct_method = job.how->fastDct ? JDCT_IFAST : JDCT_ISLOW;
    cinfo.do_fancy_upsampling = job.how->fancyUpsampling ? TRUE : FALSE;
    cinfo.scale_denom = 8;
    if (job.how->rule == ScaleRule::Smallest) {
        for (unsigned int num = 1; num <= 16; ++num) {
            cinfo.scale_num = num;
            jpeg_calc_output_dimensions(&cinfo);
            if (covers(cinfo, job))
                break;
        }
    } else if (job.how->rule == ScaleRule::OneEighth) {
        cinfo.scale_num = 1;
    } else {
        for (unsigned int num = 1; num <= 8; num *= 2) {
            cinfo.scale_num = num;
            jpeg_calc_output_dimensions(&cinfo);
            if (covers(cinfo, job))
                break;
        }
    }
    jpeg_start_decompress(&cinfo);
    *job.image = QImage(static_cast<int>(cinfo.output_width),
                        static_cast<int>(cinfo.output_height), QImage::Format_RGB32);
    if (job.image->isNull())
        abandon(reinterpret_cast<j_common_ptr>(&cinfo));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = job.image->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
}

bool runGuarded(Job& job)
{
    if (setjmp(job.error.jump) != 0)
        return false;
    decodeStep(job);
    return true;
}

} // namespace

QImage decodeWhatIf(QByteArrayView data, QSize target, const WhatIf& how)
{
    if (data.isEmpty() || target.isEmpty())
        return {};
    QImage image;
    Job job {};
    job.cinfo.err = jpeg_std_error(&job.error.pub);
    job.error.pub.error_exit = abandon;
    job.error.pub.output_message = quiet;
    job.data = reinterpret_cast<const unsigned char*>(data.data());
    job.size = static_cast<unsigned long>(data.size());
    job.targetWidth = static_cast<unsigned int>(target.width());
    job.targetHeight = static_cast<unsigned int>(target.height());
    job.how = &how;
    job.image = &image;
    const bool ok = runGuarded(job);
    jpeg_destroy_decompress(&job.cinfo);
    if (!ok || image.isNull())
        return {};
    if (image.size() == target)
        return image;
    return scaleLastStep(image, target, how.lastStep);
}

QImage scaleLastStep(const QImage& image, QSize target, LastStep step)
{
    switch (step) {
    case LastStep::QtSmooth:
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case LastStep::QtNearest:
        return image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    case LastStep::LibyuvBox:
    case LastStep::LibyuvBilinear:
        break;
    }
#if MAGAZIN_BENCH_LIBYUV
    // Format_RGB32 is, byte by byte on a little-endian machine, what libyuv
    // calls ARGB (B, G, R, A in memory).
    QImage scaled(target, QImage::Format_RGB32);
    if (scaled.isNull())
        return {};
    const int failed = libyuv::ARGBScale(
        image.constBits(), static_cast<int>(image.bytesPerLine()), image.width(), image.height(),
        scaled.bits(), static_cast<int>(scaled.bytesPerLine()), target.width(), target.height(),
        step == LastStep::LibyuvBox ? libyuv::kFilterBox : libyuv::kFilterBilinear);
    return failed ? QImage() : scaled;
#else
    return {};
#endif
}

} // namespace bench
