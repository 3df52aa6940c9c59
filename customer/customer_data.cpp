#include "customer/customer_data.h"

namespace customer {

const std::array<FieldInfo, kFieldCount> kFieldInfo = {{
    {"Edit1", "Име: "},
    {"Edit2", "Презиме: "},
    {"Edit3", "Фамилия: "},
    {"Edit4", "ЕГН: "},
    {"Edit5", "Адрес: "},
    {"Edit6", "Телефон: "},
    {"Edit7", "Номер на кредитна карта: "},
    {"Edit8", "Номер на ПК: "},
}};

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
        if (keepFrom > 0 && card.at(keepFrom).isLowSurrogate()
            && card.at(keepFrom - 1).isHighSurrogate())
            --keepFrom;
        ++kept;
    }
    if (kept < kShown)
        return card;

    const qsizetype hidden = QStringView(card).first(keepFrom).toUcs4().size();
    return QString(hidden, QLatin1Char('*')) + card.mid(keepFrom);
}

QStringList customerSummary(const Fields& fields)
{
    QStringList lines;
    lines.reserve(2 + kFieldCount);
    lines << QStringLiteral("Данни На Потребителя") << QString();
    for (int i = 0; i < kFieldCount; ++i) {
        const QString& value = fields[static_cast<size_t>(i)];
        lines << QString::fromUtf8(kFieldInfo[static_cast<size_t>(i)].prefix)
                     + (i == kCardField ? maskCardNumber(value) : value);
    }
    return lines;
}

} // namespace customer
