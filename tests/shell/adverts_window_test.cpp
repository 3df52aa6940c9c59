// The adverts screen, driven through the window: the shops of the three city
// groups, one description at a time, and the two pictures beside them.
#include "support/window/window_fixture.h"

#include "support/facts/shop_facts.h"

#include "adverts/pictures.h"
#include "controls/picture_box.h"
#include "jpeg/jpeg_decoder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextCursor>

#include <cstdlib>
#include <functional>

namespace {

// One shop: where the user chooses it and the description it brings up.
struct Shop {
    const char* name; // the item text, as the user reads it
    controls::ChoiceGroup* AdvertsControls::*group;
    int index;
    controls::Memo* AdvertsControls::*memo;
    const char* role;      // the description's member of AdvertsControls, for test names
    const char* firstLine; // says which shop the shown text is about
};

const Shop kShops[] = {
    {"Vadar", &AdvertsControls::ruse, 0, &AdvertsControls::vadar, "vadar",
     "Vadar е Магазин в Русе"},
    {"Vavader", &AdvertsControls::ruse, 1, &AdvertsControls::vavader, "vavader",
     "Vavader е Магазин в Русе"},
    {"Сапун & Гъба", &AdvertsControls::varna, 0, &AdvertsControls::sapunAndGaba, "sapunAndGaba",
     "Сапун & гъба е Магазин в Варна"},
    {"Чистота", &AdvertsControls::sofia, 0, &AdvertsControls::chistota, "chistota",
     "Чистота е Магазин в София"},
    {"Пяна", &AdvertsControls::sofia, 1, &AdvertsControls::pyana, "pyana",
     "Пяна е Магазин в София"},
    {"Блясък ", &AdvertsControls::sofia, 2, &AdvertsControls::blyasak, "blyasak",
     "Блясък е Магазин в София"},
};

const Shop& shop(const char* name)
{
    for (const Shop& s : kShops) {
        if (qstrcmp(s.name, name) == 0)
            return s;
    }
    std::abort();
}

// What the adverts screen holds: the three choices, which memos are up, and
// every memo's text.
struct AdvertsState {
    std::vector<int> chosen;
    std::vector<std::string> shownMemos;
    std::vector<std::string> texts;
    bool operator==(const AdvertsState&) const = default;
};

using Names = std::vector<std::string>;

void PrintTo(const AdvertsState& st, std::ostream* os)
{
    *os << "chosen " << ::testing::PrintToString(st.chosen) << ", shown "
        << ::testing::PrintToString(st.shownMemos) << ", texts "
        << ::testing::PrintToString(st.texts);
}

void PrintTo(const Shop& s, std::ostream* os) { *os << s.role << " (" << s.name << ')'; }

std::string str(const QString& text) { return text.toStdString(); }

// A button caption as the user reads it: "&&" shows as "&", and a single "&"
// only underlines the next character.
std::string displayed(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return str(out);
}

class AdvertsWindowTest : public WindowTest {
protected:
    controls::Memo* memoOf(const Shop& s) const { return ui.adverts.*s.memo; }

    void chooseShop(const Shop& s) { choose(ui.adverts.*s.group, s.index); }

    // The chosen items of all three groups, by the groups' indices.
    Names chosenShops() const
    {
        Names out;
        for (auto* g : ui.adverts.cities()) {
            if (g->itemIndex() != -1)
                out.push_back(str(g->itemText(g->itemIndex())));
        }
        return out;
    }

    // The items whose radio buttons show as chosen.
    Names checkedButtons() const
    {
        Names out;
        for (auto* g : ui.adverts.cities()) {
            for (int i = 0; i < g->count(); ++i) {
                if (g->button(i)->isChecked())
                    out.push_back(str(g->itemText(i)));
            }
        }
        return out;
    }

    // The shops whose descriptions are up.
    Names shownMemos() const
    {
        Names out;
        for (const Shop& s : kShops) {
            if (!memoOf(s)->isHidden())
                out.push_back(s.role);
        }
        return out;
    }

