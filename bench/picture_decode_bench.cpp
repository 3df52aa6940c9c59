// The two advert pictures, decoded and stretched to their boxes: our libjpeg
// path (DCT-domain scale while decoding, then an area average to the exact
// box) against Qt's own path (Qt's jpeg plugin decodes the whole picture,
// then a smooth scale). Both give the same image size.
//
// Before the timed runs it prints, once, how far our output lies from a full
// decode followed by a smooth scale (mean absolute difference per channel);
// after them, the time ratio of the two paths for every case.
//
// The "whatif-*" paths are bench/what_if_jpeg.cpp: the same decode with the
// choices that decide its speed changed (IDCT method, chroma upsampling, which
// DCT-domain scales are allowed, the last scale step: Qt's smooth or
// nearest-pixel scale, or libyuv's ARGBScale with its box or bilinear filter where the
// build found libyuv), timed and compared the same way, as evidence for
// changes to jpeg. "full+smooth" is the reference
// itself: our decoder at full size, then the smooth scale. "floor-1/8-decode"
// is no candidate (its picture is far off): decoding at 1/8 shows what
// reading the compressed data costs whatever the scale.
//
// Times: the process CPU time is the figure to compare on a busy machine
// (each path runs on one thread); wall time is shown beside it.
//
// Wall and CPU times suffer on a busy machine; --instructions counts instead
// the instructions of each path (both pictures, 1x and 2x boxes) under
// valgrind's callgrind, which no load changes: the program runs itself per
// path with --decode-only, once with REPEAT decodes and once with none, and
// the difference of the two totals over REPEAT is the figure. Totals of the
// whole process, because Qt's smooth scale splits a large picture among the
// threads of its pool: counting the calling thread alone would miss that.
//
//   picture_decode_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//   picture_decode_bench --instructions[=REPEAT]
#include "adverts/pictures.h"
#include "jpeg/jpeg_decoder.h"
#include "support/result_table.h"
#include "what_if_jpeg.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    const char* name;
    QByteArray data;
    QSize box; // the picture box on the adverts screen
};

std::vector<Picture> pictures;

QSize boxAt(const Picture& p, int scale) { return p.box * scale; }

QImage decodeOurs(const Picture& p, int scale)
{
    return jpeg::decodeJpeg(QByteArrayView(p.data), boxAt(p, scale));
}

