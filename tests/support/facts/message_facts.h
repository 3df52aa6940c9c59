#pragma once

// The texts of the window's message and question boxes as the shop wrote them
// down. Tests compare the program with these and never with its own texts.
#include <QString>

namespace facts {

using namespace Qt::StringLiterals;

// The catalog or the account asked for before a customer summary exists.
inline const QString kNotRegistered = u"Не сте добавен към регистрираните"_s;
// "Въведи данни" with a field left empty; also the account asked for from the
// catalog before a customer summary exists.
inline const QString kMissingData = u"Не са попълнени всички данни"_s;
inline const QString kExitQuestion = u"Сигурни ли сте, че искате да излезете?"_s;

} // namespace facts