    AdvertsState state() const
    {
        AdvertsState st;
        for (auto* g : ui.adverts.cities())
            st.chosen.push_back(g->itemIndex());
        st.shownMemos = shownMemos();
        for (auto* m : ui.adverts.descriptions())
            st.texts.push_back(str(m->text()));
        return st;
    }

    // On the adverts screen: `s` is the one chosen shop and its description
    // the one memo up, whole and unobscured.
    void expectOnly(const Shop& s)
    {
        SCOPED_TRACE(std::string("expected shop ") + s.name);
        EXPECT_EQ(str(visibleScreen()), "adverts");
        EXPECT_EQ(chosenShops(), Names{s.name});
        EXPECT_EQ(checkedButtons(), Names{s.name});
        EXPECT_EQ(shownMemos(), Names{s.role});
        controls::Memo* memo = memoOf(s);
        EXPECT_TRUE(memo->isVisible());
        EXPECT_EQ(str(memo->lines().value(0)), s.firstLine);
        // Nothing else on the screen covers any part of it.
        Names covering;
        for (auto* w : ui.screens.adverts->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w != memo && !w->isHidden() && w->geometry().intersects(memo->geometry()))
                covering.push_back(str(w->objectName()));
        }
        EXPECT_EQ(covering, Names{});
    }

    // Puts the text cursor at the end of a memo, as Ctrl+End does, and types.
    void typeAtEnd(controls::Memo* memo, const QString& text)
    {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        typeText(memo, text);
    }
};

// ---- Choosing shops ------------------------------------------------------------

TEST_F(AdvertsWindowTest, EachShopStandsInItsCityUnderItsName)
{
    for (const Shop& s : kShops) {
        controls::ChoiceGroup* g = ui.adverts.*s.group;
        EXPECT_EQ(str(g->itemText(s.index)), s.name) << s.role;
        EXPECT_EQ(displayed(g->button(s.index)->text()), s.name) << s.role;
    }
    EXPECT_EQ(ui.adverts.ruse->count(), 2);
    EXPECT_EQ(ui.adverts.varna->count(), 1);
    EXPECT_EQ(ui.adverts.sofia->count(), 3);
}

TEST_F(AdvertsWindowTest, AtStartNoShopIsChosenAndNoDescriptionShown)
{
    EXPECT_EQ(str(visibleScreen()), "adverts");
    EXPECT_EQ(chosenShops(), Names{});
    EXPECT_EQ(checkedButtons(), Names{});
    EXPECT_EQ(shownMemos(), Names{});
}

class AdvertsWindowShopTest : public AdvertsWindowTest,
                              public ::testing::WithParamInterface<Shop> {};

// From nothing, and from every other shop and back again: after each click
// the clicked shop is the only one chosen and only its description is up.
TEST_P(AdvertsWindowShopTest, ClickShowsOnlyThisShopWhateverWasChosenBefore)
{
    const Shop& s = GetParam();
    chooseShop(s);
    expectOnly(s);
    for (const Shop& other : kShops) {
        if (&other == &s)
            continue;
        chooseShop(other);
        expectOnly(other);
        chooseShop(s);
        expectOnly(s);
    }
}

TEST_P(AdvertsWindowShopTest, ChoosingTheChosenShopAgainChangesNothing)
{
    const Shop& s = GetParam();
    chooseShop(s);
    // Typed text shows that the description is not reloaded either.
    typeAtEnd(memoOf(s), QStringLiteral(" бележка"));
    const AdvertsState before = state();
    chooseShop(s);
    chooseShop(s);
    EXPECT_EQ(state(), before);
    expectOnly(s);
}

TEST_P(AdvertsWindowShopTest, DescriptionShowsWholeWithoutScrolling)
{
    const Shop& s = GetParam();
    chooseShop(s);
    controls::Memo* memo = memoOf(s);
    QCoreApplication::processEvents();
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    EXPECT_GE(memo->cursorRect(QTextCursor(memo->document())).top(), 0);
    EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height());
}

