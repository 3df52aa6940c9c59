// Return and keypad Enter on a focused push button of the window press it,
// as Space does; the keys are sent to the window as the platform sends them.
#include "support/window/window_fixture.h"

#include <functional>

namespace {

// Gives a push button the focus, sends Return or keypad Enter to the window and checks what the
// button did. Each case brings two functions: one prepares the window and returns the button, the
// other reads the effect after the key. Both take the fixture, so it is declared ahead of the
// cases.
class EnterKey;

struct EnterCase {
    const char* name;
    Qt::Key key;
    std::function<QPushButton*(EnterKey&)> prepare; // the button to focus
    std::function<void(EnterKey&)> check;           // its effect
};

// The using declarations make the inherited members public, because the functions in the cases
// stand outside the class.
class EnterKey : public WindowTest, public ::testing::WithParamInterface<EnterCase> {
public:
    using WindowTest::form;
    using WindowTest::registerCustomer;
    using WindowTest::trigger;
    using WindowTest::typeCustomer;
    using WindowTest::ui;
    using WindowTest::visibleScreen;
};

TEST_P(EnterKey, PressesTheFocusedButton)
{
    const EnterCase& c = GetParam();
    QPushButton* button = c.prepare(*this);
    // Without an active window setFocus would not give the button the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // Qt marks keys from the keypad with this modifier, so keypad Enter is sent with it and Return
    // without.
    const Qt::KeyboardModifiers mods = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // Sent to the native window and not to the button, so Qt itself has to find the focused
    // widget.
    QTest::keyClick(form.windowHandle(), c.key, mods);
    c.check(*this);
}

const EnterCase kCases[] = {
    {"ReturnEntersTheCustomer", Qt::Key_Return,
     [](EnterKey& t) {
         t.trigger(t.ui.menu.enterCustomer);
         t.typeCustomer();
         return t.ui.customer.enterButton;
     },
     [](EnterKey& t) {
         EXPECT_EQ(t.ui.customer.summary->lines().size(), 10);
         EXPECT_TRUE(t.ui.customer.firstName->text().isEmpty());
     }},
    {"KeypadEnterGoesToRegistration", Qt::Key_Enter,
     [](EnterKey& t) { return t.ui.adverts.registrationButton; },
     [](EnterKey& t) { EXPECT_EQ(t.visibleScreen(), QStringLiteral("customer")); }},
    {"ReturnGoesFromTheAccountToTheCatalog", Qt::Key_Return,
     [](EnterKey& t) {
         t.registerCustomer();
         t.trigger(t.ui.menu.account);
         return t.ui.account.catalogButton;
     },
     [](EnterKey& t) { EXPECT_EQ(t.visibleScreen(), QStringLiteral("catalog")); }},
};

INSTANTIATE_TEST_SUITE_P(Buttons, EnterKey, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EnterCase>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
