// The catalog search: a fixed table that gives, for the chosen items of the
// hard disk, RAM and price filter groups, the new lines of the article list.
//
// Widget-free: the catalog screen's search slot reads the three chosen
// indices, calls searchLines() and, when it gets lines, replaces the article
// list with them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace catalog {

// Items of the hard disk filter ("Хард диск"), from index 0.
QStringList hardDiskItems();
// Items of the RAM filter ("Рам памет"), from index 0.
QStringList ramItems();
// Items of the price filter ("Според Цени"), from index 0.
QStringList priceItems();

// The lines of the search table's cell for the chosen hard disk, RAM and price
// items (-1 for no choice; hardDisk and ram from -1 to 2, priceRange from -1
// to 3): one to six article names in the table's order, or exactly one
// no-match line ("няма такива Компютър", "Няма такижа Компютър" or
// "Няма такива Компютър", none of them an article name).
//
// std::nullopt means "leave the article list as it is": that is the cell with
// no choice in all three groups. An index outside its range is no choice the
// filter groups can make; it also yields std::nullopt, so a caller leaves the
// list unchanged rather than showing a made-up cell.
std::optional<QStringList> searchLines(int hardDisk, int ram, int priceRange);

} // namespace catalog
