#pragma once

#include <QStringList>

namespace plandor {

// Tries the X display the program will use before the application object is created: the
// toolkit's X11 platform aborts when it cannot connect. Reports a failure as one line on
// standard error and returns false; true when the display opens or another platform is used.
// `arguments` is the command line without the program's name.
bool XDisplayOpens(const QStringList& arguments);

} // namespace plandor
