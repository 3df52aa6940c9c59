// Feeds arbitrary customer fields to the customer summary and checks what the
// summary promises: ten lines, the heading, each field behind its prefix
// exactly as typed, and the card number masked to its last four characters.
//
// Input: the first byte is the separator; the rest is split at it into the
// eight fields, decoded as UTF-8. Fields beyond the pieces given are empty;
// the eighth field takes everything after the seventh separator, further
// separators included. So a separator other than '\n' lets fields hold line
// breaks, and any byte can stand inside a field.
#include "customer/customer_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

customer::Fields splitFields(const std::uint8_t* data, std::size_t size)
{
    customer::Fields fields;
    if (size == 0)
        return fields;
    const char separator = static_cast<char>(data[0]);
    QByteArrayView rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    for (int i = 0; i < customer::kFieldCount; ++i) {
        const qsizetype at = i + 1 < customer::kFieldCount ? rest.indexOf(separator) : -1;
        const QByteArrayView piece = at < 0 ? rest : rest.first(at);
        fields[static_cast<std::size_t>(i)] = QString::fromUtf8(piece);
        if (at < 0)
            break;
        rest = rest.sliced(at + 1);
    }
    return fields;
}

// The card number as the summary must write it, worked out by code points:
// a '*' for every code point but the last four, which stay as they are.
QString expectedMask(const QString& card)
{
    const QList<uint> codePoints = card.toUcs4();
    const qsizetype hidden = codePoints.size() - 4;
    if (hidden <= 0)
        return card;
    QString masked(hidden, QLatin1Char('*'));
    for (qsizetype i = hidden; i < codePoints.size(); ++i)
        masked += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoints[i]), 1);
    return masked;
}

void checkMask(const QString& card)
{
    const QString masked = customer::maskCardNumber(card);
    check(masked == expectedMask(card), "card number not masked to its last four code points");
    // A valid text stays valid: no surrogate pair is split.
    check(masked.isValidUtf16() || !card.isValidUtf16(), "masking split a surrogate pair");
}

// The summary's lines 3 to 10 start with these, in field order.
const char* const kPrefixes[customer::kFieldCount] = {
    "Име: ",
    "Презиме: ",
    "Фамилия: ",
    "ЕГН: ",
    "Адрес: ",
    "Телефон: ",
    "Номер на кредитна карта: ",
    "Номер на ПК: ",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const customer::Fields fields = splitFields(data, size);

    for (const QString& field : fields)
        checkMask(field);

    std::optional<int> firstEmpty;
    for (int i = 0; i < customer::kFieldCount && !firstEmpty; ++i) {
        if (fields[static_cast<std::size_t>(i)].isEmpty())
            firstEmpty = i;
    }
    check(customer::firstMissingField(fields) == firstEmpty, "wrong first missing field");
    if (firstEmpty)
        return 0; // the summary is only written from eight filled fields

    const QStringList lines = customer::customerSummary(fields);
    check(lines.size() == 10, "summary is not ten lines");
    check(lines[0] == QStringLiteral("Данни На Потребителя"), "wrong summary heading");
    check(lines[1].isEmpty(), "second summary line is not empty");
    for (int i = 0; i < customer::kFieldCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString prefix = QString::fromUtf8(kPrefixes[i]);
        const QString& line = lines[2 + i];
        check(line.startsWith(prefix), "summary line lacks its prefix");
        const QString value = line.sliced(prefix.size());
        if (i == customer::kCardField)
            check(value == expectedMask(fields[at]),
                  "card line not masked to its last four code points");
        else
            check(value == fields[at], "summary changed a field");
    }
    return 0;
}
