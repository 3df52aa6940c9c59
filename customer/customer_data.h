#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace customer {

inline constexpr int kFieldCount = 8;

// The eight customer fields, in the order they are checked and written.
using Fields = std::array<QString, kFieldCount>;

// The index of the credit card number among the fields.
inline constexpr int kCardField = 6;

// The index of the first field that is missing (its text is empty; blanks
// count as text), or none when all eight hold text.
std::optional<int> firstMissingField(const Fields& fields);

// The card number with every character but the last four replaced by '*'.
// Characters are Unicode code points, so a Cyrillic letter or an emoji counts
// once. A text of four characters or fewer is returned unchanged.
QString maskCardNumber(const QString& card);

// The ten lines of the customer summary. Requires all fields to hold text.
QStringList customerSummary(const Fields& fields);

} // namespace customer
