// Return and keypad Enter press a window's focused push button exactly as
// Space does, sent as real key events to the window.
#include "desktop/enter_on_buttons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Key kSpace{"Space", Qt::Key_Space, Qt::NoModifier};
const Key kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
const Key kEnter{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier};

// What a button did while one key went down, was held and came up.
struct Press {
    bool downWhileHeld = false;
    int clicksWhileHeld = 0;
    int clicks = 0;
    bool operator==(const Press&) const = default;
};

class EnterOnButtons : public ::testing::TestWithParam<Key> {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Въведи данни"), &window);
        other = new QPushButton(QStringLiteral("Изстии Данни"), &window);
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addWidget(other);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherClicks; });
        desktop::pressButtonsOnEnter(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Holds `key` down on the focused widget (with two auto-repeats) and
    // lets it go.
    Press hold(const Key& key)
    {
        QWindow* w = window.windowHandle();
        Press p;
        QTest::sendKeyEvent(QTest::Press, w, key.key, QString(), key.modifiers);
        for (int i = 0; i < 2; ++i)
            QTest::simulateEvent(w, true, key.key, key.modifiers, QString(), true);
        p.downWhileHeld = button->isDown();
        p.clicksWhileHeld = clicks;
        QTest::sendKeyEvent(QTest::Release, w, key.key, QString(), key.modifiers);
        p.clicks = clicks;
        return p;
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
    QPushButton* other = nullptr;
    int clicks = 0;
    int otherClicks = 0;
};

TEST_P(EnterOnButtons, PressesTheFocusedButtonAsSpaceDoes)
{
    button->setFocus();
    const Press viaSpace = hold(kSpace);
    EXPECT_EQ(viaSpace, (Press{true, 0, 1})); // down while held, clicked once on release
    clicks = 0;
    EXPECT_EQ(hold(GetParam()), viaSpace);
    EXPECT_EQ(otherClicks, 0);
}

TEST_P(EnterOnButtons, PressesNothingWhenAnEditBoxHasTheFocus)
{
    edit->setFocus();
    hold(GetParam());
    EXPECT_EQ(clicks + otherClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButtons, ::testing::Values(kReturn, kEnter),
                         [](const ::testing::TestParamInfo<Key>& p) {
                             return std::string(p.param.name);
                         });

// A window without the behaviour keeps Qt's own rule: Return does not press a
// plain push button.
TEST(EnterOnButtonsElsewhere, OnlyTheWindowItIsInstalledOnIsChanged)
{
    QWidget withEnter;
    desktop::pressButtonsOnEnter(&withEnter);
    QWidget plain;
    auto* button = new QPushButton(QStringLiteral("OK"), &plain);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    button->setFocus();
    QTest::keyClick(plain.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
}

} // namespace
