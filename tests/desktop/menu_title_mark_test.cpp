// The menu bar by keyboard under the program's style, over each base style
// this system has and on a light, a dark and a black-and-yellow scheme: F10
// puts the keyboard on the first title, which then changes at least as many
// pixels as a line two pixels thick round it, each by 3:1, and nothing else
// on the bar changes; Right moves that mark to the next title and leaves the
// first as it was; Down opens the menu, Return runs its first command with
// the focus back in the user's control; Esc gives the focus back.
#include "desktop/menu_bar_key.h"
#include "desktop/program_style.h"
#include "support/widgets/high_contrast_palette.h"
#include "support/widgets/scheme_contrast.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using desktop::ProgramStyle;

struct Scheme {
    const char* name;
    QPalette (*palette)(const QString& base);
};

QPalette stylesOwn(const QString& base)
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(base))->standardPalette();
}

const Scheme kSchemes[] = {
    {"StylesOwn", stylesOwn},
    {"Dark", [](const QString&) { return darkScheme(); }},
    {"BlackAndYellow", [](const QString&) { return blackAndYellow(); }},
};

// The base styles a desktop may pick; those this system lacks are skipped.
const char* const kBases[] = {"Fusion", "Adwaita", "Adwaita-Dark", "Breeze"};

constexpr double kIndicator = 3.0;

void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

class MenuTitleMarkTest : public ::testing::TestWithParam<std::tuple<const char*, Scheme>> {
protected:
    void SetUp() override
    {
        const QString base = QString::fromLatin1(std::get<0>(GetParam()));
        if (!QStyleFactory::keys().contains(base, Qt::CaseInsensitive))
            GTEST_SKIP() << "no " << base.toStdString() << " style for Qt 6 on this system";
        saved_ = QApplication::style()->name();
        QApplication::setStyle(new ProgramStyle(base));
        window_ = std::make_unique<QMainWindow>();
        window_->setPalette(std::get<1>(GetParam()).palette(base));
        auto* client = new QWidget;
        auto* layout = new QVBoxLayout(client);
        edit_ = new QLineEdit;
        layout->addWidget(edit_);
        window_->setCentralWidget(client);
        QMenu* start = window_->menuBar()->addMenu(QStringLiteral("Начало"));
        adverts_ = start->addAction(QStringLiteral("Реклама"));
        start->addAction(QStringLiteral("Въведи Данни на Потребител"));
        window_->menuBar()
            ->addMenu(QStringLiteral("Каталог"))
            ->addAction(QStringLiteral("Търсене"));
        window_->menuBar()->addAction(QStringLiteral("Сметка"));
        desktop::addMenuBarKey(window_->menuBar());
        QObject::connect(adverts_, &QAction::triggered,
                         [this] { focusWhenRun_ = QApplication::focusWidget(); });
        window_->resize(300, 120);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        edit_->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit_);
        atRest_ = grabBar();
    }

    void TearDown() override
    {
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        window_.reset();
        if (!saved_.isEmpty())
            QApplication::setStyle(saved_);
    }

    QMenuBar* bar() const { return window_->menuBar(); }

    QImage grabBar() const
    {
        QCoreApplication::processEvents();
        return bar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect titleRect(int index) const { return bar()->actionGeometry(bar()->actions().at(index)); }

    // The pixels of `within` (or, with `outside`, of the rest of the bar)
    // that differ by 3:1 from the bar at rest.
    int changed(const QImage& now, QRect within, bool outside = false) const
    {
        int count = 0;
        const qreal ratio = bar()->devicePixelRatioF();
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const bool inside = within.contains(QPoint(int(x / ratio), int(y / ratio)));
                if (inside == outside)
                    continue;
                if (wcagContrast(now.pixelColor(x, y), atRest_.pixelColor(x, y)) >= kIndicator)
                    ++count;
            }
        }
        return count;
    }

    // What a line two pixels thick round a title takes.
    static int ring(QRect title) { return 4 * (title.width() + title.height()) - 16; }

    std::unique_ptr<QMainWindow> window_;
    QLineEdit* edit_ = nullptr;
    QAction* adverts_ = nullptr;
    QWidget* focusWhenRun_ = nullptr;
    QImage atRest_;
    QString saved_;
};

TEST_P(MenuTitleMarkTest, F10MarksTheFirstTitleOnly)
{
    QTest::keyClick(edit_, Qt::Key_F10);
    ASSERT_TRUE(bar()->hasFocus());
    const QImage now = grabBar();
    EXPECT_GE(changed(now, titleRect(0)), ring(titleRect(0)));
    EXPECT_EQ(changed(now, titleRect(0), true), 0);
}

TEST_P(MenuTitleMarkTest, RightMovesTheMarkToTheNextTitle)
{
    QTest::keyClick(edit_, Qt::Key_F10);
    QTest::keyClick(bar(), Qt::Key_Right);
    const QImage now = grabBar();
    EXPECT_GE(changed(now, titleRect(1)), ring(titleRect(1)));
    EXPECT_EQ(changed(now, titleRect(1), true), 0);
}

TEST_P(MenuTitleMarkTest, DownOpensTheMenuAndReturnRunsItsCommand)
{
    QTest::keyClick(edit_, Qt::Key_F10);
    QTest::keyClick(bar(), Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, bar()->actions().at(0)->menu());
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(focusWhenRun_, edit_);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
}

TEST_P(MenuTitleMarkTest, EscapeGivesTheFocusBackAndTheTitleItsLook)
{
    QTest::keyClick(edit_, Qt::Key_F10);
    QTest::keyClick(bar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), edit_);
    EXPECT_EQ(changed(grabBar(), bar()->rect()), 0);
}

INSTANTIATE_TEST_SUITE_P(, MenuTitleMarkTest,
                         ::testing::Combine(::testing::ValuesIn(kBases),
                                            ::testing::ValuesIn(kSchemes)),
                         [](const auto& p) {
                             QString base = QString::fromLatin1(std::get<0>(p.param));
                             base.remove(u'-');
                             return base.toStdString() + "_" + std::get<1>(p.param).name;
                         });

} // namespace
