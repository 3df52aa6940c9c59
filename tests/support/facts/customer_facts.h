#pragma once

// The customer summary as the shop wrote it down: its title, the start of each
// field's line, and how the card number is masked. Tests compare the program
// with these and never with its own table.
#include <QString>
#include <QStringList>

#include <vector>

namespace facts {

using namespace Qt::StringLiterals;

inline const QString kSummaryTitle = u"Данни На Потребителя"_s; // then an empty line

// The start of each field's summary line, the first name first.
inline const QStringList& summaryPrefixes()
{
    static const QStringList prefixes = {
        u"Име: "_s,
        u"Презиме: "_s,
        u"Фамилия: "_s,
        u"ЕГН: "_s,
        u"Адрес: "_s,
        u"Телефон: "_s,
        u"Номер на кредитна карта: "_s,
        u"Номер на ПК: "_s,
    };
    return prefixes;
}

// Card numbers and the way the summary writes them: every character but the
// last four is an asterisk; four characters or fewer stay as typed.
struct CardMask {
    const char* name;
    QString card;
    QString masked;
};

inline const std::vector<CardMask>& cardMasks()
{
    static const std::vector<CardMask> cases = {
        {"SixteenDigits", u"4111111111111111"_s, u"************1111"_s},
        {"BlanksAreCharacters", u"4111 1111 1111 1111"_s, u"***************1111"_s},
        {"Five", u"12345"_s, u"*2345"_s},
        {"Four", u"1234"_s, u"1234"_s},
        {"Three", u"123"_s, u"123"_s},
        {"OneBlank", u" "_s, u" "_s},
        {"Empty", QString(), QString()},
        {"Cyrillic", u"карта номер"_s, u"*******омер"_s},
        {"EmojiAtTheEnd", u"12345678😀😀"_s, u"******78😀😀"_s},
        {"FiveEmoji", u"😀😀😀😀😀"_s, u"*😀😀😀😀"_s},
        {"FourEmoji", u"😀😀😀😀"_s, u"😀😀😀😀"_s},
        {"ThreeLettersAndAnEmoji", u"abc😀"_s, u"abc😀"_s},
    };
    return cases;
}

// A whole customer to type in, the eight fields in order (the card number
// seventh).
inline const QStringList& sampleCustomer()
{
    static const QStringList fields = {
        u"Иван"_s,        u"Петров"_s,     u"Иванов"_s,           u"8001011234"_s,
        u"ул. Солун 4"_s, u"0888123456"_s, u"4111111111111111"_s, u"12"_s,
    };
    return fields;
}

// The ten summary lines for these eight fields, the card written as `masked`.
inline QStringList summary(const QStringList& fields, const QString& maskedCard)
{
    QStringList lines{kSummaryTitle, QString()};
    for (qsizetype i = 0; i < summaryPrefixes().size(); ++i)
        lines << summaryPrefixes()[i] + (i == 6 ? maskedCard : fields.value(i));
    return lines;
}

} // namespace facts
