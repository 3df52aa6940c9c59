#pragma once

// A choice group as the shop wrote it down: its caption and items. The
// catalog's filter groups and the adverts' city groups are both tables of
// these; the design table (design_facts.h) says which control holds which.
#include <QString>
#include <QStringList>

namespace facts {

struct ChoiceGroupFacts {
    QString caption;
    QStringList items; // from index 0
};

} // namespace facts