std::string shopCaseName(const ::testing::TestParamInfo<Shop>& info) { return info.param.role; }

INSTANTIATE_TEST_SUITE_P(AdvertsWindow, AdvertsWindowShopTest, ::testing::ValuesIn(kShops),
                         shopCaseName);

// ---- Leaving the screen and coming back ------------------------------------

TEST_F(AdvertsWindowTest, ChoiceAndTypedTextSurviveATripToAnotherScreen)
{
    struct Trip {
        const char* name;
        const char* shop;
        std::function<void()> leave;
        const char* to;
    };
    const Trip trips[] = {
        {"registration button", "Пяна", [this] { click(ui.adverts.registrationButton); },
         "customer"},
        {"enter-customer menu", "Vadar", [this] { trigger(ui.menu.enterCustomer); }, "customer"},
        {"search menu, refused", "Сапун & Гъба", [this] { trigger(ui.menu.search); }, "customer"},
        {"register, search menu, account menu", "Блясък ",
         [this] {
             registerCustomer();
             trigger(ui.menu.search);
             trigger(ui.menu.account);
         },
         "account"},
        {"search menu, registered", "Vavader", [this] { trigger(ui.menu.search); }, "catalog"},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        const Shop& s = shop(trip.shop);
        trigger(ui.menu.adverts);
        chooseShop(s);
        typeAtEnd(memoOf(s), QStringLiteral(" Отворено"));
        const AdvertsState before = state();

        trip.leave();
        ASSERT_EQ(str(visibleScreen()), trip.to);
        EXPECT_FALSE(memoOf(s)->isVisible()); // it went with its screen
        EXPECT_EQ(state(), before);

        trigger(ui.menu.adverts);
        EXPECT_EQ(state(), before);
        expectOnly(s);
        EXPECT_TRUE(memoOf(s)->text().endsWith(QStringLiteral(" Отворено")));
    }
}

TEST_F(AdvertsWindowTest, TextTypedIntoADescriptionStaysThroughOtherShops)
{
    const Shop& vavader = shop("Vavader");
    chooseShop(vavader);
    controls::Memo* memo = memoOf(vavader);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    typeText(memo, QStringLiteral("Работи и в неделя"));
    const QStringList expected = memo->lines();
    ASSERT_EQ(expected.size(), 9);
    EXPECT_EQ(str(expected[8]), "Работи и в неделя"); // typed into the empty ninth line

    const AdvertsState typed = state();
    for (const char* other : {"Блясък ", "Сапун & Гъба", "Vadar"}) {
        chooseShop(shop(other));
        expectOnly(shop(other));
    }
    chooseShop(vavader);
    expectOnly(vavader);
    EXPECT_EQ(str(memo->text()), str(expected.join(QLatin1Char('\n'))));
    EXPECT_EQ(state().texts, typed.texts); // nothing else was touched
}

// ---- The descriptions ----------------------------------------------------------

// Each shop's description is every line the shop wrote, blanks and all, and
// shows just so when the shop is chosen.
TEST_F(AdvertsWindowTest, EveryDescriptionIsItsShopsLines)
{
    for (size_t s = 0; s < facts::shopAdverts().size(); ++s) {
        const facts::ShopAdvert& advert = facts::shopAdverts()[s];
        SCOPED_TRACE(advert.lines.value(0).toStdString());
        controls::Memo* memo = ui.adverts.descriptions().at(s);
        choose(ui.adverts.cities()[static_cast<size_t>(advert.city)], advert.index);
        ASSERT_TRUE(memo->isVisible());
        EXPECT_EQ(memo->lines(), advert.lines);
    }
}

