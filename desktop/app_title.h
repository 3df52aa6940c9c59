#pragma once

#include <QString>

namespace desktop {

// The application title made from an executable's path: its file name without
// the folder, cut before the first full stop, with every character after the
// first in lower case ("/usr/bin/MAGAZIN.EXE" gives "Magazin").
QString applicationTitleFor(const QString& executablePath);

// The title of the running program, from its own executable.
QString applicationTitle();

} // namespace desktop
