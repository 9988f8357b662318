#pragma once

#include <QString>
#include <QStringView>

// The text whole if it has at most longest UTF-16 units, else as much of it as fits there in
// whole characters (never half of a pair, nor a letter without its accents) followed by "…".
QString shortened(QStringView text, qsizetype longest);
