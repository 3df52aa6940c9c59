/*
 * Finds gaps in a customer's fields and turns the fields into summary lines, with the card number
 * masked. One index picks a value, its prefix and the card's special case, so the three must keep
 * the same order. firstMissingField belongs before customerSummary, which writes an empty value as
 * a bare prefix.
 */
#include "customer/customer_data.h"

using namespace Qt::StringLiterals;

namespace customer {

namespace {

// The start of each field's summary line, first name first.
const std::array<QString, kFieldCount>& summaryPrefixes()
{
    static const std::array<QString, kFieldCount> prefixes = {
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

} // namespace

std::optional<int> firstMissingField(const Fields& fields)
{
    for (int i = 0; i < kFieldCount; ++i) {
        if (fields[static_cast<size_t>(i)].isEmpty())
            return i;
    }
    return std::nullopt;
}

QString maskCardNumber(const QString& card)
{
    constexpr qsizetype kShown = 4;
    // Walk back over the last four code points, keeping surrogate pairs whole.
    qsizetype keepFrom = card.size();
    qsizetype kept = 0;
    while (keepFrom > 0 && kept < kShown) {
        --keepFrom;
        // An unpaired surrogate fails this test and counts as one character by itself.
        if (keepFrom > 0 && card.at(keepFrom).isLowSurrogate()
            && card.at(keepFrom - 1).isHighSurrogate())
            --keepFrom;
        ++kept;
    }
    // Exactly four characters pass on with keepFrom at 0, which gives no stars and the whole text.
    if (kept < kShown)
        return card;

    // Counted in code points, so a hidden emoji gives one star; sixteen digits give keepFrom 12
    // and twelve stars.
    const qsizetype hidden = QStringView(card).first(keepFrom).toUcs4().size();
    return QString(hidden, u'*') + card.mid(keepFrom);
}

QStringList customerSummary(const Fields& fields)
{
    QStringList lines;
    // Two extra for the heading and the blank line under it.
    lines.reserve(2 + kFieldCount);
    lines << u"Данни На Потребителя"_s << QString();
    for (int i = 0; i < kFieldCount; ++i) {
        const QString& value = fields[static_cast<size_t>(i)];
        lines << summaryPrefixes()[static_cast<size_t>(i)]
                     + (i == kCardField ? maskCardNumber(value) : value);
    }
    return lines;
}

} // namespace customer
