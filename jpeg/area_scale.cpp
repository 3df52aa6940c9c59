#include "jpeg/area_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jpeg::detail {
namespace {

// The shrink is separable: each target row first sums the source rows it
// covers (down), then each target pixel sums the columns of that row it
// covers (across). Both work on the bytes of the scan lines, so the channel
// order does not matter.
//
// Down, the weights are in 1/256 and the sums fit 16 bits per channel; they
// are kept with 7 fractional bits so that across, a pair of neighbouring
// pixels is weighted and added in one signed 16-bit multiply-add (SSE2's
// pmaddwd), with weights in 1/4096.
constexpr int kDownOne = 256;
constexpr int kAcrossOne = 4096;
constexpr int kRowFractionBits = 7;
constexpr int kAcrossShift = 12 + kRowFractionBits;
constexpr int kRowPadding = 4;

// Which source pixels (rows or columns) make up each target pixel along one
// side, and how much of each: target pixel i covers source positions
// [i * source / target, (i + 1) * source / target), the box of Qt's smooth
// scale.
struct Axis {
    std::vector<int> first; // per target pixel: its first source pixel
    std::vector<int> count; // per target pixel: how many
    // All target pixels' weights in order, each one's summing to `one`.
    std::vector<std::int32_t> weights;
};

Axis makeAxis(int source, int target, int one)
{
    Axis axis;
    axis.first.reserve(target);
    axis.count.reserve(target);
    // Positions in 1/target of a source pixel, so that every bound is an
    // integer.
    const qint64 s = source;
    const qint64 t = target;
    for (qint64 i = 0; i < t; ++i) {
        const qint64 begin = i * s;
        const qint64 end = begin + s;
        const qint64 firstPixel = begin / t;
        const qint64 lastPixel = (end - 1) / t;
        axis.first.push_back(static_cast<int>(firstPixel));
        axis.count.push_back(static_cast<int>(lastPixel - firstPixel + 1));
        // Rounding the running total (not each weight) keeps the sum exact.
        qint64 given = 0;
        for (qint64 j = firstPixel; j <= lastPixel; ++j) {
            const qint64 covered = std::min(end, (j + 1) * t) - begin;
            const qint64 upTo = (covered * one + s / 2) / s;
            axis.weights.push_back(static_cast<std::int32_t>(upTo - given));
            given = upTo;
        }
    }
    return axis;
}

// One target row's source rows summed down into `row` (four channels per
// source pixel, with kRowFractionBits). `sums` is room for the running sums:
// 16 bits per channel, never wrapping, since the weights sum to kDownOne.
void sumDown(const QImage& image, int firstRow, int count, const std::int32_t* weights,
             std::uint16_t* sums, std::int16_t* row)
{
    const size_t channels = static_cast<size_t>(image.width()) * 4;
    const uchar* source = image.constScanLine(firstRow);
    if (count == 1) { // the same height: the row itself
        for (size_t i = 0; i < channels; ++i)
            row[i] = static_cast<std::int16_t>(source[i] << kRowFractionBits);
        return;
    }
    auto weight = static_cast<std::uint16_t>(weights[0]);
    for (size_t i = 0; i < channels; ++i)
        sums[i] = static_cast<std::uint16_t>(weight * source[i]);
    for (int k = 1; k < count - 1; ++k) {
        source = image.constScanLine(firstRow + k);
        weight = static_cast<std::uint16_t>(weights[k]);
        for (size_t i = 0; i < channels; ++i)
            sums[i] = static_cast<std::uint16_t>(sums[i] + weight * source[i]);
    }
    source = image.constScanLine(firstRow + count - 1);
    weight = static_cast<std::uint16_t>(weights[count - 1]);
    for (size_t i = 0; i < channels; ++i) {
        const auto sum = static_cast<std::uint16_t>(sums[i] + weight * source[i]);
        row[i] = static_cast<std::int16_t>(sum >> (8 - kRowFractionBits));
    }
}

// The across weights, for sumAcross: per target pixel, where its source
// pixels start in the row (in channels) and how many pairs of them it
// takes, and each pair's two weights as the 16-bit halves of one word (a
// missing second weight is 0).
struct AcrossPairs {
    std::vector<int> start;
    std::vector<int> pairCount;
    std::vector<std::int32_t> weights;
    int mostPairs = 0;
};

AcrossPairs makePairs(const Axis& across)
{
    AcrossPairs pairs;
    const std::int32_t* weight = across.weights.data();
    for (size_t x = 0; x < across.first.size(); ++x) {
        const int count = across.count[x];
        pairs.start.push_back(across.first[x] * 4);
        pairs.pairCount.push_back((count + 1) / 2);
        pairs.mostPairs = std::max(pairs.mostPairs, (count + 1) / 2);
        for (int i = 0; i < count; i += 2) {
            const std::int32_t first = weight[i];
            const std::int32_t second = i + 1 < count ? weight[i + 1] : 0;
            pairs.weights.push_back(first | second << 16);
        }
        weight += count;
    }
    // Where some target pixels take two pairs, the others get a second pair
    // of zero weights, so that every one takes the same branch-free path.
    if (pairs.mostPairs == 2) {
        std::vector<std::int32_t> even;
        size_t at = 0;
        for (int& count : pairs.pairCount) {
            for (int p = 0; p < 2; ++p)
                even.push_back(p < count ? pairs.weights[at + p] : 0);
            at += count;
            count = 2;
        }
        pairs.weights = std::move(even);
    }
    return pairs;
}

// Two neighbouring pixels of `row` times their two weights, and the rounded
// result of a sum of such.
#if defined(__SSE2__)
using Sum = __m128i;
inline Sum startSum() { return _mm_set1_epi32(1 << (kAcrossShift - 1)); }
inline Sum addPair(Sum sum, const std::int16_t* pixels, std::int32_t weights)
{
    // Channel by channel interleaved, for one multiply-add.
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i interleaved = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
    return _mm_add_epi32(sum, _mm_madd_epi16(interleaved, _mm_set1_epi32(weights)));
}
inline void store(Sum sum, uchar* out)
{
    sum = _mm_srai_epi32(sum, kAcrossShift);
    sum = _mm_packs_epi32(sum, sum);
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(sum, sum));
    std::memcpy(out, &packed, 4);
}
#else
struct Sum {
    std::int32_t channel[4];
};
inline Sum startSum()
{
    constexpr std::int32_t half = 1 << (kAcrossShift - 1);
    return {{half, half, half, half}};
}
inline Sum addPair(Sum sum, const std::int16_t* pixels, std::int32_t weights)
{
    const std::int32_t first = static_cast<std::int16_t>(weights & 0xFFFF);
    const std::int32_t second = weights >> 16;
    for (int c = 0; c < 4; ++c)
        sum.channel[c] += first * pixels[c] + second * pixels[c + 4];
    return sum;
}
inline void store(Sum sum, uchar* out)
{
    for (int c = 0; c < 4; ++c)
        out[c] = static_cast<uchar>(std::clamp(sum.channel[c] >> kAcrossShift, 0, 255));
}
#endif

