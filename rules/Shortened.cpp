#include "Shortened.h"

#include <QTextBoundaryFinder>

QString shortened(QStringView text, qsizetype longest)
{
    if (text.size() <= longest)
        return text.toString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.constData(), text.size());
    characters.setPosition(longest);
    const qsizetype end = characters.isAtBoundary() ? longest : characters.toPreviousBoundary();
    return text.first(end).toString() + u'…';
}
