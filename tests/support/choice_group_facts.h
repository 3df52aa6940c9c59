#pragma once

// A choice group as the shop wrote it down: its design name, caption and
// items. The catalog's filter groups and the adverts' city groups are both
// tables of these.
#include <QString>
#include <QStringList>

namespace facts {

struct ChoiceGroupFacts {
    const char* name;
    QString caption;
    QStringList items; // from index 0
};

} // namespace facts
