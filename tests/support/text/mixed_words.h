#pragma once

// Long text of the kind a user may paste anywhere: words from several
// scripts with blanks between them (so that a memo can wrap it), emoji,
// direction marks and a control character now and then.
#include <QString>

#include <initializer_list>
#include <iterator>
#include <string_view>

namespace mixed {

inline QString fromUcs4(std::u32string_view units)
{
    return QString::fromUcs4(units.data(), static_cast<qsizetype>(units.size()));
}

inline constexpr std::u32string_view kWords[] = {
    U"Иван",
    U"Петрова-Иванова",
    U"ул.",
    U"Солун",
    U"4",
    U"שלום",
    U"\u200Fעברית\u200E",
    U"مرحبا",
    U"١٢٣",
    U"\U0001F642",
    U"\U0001F469\u200D\U0001F469\u200D\U0001F467",
    U"\U0001F1E7\U0001F1EC",
    U"e\u0301",
    U"\u202Eобратно\u202C",
    U"\x01",
    U"\x1b[0m",
    U"\t",
    U"0888123456",
};

// About `size` characters of `words`, from the one at `first` on and round
// again, with a blank after each; the last word is whole, so that no
// surrogate pair is cut.
template <typename Words>
QString repeatedWords(qsizetype size, const Words& words, std::size_t first = 0)
{
    QString result;
    result.reserve(size + 64);
    const std::size_t count = std::size(words);
    for (std::size_t i = first; result.size() < size; ++i) {
        result += fromUcs4(*(std::begin(words) + static_cast<std::ptrdiff_t>(i % count)));
        result += QLatin1Char(' ');
    }
    return result;
}

inline QString text(qsizetype size, std::size_t firstWord = 0)
{
    return repeatedWords(size, kWords, firstWord);
}

} // namespace mixed