TEST_F(AdvertsWindowTest, VavaderHasAnEmptyNinthLine)
{
    const QStringList lines = ui.adverts.vavader->lines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(str(lines[8]), "");
    EXPECT_EQ(str(lines[7]), "най-ниски цени");
    EXPECT_TRUE(ui.adverts.vavader->text().endsWith(QStringLiteral("цени\n")));
}

// ---- The keyboard ------------------------------------------------------------------

TEST_F(AdvertsWindowTest, ArrowKeysMoveTheChoiceAndSwitchTheDescription)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto press = [](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
    };

    chooseShop(shop("Чистота"));
    ASSERT_EQ(QApplication::focusWidget(), ui.adverts.sofia->button(0));
    press(Qt::Key_Down);
    expectOnly(shop("Пяна"));
    EXPECT_EQ(QApplication::focusWidget(), ui.adverts.sofia->button(1));
    press(Qt::Key_Right);
    expectOnly(shop("Блясък "));
    press(Qt::Key_Up);
    expectOnly(shop("Пяна"));
    press(Qt::Key_Left);
    expectOnly(shop("Чистота"));

    // Another city's group takes the choice away from Sofia.
    chooseShop(shop("Vavader"));
    press(Qt::Key_Up);
    expectOnly(shop("Vadar"));
    EXPECT_EQ(ui.adverts.sofia->itemIndex(), -1);

    // The one shop of Varna stays chosen, and nothing moves.
    chooseShop(shop("Сапун & Гъба"));
    const AdvertsState before = state();
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(state(), before);
    expectOnly(shop("Сапун & Гъба"));
}

TEST_F(AdvertsWindowTest, TabReachesTheShownDescriptionBetweenTheGroupsAndTheButton)
{
    const Shop& pyana = shop("Пяна");
    chooseShop(pyana);
    QWidget* from = ui.adverts.sofia->button(1);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), memoOf(pyana));
    QTest::keyClick(memoOf(pyana), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.adverts.registrationButton);
}

// ---- The pictures -----------------------------------------------------------------

// Mean difference per colour channel between two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255.0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

TEST_F(AdvertsWindowTest, PicturesAreDrawnStretchedToExactlyTheirBoxes)
{
    struct Picture {
        controls::PictureBox* box;
        QByteArray data;
        QSize natural;
        QSize shown;
    };
    const Picture pictures[] = {
        {ui.adverts.picture1, adverts::firstPicture(), {400, 270}, {233, 169}},
        {ui.adverts.picture2, adverts::secondPicture(), {400, 419}, {185, 137}},
    };
    if (ui.screens.adverts->devicePixelRatioF() != 1.0)
        GTEST_SKIP() << "compares pixels at scale 1; other scales: display_scale_test";
    ASSERT_TRUE(picturesDecoded());
    const QImage screen = ui.screens.adverts->grab().toImage();
    ASSERT_EQ(screen.size(), ui.screens.adverts->size());

    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.box->objectName().toStdString());
        ASSERT_DOUBLE_EQ(p.box->devicePixelRatioF(), 1.0);
        EXPECT_EQ(p.box->size(), p.shown);
        const QImage& decoded = p.box->decoded();
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), p.shown);

        // What lands on the screen is the decoded picture, where its box is.
        const QImage onScreen = screen.copy(p.box->geometry());
        EXPECT_LT(meanDifference(onScreen, decoded), 1.0);

        // The whole picture, squeezed to the box: not cut, not letterboxed.
        EXPECT_EQ(jpeg::jpegSize(QByteArrayView(p.data)), p.natural);
        const QImage full = jpeg::decodeJpeg(QByteArrayView(p.data));
        ASSERT_EQ(full.size(), p.natural);
        const QImage reference = full.scaled(p.shown, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(decoded, reference), 4.0);
    }
    // Each box shows its own picture.
    EXPECT_GT(meanDifference(ui.adverts.picture1->decoded().scaled(64, 64),
                             ui.adverts.picture2->decoded().scaled(64, 64)),
              10.0);
}

} // namespace