// One target row summed across from `row`, which has kRowPadding pixels of
// zeros at its end: a pair of weight 0 may lie just beyond the covered
// pixels.
void sumAcross(const std::int16_t* row, const AcrossPairs& pairs, uchar* out)
{
    const int width = static_cast<int>(pairs.start.size());
    const int* start = pairs.start.data();
    const std::int32_t* weights = pairs.weights.data();
    if (pairs.mostPairs == 1) { // at most two source pixels each
        for (int x = 0; x < width; ++x)
            store(addPair(startSum(), row + start[x], weights[x]), out + x * 4);
        return;
    }
    if (pairs.mostPairs == 2) { // less than thirding: at most four each
        for (int x = 0; x < width; ++x) {
            const std::int16_t* pixels = row + start[x];
            store(addPair(addPair(startSum(), pixels, weights[2 * x]), pixels + 8,
                          weights[2 * x + 1]),
                  out + x * 4);
        }
        return;
    }
    const int* pairCount = pairs.pairCount.data();
    for (int x = 0; x < width; ++x) {
        Sum sum = startSum();
        const std::int16_t* pixels = row + start[x];
        for (int p = 0; p < pairCount[x]; ++p, pixels += 8)
            sum = addPair(sum, pixels, *weights++);
        store(sum, out + x * 4);
    }
}

} // namespace

QImage areaShrunk(const QImage& image, QSize target)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32 || target.isEmpty()
        || target.width() > image.width() || target.height() > image.height())
        return {};
    QImage result(target, QImage::Format_RGB32);
    if (result.isNull())
        return {};

    const AcrossPairs across = makePairs(makeAxis(image.width(), target.width(), kAcrossOne));
    const Axis down = makeAxis(image.height(), target.height(), kDownOne);

    const size_t channels = static_cast<size_t>(image.width()) * 4;
    std::vector<std::uint16_t> sums(channels);
    std::vector<std::int16_t> row(channels + kRowPadding * 4, 0);
    const std::int32_t* downWeights = down.weights.data();
    for (int y = 0; y < target.height(); ++y) {
        sumDown(image, down.first[y], down.count[y], downWeights, sums.data(), row.data());
        downWeights += down.count[y];
        sumAcross(row.data(), across, result.scanLine(y));
    }
    return result;
}

} // namespace jpeg::detail
