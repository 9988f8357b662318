// Fitting a caption to its box by its font size.
#include "CaptionFit.h"

#include "Layout.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// No game played a click at a time comes near needing this floor, at the dots to the inch the
// window was made for; larger text has it lower, so that it stays as many pixels.
constexpr qreal SmallestPoints = 4;
constexpr qreal Step = 0.5;

// The box grown about its centre by scale: where a text in a font scale times smaller would have
// to fit, in the measures of the larger font.
QRect grown(const QRect &box, qreal scale)
{
    QRectF larger(QPointF(), QSizeF(box.size()) * scale);
    larger.moveCenter(QRectF(box).center());
    return larger.toRect();
}

// How far text's letters reach above and below its line, in whole pixels: an accent over a
// capital, a tall dollar sign. A line is as tall as the tallest of the fonts its letters come
// from, a script's fallback included, so only what reaches past that is cut off.
struct Overhang
{
    int above;
    int below;
};
Overhang overhang(const QWidget *control, const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font, control);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Most text stays within its own font's line, and then no line need be laid out.
    if (-ink.top() <= metrics.ascent() && ink.bottom() <= metrics.descent())
        return {0, 0};
    QTextLayout layout(text, font, control);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    return {std::max(0, qCeil(-ink.top() - line.ascent())),
            std::max(0, qCeil(ink.bottom() - line.descent()))};
}

// Where the access key's letter stands among a caption's letters (its "&"s taken out), or -1.
qsizetype accessKey(const QString &text)
{
    qsizetype letter = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++letter) {
        if (text[i] != u'&')
            continue;
        if (++i < text.size() && text[i] != u'&')
            return letter;
    }
    return -1;
}

// Whether text in font shows whole where the control draws it (a label's lines wrapped at words
// inside its contents, a button's caption inside the part its style keeps for it), with that
// place grown by scale.
bool showsWhole(const QWidget *control, const QFont &font, const QString &text, qreal scale = 1,
                int inkBelow = 0)
{
    const QFontMetrics metrics(font, control);
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QRect box = grown(
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), scale);
        const QRect advance =
            metrics.boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, text);
        // What is painted: the letters' ink, which in some scripts (Arabic's) reaches past their
        // advance, in whole pixels as antialiasing paints them, and the access key's underline,
        // which runs along its letter's advance. It must lie inside the box and leave a pixel of
        // it free, so that the caption never runs from one edge of the frame to the other.
        QString letters = text;
        letters.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
        const QFontMetricsF exact(font, control);
        const QRectF ink = exact.tightBoundingRect(letters);
        qreal left = advance.x() + ink.left();
        qreal right = advance.x() + ink.right();
        const qsizetype key = accessKey(text);
        if (key >= 0 && button->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, button)) {
            const qreal before = exact.horizontalAdvance(letters.left(key));
            const qreal after = before + exact.horizontalAdvance(letters.mid(key, 1));
            const bool fromRight = letters.isRightToLeft();
            const qreal start = fromRight ? advance.right() + 1 - after : advance.x() + before;
            left = std::min(left, start);
            right = std::max(right, start + after - before);
        }
        const int first = qFloor(left);
        const int last = qCeil(right) - 1;
        return box.contains(advance) && first >= box.left() && last <= box.right() &&
               last - first + 1 < box.width();
    }
    // A framed label keeps its text an "x" from its frame, half on either side, as QLabel does
    // when no indent is set.
    const auto *label = static_cast<const QLabel *>(control);
    const int indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') : 0;
    const QRect box =
        grown(label->contentsRect(), scale)
            .adjusted(indent / 2, indent / 2, indent / 2 - indent, indent / 2 - indent - inkBelow);
    return box.contains(
        metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text));
}

} // namespace

void makeRoomAbove(QLabel *label, const QString &text)
{
    QMargins margins = label->contentsMargins();
    margins.setTop(overhang(label, label->font(), text).above);
    label->setContentsMargins(margins);
}

void shrinkToFit(QWidget *control, const QString &text)
{
    // A label fits its lines first, then makes the room its letters need above them at the size
    // it ends at, and where that room pushes its lines out, goes down further half a point at a
    // time: the room is measured only at the few sizes that are painted.
    auto *label = qobject_cast<QLabel *>(control);
    if (label)
        label->setContentsMargins(QMargins());
    const auto keepRoom = qScopeGuard([label, &text] {
        if (!label)
            return;
        const qreal smallest = SmallestPoints * Layout::DesignDpi / label->logicalDpiY();
        for (;;) {
            const Overhang letters = overhang(label, label->font(), text);
            label->setContentsMargins(0, letters.above, 0, 0);
            if (label->font().pointSizeF() - Step <= smallest ||
                showsWhole(label, label->font(), text, 1, letters.below))
                break;
            QFont smaller = label->font();
            smaller.setPointSizeF(smaller.pointSizeF() - Step);
            label->setFont(smaller);
        }
    });

    QFont font = control->font();
    const qreal start = font.pointSizeF();
    const auto size = [start](int steps) { return start - Step * steps; };
    const qreal smallest = SmallestPoints * Layout::DesignDpi / control->logicalDpiY();
    int floor = 0; // steps down to the first size at or below the smallest, which stays
    while (size(floor) > smallest)
        ++floor;
    if (floor == 0 || showsWhole(control, font, text))
        return;

    // Every size measured loads the font anew, and with it the fallback fonts of the text's
    // script, so only the sizes that decide are measured. Text scales almost in proportion to its
    // size: the start's text fits a box grown as much as the size shrank at about the step that
    // fits. Smaller text rounds to fewer pixels and fits a step earlier about as often as not, so
    // the step before it is measured first.
    // The first step whose grown box holds the start's text, found by halving the steps.
    int low = 1;
    int high = floor + 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (showsWhole(control, font, text, start / size(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    int step = std::max(1, std::min(low, floor) - 1);
    const auto fitsAt = [&](int at) {
        QFont sized = font;
        sized.setPointSizeF(size(at));
        return showsWhole(control, sized, text);
    };
    // Then a step at a time towards the edge, to the largest step that fits, or the floor, as
    // stepping down from the start would find; the floor stays whether it fits or not.
    if (step == floor || fitsAt(step)) {
        while (step > 1 && fitsAt(step - 1))
            --step;
    } else {
        do
            ++step;
        while (step < floor && !fitsAt(step));
    }
    font.setPointSizeF(size(step));
    control->setFont(font);
}
