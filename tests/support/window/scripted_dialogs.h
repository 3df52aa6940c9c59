#pragma once

// Message and question boxes for tests of the window: every box is recorded
// with what was on screen behind it, and questions take their answers from a
// script. A question with no scripted answer fails the test at once (and
// answers No) instead of waiting for a user.
#include "controls/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

struct BoxCall {
    enum Kind { Message, Question };
    Kind kind;
    QString text;
    QString screenBehind; // what the probe saw while the box was open
};

class ScriptedDialogs final : public controls::Dialogs {
public:
    void message(const QString& text) override { record(BoxCall::Message, text); }

    bool question(const QString& text) override
    {
        record(BoxCall::Question, text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    std::function<QString()> probe;
    std::deque<bool> answers;
    std::vector<BoxCall> calls;

private:
    void record(BoxCall::Kind kind, const QString& text)
    {
        calls.push_back({kind, text, probe ? probe() : QString()});
    }
};
