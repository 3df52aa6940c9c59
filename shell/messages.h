#pragma once

#include <QStringView>

// The texts of the window's message and question boxes.
namespace messages {

// The catalog or the account asked for before a customer summary exists.
inline constexpr QStringView kNotRegistered = u"Не сте добавен към регистрираните";
// "Въведи данни" with a field left empty; also the account asked for from the
// catalog before a customer summary exists.
inline constexpr QStringView kMissingData = u"Не са попълнени всички данни";
inline constexpr QStringView kConfirmExit = u"Сигурни ли сте, че искате да излезете?";

} // namespace messages
