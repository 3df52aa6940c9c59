#pragma once

// The program's style over a base style made the application's style, as
// the program sets it (the base style then also gets the application's
// focus changes: Breeze lays a focus frame of its own over the control that
// takes the focus), for as long as it lives; the style before is put back.
#include "desktop/program_style.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

class ApplicationStyle {
public:
    // Whether this system has the base style `base` for Qt 6.
    static bool available(const QString& base)
    {
        return QStyleFactory::keys().contains(base, Qt::CaseInsensitive);
    }

    explicit ApplicationStyle(const QString& base) : saved_(QApplication::style()->name())
    {
        QApplication::setStyle(new desktop::ProgramStyle(base));
    }
    ~ApplicationStyle() { QApplication::setStyle(saved_); }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

private:
    QString saved_;
};

// What `read()` gives once two reads in a row agree (a style may fade its
// focus in), two seconds at most.
template <typename Read>
QImage settledImage(Read read)
{
    QImage last = read();
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        QImage now = read();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// A colour scheme of a test's table.
struct Scheme {
    const char* name;
    QPalette (*palette)();
};

inline void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

// Shows `window` and waits until it is the active window.
[[nodiscard]] inline bool shownActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A test of a window of its own under the program's style, over the base
// style its row names, in its row's colour scheme; a row whose base style
// this system lacks is skipped. A row is a case of the test's own (`Case`,
// with a `name`), a scheme and a base style's name.
template <typename Case>
class StyledWindowTest : public ::testing::TestWithParam<std::tuple<Case, Scheme, const char*>> {
public:
    using Row = std::tuple<Case, Scheme, const char*>;

    // A row's name: the case's, "On" the scheme's, "Under" the base style's.
    static std::string rowName(const ::testing::TestParamInfo<Row>& info)
    {
        return std::string(std::get<0>(info.param).name) + "On" + std::get<1>(info.param).name
               + "Under" + std::get<2>(info.param);
    }

    // Its rows: every case of `cases` in every scheme of `schemes` under
    // every base style of `bases`.
    template <std::size_t C, std::size_t S, std::size_t B>
    static auto rows(const Case (&cases)[C], const Scheme (&schemes)[S],
                     const char* const (&bases)[B])
    {
        return ::testing::Combine(::testing::ValuesIn(cases), ::testing::ValuesIn(schemes),
                                  ::testing::ValuesIn(bases));
    }

protected:
    // A test's SetUp() calls this first and stops where it skipped the row.
    void SetUp() override
    {
        const QString base = QString::fromLatin1(std::get<2>(this->GetParam()));
        if (!ApplicationStyle::available(base))
            GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
        style_.emplace(base);
        window_.setPalette(std::get<1>(this->GetParam()).palette());
    }

    const Case& testCase() const { return std::get<0>(this->GetParam()); }

    // The style before the window: the window goes first, and its widgets
    // never meet the style put back after this one.
    std::optional<ApplicationStyle> style_;
    QWidget window_;
};
