#pragma once

// The purchase entries as the shop wrote them down: what one purchase of each
// computer adds to the purchase list and to the total. Tests compare the
// program with this table and never with the program's own.
#include "support/facts/catalog_facts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace facts {

struct EntryRow {
    int amount;        // leva added to the total
    QStringList lines; // the hardware lines, then the price line
};

// One row per article, "Компютър 1" first.
inline const std::vector<EntryRow>& entryTable()
{
    static const std::vector<EntryRow> rows = {
        {50,
         {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s, u"На цената от 50 лв"_s}},
        {130,
         {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"или с рам 256"_s, u"На цената от 130 лв"_s}},
        {240, {u"40 гб "_s, u"120 гб "_s, u"с рам 128"_s, u"На цената от 240 лв"_s}},
        {70, {u"40 гб "_s, u"80 гб "_s, u"120 гб "_s, u"с рам 512"_s, u"На цената от 70 лв"_s}},
        {270, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s, u"На цената от 270 лв"_s}},
        {370, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s, u"На цената от 370 лв"_s}},
        {120, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s, u"На цената от 120 лв"_s}},
        {390, {u"80 гб "_s, u"с рам 128"_s, u"с рам 256"_s, u"На цената от 390 лв"_s}},
    };
    return rows;
}

inline int amount(int number) { return entryTable().at(number - 1).amount; }

inline const QString kEntrySeparator = u"*****************"_s; // 17 asterisks

// The entry's fourth line: only "Компютър 5" first in the list is praised as
// an "артикул" (unlike the descriptions, "Компютър 7" fourth is not).
inline const QString& entryRemark(int number, int chosenIndex)
{
    return number == 5 && chosenIndex == 0 ? kPraisedFirstLine : kUsualFirstLine;
}

// Every line one purchase of article `number` chosen at `chosenIndex` appends.
inline QStringList entry(int number, int chosenIndex)
{
    return QStringList{kEntrySeparator, articleName(number), u" "_s,
                       entryRemark(number, chosenIndex)}
           + entryTable().at(number - 1).lines;
}

} // namespace facts