QImage decodeQt(const Picture& p, int scale)
{
    QImage full;
    if (!full.loadFromData(QByteArrayView(p.data), "JPEG"))
        return {};
    return full.scaled(boxAt(p, scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The reference: the whole picture decoded (with libjpeg, no DCT scaling),
// then smoothly scaled to the box.
QImage decodeReference(const Picture& p, int scale)
{
    const QImage full = jpeg::decodeJpeg(QByteArrayView(p.data));
    if (full.isNull())
        return {};
    return full.scaled(boxAt(p, scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Path {
    const char* name;
    std::function<QImage(const Picture&, int)> decode;
};

const std::vector<Path>& paths()
{
    using bench::LastStep;
    using bench::ScaleRule;
    using bench::WhatIf;
    auto whatIf = [](WhatIf how) {
        return [how](const Picture& p, int scale) {
            return bench::decodeWhatIf(QByteArrayView(p.data), boxAt(p, scale), how);
        };
    };
    static const std::vector<Path> all
    {
        {"libjpeg", decodeOurs}, {"qt", decodeQt}, {"full+smooth", decodeReference},
            {"whatif-ifast", whatIf({ScaleRule::PowersOfTwo, true, true})},
            {"whatif-nofancy", whatIf({ScaleRule::PowersOfTwo, false, false})},
            {"whatif-ifast-nofancy", whatIf({ScaleRule::PowersOfTwo, true, false})},
            {"whatif-anyeighth", whatIf({ScaleRule::AnyEighth, false, true})},
            {"whatif-qtsmooth", whatIf({ScaleRule::PowersOfTwo, false, true, LastStep::QtSmooth})},
            // The decoder before it took the area average and the SIMD scales.
            {"whatif-anyeighth-qtsmooth",
             whatIf({ScaleRule::AnyEighth, false, true, LastStep::QtSmooth})},
            {"whatif-fastscale",
             whatIf({ScaleRule::PowersOfTwo, false, true, LastStep::QtNearest})},
#if MAGAZIN_BENCH_LIBYUV
            {"whatif-yuvbox", whatIf({ScaleRule::PowersOfTwo, false, true, LastStep::LibyuvBox})},
            {"whatif-yuvbilinear",
             whatIf({ScaleRule::PowersOfTwo, false, true, LastStep::LibyuvBilinear})},
#endif
            {"floor-1/8-decode", whatIf({ScaleRule::OneEighth, false, true})},
    };
    return all;
}

struct Difference {
    std::array<double, 3> mean{}; // R, G, B
    int max = 0;
};

std::optional<Difference> difference(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return std::nullopt;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    std::array<double, 3> sum{};
    Difference d;
    for (int row = 0; row < x.height(); ++row) {
        const auto* px = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* py = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const std::array<int, 3> delta{std::abs(qRed(px[col]) - qRed(py[col])),
                                           std::abs(qGreen(px[col]) - qGreen(py[col])),
                                           std::abs(qBlue(px[col]) - qBlue(py[col]))};
            for (size_t c = 0; c < 3; ++c) {
                sum[c] += delta[c];
                d.max = std::max(d.max, delta[c]);
            }
        }
    }
    const double n = double(x.width()) * x.height();
    for (size_t c = 0; c < 3; ++c)
        d.mean[c] = sum[c] / n;
    return d;
}

constexpr double madGoal = 1.5;
constexpr double ratioGoal = 0.6;

// Prints the fidelity table; false if a path failed to give the box size.
bool printFidelity()
{
    std::printf("Fidelity: mean absolute difference per channel (R G B), 0..255, and the\n"
                "largest single difference; reference = full libjpeg decode + smooth scale\n\n");
    std::printf("%-7s %-5s %-9s | %-26s | %-26s\n", "picture", "scale", "box", "ours vs reference",
                "Qt path vs reference");
    bool ok = true;
    double worst = 0;
    for (int scale : {1, 2}) {
        for (const Picture& p : pictures) {
            const QImage ref = decodeReference(p, scale);
            const auto ours = difference(decodeOurs(p, scale), ref);
            const auto qt = difference(decodeQt(p, scale), ref);
            auto cell = [](const std::optional<Difference>& d) {
                char text[64];
                if (!d)
                    std::snprintf(text, sizeof text, "FAILED (size or decode)");
                else
                    std::snprintf(text, sizeof text, "%5.2f %5.2f %5.2f  max %3d", d->mean[0],
                                  d->mean[1], d->mean[2], d->max);
                return std::string(text);
            };
            const QSize box = boxAt(p, scale);
            std::printf("%-7s %-5s %4dx%-4d | %-26s | %-26s\n", p.name, scale == 1 ? "1x" : "2x",
                        box.width(), box.height(), cell(ours).c_str(), cell(qt).c_str());
            if (!ours || !qt) {
                ok = false;
                continue;
            }
            if (scale == 1) {
                for (double m : ours->mean)
                    worst = std::max(worst, m);
            }
        }
    }
    std::printf("\nworst channel MAD of ours at the real boxes: %.2f (goal < %.1f): %s\n\n", worst,
                madGoal, worst < madGoal ? "met" : "NOT MET");

    std::printf("Every path: worst channel MAD vs reference\n");
    std::printf("%-26s %10s %10s %10s %10s\n", "path", "first 1x", "second 1x", "first 2x",
                "second 2x");
    for (const Path& path : paths()) {
        std::printf("%-26s", path.name);
        for (int scale : {1, 2}) {
            for (const Picture& p : pictures) {
                const auto d = difference(path.decode(p, scale), decodeReference(p, scale));
                if (!d) {
                    std::printf(" %10s", "FAILED");
                    ok = false;
                    continue;
                }
                std::printf(" %10.2f", std::max({d->mean[0], d->mean[1], d->mean[2]}));
            }
        }
        std::printf("\n");
    }
    std::printf("\n");
    return ok;
}

struct Case {
    std::string name;
    std::vector<size_t> pictures;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{{"both", {0, 1}}, {"first", {0}}, {"second", {1}}};
    return all;
}

std::string caseName(const Case& c, int scale, const char* path)
{
    return "decode/" + c.name + "/" + std::to_string(scale) + "x/" + path;
}

void registerBenchmarks()
{
    for (int scale : {1, 2}) {
        for (const Case& c : cases()) {
            for (const Path& path : paths()) {
                benchmark::RegisterBenchmark(
                    caseName(c, scale, path.name).c_str(),
                    [c, scale, &path](benchmark::State& state) {
                        for (auto _ : state) {
                            for (size_t i : c.pictures) {
                                QImage image = path.decode(pictures[i], scale);
                                benchmark::DoNotOptimize(image.constBits());
                            }
                        }
                    })
                    ->MeasureProcessCPUTime()
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

void printRatios(const bench::ResultTable& table)
{
    std::printf("\nEvery path / Qt's path, per decode of the case (CPU = process CPU time)\n");
    std::printf("%-26s %-7s %-5s %10s %10s %8s %8s\n", "path", "case", "scale", "CPU us", "wall us",
                "CPU x", "wall x");
    for (const Path& path : paths()) {
        for (int scale : {1, 2}) {
            for (const Case& c : cases()) {
                const auto mine = table.find(caseName(c, scale, path.name));
                const auto qt = table.find(caseName(c, scale, "qt"));
                if (!mine || !qt)
                    continue; // filtered out
                const double cpuRatio = mine->cpuNs / qt->cpuNs;
                const double wallRatio = mine->realNs / qt->realNs;
                std::printf("%-26s %-7s %-5s %10.1f %10.1f %8.3f %8.3f", path.name, c.name.c_str(),
                            scale == 1 ? "1x" : "2x", mine->cpuNs / 1e3, mine->realNs / 1e3,
                            cpuRatio, wallRatio);
                if (scale == 1 && c.name == "both" && std::string(path.name) == "libjpeg")
                    std::printf("   goal <= %.2f: %s", ratioGoal,
                                cpuRatio <= ratioGoal ? "met" : "NOT MET");
                std::printf("\n");
            }
        }
    }
}

// Decodes both pictures `repeat` times along `path`.
[[gnu::noinline]] void runDecodes(const Path& path, int scale, int repeat)
{
    for (int r = 0; r < repeat; ++r) {
        for (const Picture& p : pictures) {
            QImage image = path.decode(p, scale);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

const Path* findPath(const QString& name)
{
    for (const Path& path : paths()) {
        if (name == QLatin1String(path.name))
            return &path;
    }
    return nullptr;
}

// --decode-only=PATH:SCALE:REPEAT: one warm-up decode (plugins loaded, caches
// filled), then the counted ones.
int decodeOnly(const QString& request)
{
    const QStringList parts = request.split(QLatin1Char(':'));
    const Path* path = parts.size() == 3 ? findPath(parts[0]) : nullptr;
    if (!path) {
        std::fprintf(stderr, "bad --decode-only=%s\n", qPrintable(request));
        return 2;
    }
    const int scale = parts[1].toInt();
    for (const Picture& p : pictures)
        benchmark::DoNotOptimize(path->decode(p, scale).constBits());
    runDecodes(*path, scale, parts[2].toInt());
    return 0;
}

// The instructions of a whole run of this program with
// --decode-only=PATH:SCALE:REPEAT under callgrind (every thread), or none if
// valgrind fails.
std::optional<double> instructionsOfRun(const char* self, const Path& path, int scale, int repeat)
{
    QProcess valgrind;
    valgrind.setProcessChannelMode(QProcess::SeparateChannels);
    valgrind.start(QStringLiteral("valgrind"),
                   {QStringLiteral("--tool=callgrind"),
                    QStringLiteral("--callgrind-out-file=/dev/null"), QString::fromLocal8Bit(self),
                    QStringLiteral("--decode-only=%1:%2:%3")
                        .arg(QLatin1String(path.name))
                        .arg(scale)
                        .arg(repeat)});
    if (!valgrind.waitForFinished(600000) || valgrind.exitCode() != 0) {
        std::fprintf(stderr, "valgrind failed for %s (is it installed?)\n%s\n", path.name,
                     valgrind.readAllStandardError().constData());
        return std::nullopt;
    }
    const QString log = QString::fromLocal8Bit(valgrind.readAllStandardError());
    const auto match = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(log);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

int countInstructions(const char* self, int repeat)
{
    std::printf("Instructions per decode of both pictures (callgrind, all threads, %d decodes "
                "counted)\n",
                repeat);
    std::printf("%-26s %14s %8s %14s %8s\n", "path", "1x", "vs Qt", "2x", "vs Qt");
    std::map<std::pair<std::string, int>, double> counts;
    for (const Path& path : paths()) {
        for (int scale : {1, 2}) {
            const auto with = instructionsOfRun(self, path, scale, repeat);
            const auto without = instructionsOfRun(self, path, scale, 0);
            if (!with || !without)
                return 1;
            counts[{path.name, scale}] = (*with - *without) / repeat;
        }
    }
    for (const Path& path : paths()) {
        std::printf("%-26s", path.name);
        for (int scale : {1, 2}) {
            const double mine = counts[{path.name, scale}];
            const double qt = counts[{"qt", scale}];
            std::printf(" %13.2fM %8.3f", mine / 1e6, qt > 0 ? mine / qt : 0.0);
        }
        if (std::string(path.name) == "libjpeg") {
            const double ratio = counts[{"libjpeg", 1}] / counts[{"qt", 1}];
            std::printf("   goal <= %.2f at 1x: %s", ratioGoal,
                        ratio <= ratioGoal ? "met" : "NOT MET");
        }
        std::printf("\n");
    }
    return 0;
}

bool loadPictures()
{
    pictures = {{"first", adverts::firstPicture(), QSize(233, 169)},
                {"second", adverts::secondPicture(), QSize(185, 137)}};
    for (const Picture& p : pictures) {
        if (p.data.isEmpty()) {
            std::fprintf(stderr, "picture %s is missing from the resources\n", p.name);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Our own modes first: they take no benchmark flags.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--decode-only=", 14) == 0) {
            QCoreApplication app(argc, argv);
            return loadPictures() ? decodeOnly(QString::fromLocal8Bit(argv[i] + 14)) : 1;
        }
        if (std::strncmp(argv[i], "--instructions", 14) == 0) {
            QCoreApplication app(argc, argv);
            const int repeat = argv[i][14] == '=' ? std::max(1, std::atoi(argv[i] + 15)) : 10;
            return loadPictures() ? countInstructions(argv[0], repeat) : 1;
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);

    if (!QImageReader::supportedImageFormats().contains("jpeg")) {
        std::fprintf(stderr, "Qt's jpeg image plugin is not installed; nothing to compare with\n");
        return 1;
    }
    if (!loadPictures())
        return 1;

    if (!printFidelity())
        return 1;
    registerBenchmarks();
    bench::ResultTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    printRatios(table);
    benchmark::Shutdown();
    return 0;
}
