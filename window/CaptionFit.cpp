// Fitting a caption to its box by its font size.
#include "CaptionFit.h"

#include "Layout.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <optional>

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
// from, a script's fallback included, so only what reaches past that is cut off: counted in the
// screen's pixels, as the letters are painted, from the line's baseline rounded to a whole one.
struct Overhang
{
    int above = 0;
    int below = 0;
};
Overhang overhang(const QWidget *control, const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font, control);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Most text stays within its own font's line, and then no line need be laid out.
    if (-ink.top() <= metrics.ascent() && ink.bottom() <= metrics.descent())
        return {};
    QTextLayout layout(text, font, control);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    const qreal ratio = control->devicePixelRatioF();
    const int baseline = qRound(line.ascent() * ratio);
    const int above = -(baseline + qFloor(ink.top() * ratio));
    const int below =
        baseline + qCeil(ink.bottom() * ratio) - qCeil((line.ascent() + line.descent()) * ratio);
    return {std::max(0, qCeil(above / ratio)), std::max(0, qCeil(below / ratio))};
}

// Whether a line of text may break between any two of its letters, as Japanese and Chinese do:
// there it breaks only where the translation says, since Qt would break inside a word.
bool breaksAnywhere(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
               c.script() == QChar::Script_Katakana;
    });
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

// A caption measured at one font, as its control draws it: a label's lines wrapped at words inside
// its contents (in Japanese and Chinese each of its lines whole), with room for its letters' ink
// above and below them; a button's one line centred in the part its style keeps for it, its ink
// clear of at least one edge. Each font is measured once; whether the caption fits a box grown by
// some scale is then a matter of arithmetic and layout at that font, which is how a size is
// predicted from a larger one.
class Measured
{
public:
    Measured(const QWidget *control, const QFont &font, const QString &text)
        : m_control(control), m_font(font), m_text(text), m_metrics(font, control)
    {
        if (auto *label = qobject_cast<const QLabel *>(control)) {
            m_wrapped = !breaksAnywhere(text);
            // Lines that are not wrapped take the same room in a box of any size: laid out once.
            if (!m_wrapped)
                m_lines =
                    m_metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text).size();
            m_room = overhang(control, font, text);
            // A framed label keeps its text an "x" from its frame, half on either side, as
            // QLabel does when no indent is set.
            const int frame = label->frameWidth();
            const int indent = frame > 0 ? m_metrics.horizontalAdvance(u'x') : 0;
            m_box = label->rect()
                        .adjusted(frame, frame, -frame, -frame)
                        .adjusted(indent / 2, indent / 2 + m_room.above, indent / 2 - indent,
                                  indent / 2 - indent - m_room.below);
            return;
        }
        const auto *button = static_cast<const QPushButton *>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        m_box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // What a button paints beside its letters' ink, which in some scripts (Arabic's) reaches
        // past their advance: the access key's underline, along its letter's advance.
        QString letters = text;
        letters.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
        const QFontMetricsF exact(font, control);
        const QRectF ink = exact.tightBoundingRect(letters);
        m_ink = {ink.left(), ink.right()};
        const qsizetype key = accessKey(text);
        if (key >= 0 && button->style()->styleHint(QStyle::SH_UnderlineShortcut, &option, button)) {
            const qreal before = exact.horizontalAdvance(letters.left(key));
            const qreal after = before + exact.horizontalAdvance(letters.mid(key, 1));
            m_underline = Underline{before, after, letters.isRightToLeft()};
        }
    }

    // Whether the caption shows whole in its box grown by scale.
    bool fitsIn(qreal scale = 1) const
    {
        const QRect box = grown(m_box, scale);
        if (qobject_cast<const QLabel *>(m_control)) {
            const QSize lines =
                m_wrapped ? m_metrics
                                .boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                              m_text)
                                .size()
                          : m_lines;
            return lines.width() <= box.width() && lines.height() <= box.height();
        }
        const QRect advance =
            m_metrics.boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, m_text);
        // The ink in whole pixels as antialiasing paints it.
        qreal left = advance.x() + m_ink.first;
        qreal right = advance.x() + m_ink.second;
        if (m_underline) {
            const auto [before, after, fromRight] = *m_underline;
            const qreal start = fromRight ? advance.right() + 1 - after : advance.x() + before;
            left = std::min(left, start);
            right = std::max(right, start + after - before);
        }
        const int first = qFloor(left);
        const int last = qCeil(right) - 1;
        return box.contains(advance) && first >= box.left() && last <= box.right() &&
               last - first + 1 < box.width();
    }

    const QFont &font() const { return m_font; }
    int roomAbove() const { return m_room.above; }

private:
    // Along the access key's letter: how far its advance starts and ends from the caption's.
    struct Underline
    {
        qreal before;
        qreal after;
        bool fromRight;
    };

    const QWidget *m_control;
    QFont m_font;
    QString m_text;
    QFontMetrics m_metrics;
    QRect m_box;                          // the caption's own part of the control
    Overhang m_room;                      // labels: what the letters need past the lines
    bool m_wrapped = true;                // labels: whether Qt may wrap the lines
    QSize m_lines;                        // labels not wrapped: what their lines take
    std::pair<qreal, qreal> m_ink;        // buttons: left and right, from the advance's left
    std::optional<Underline> m_underline; // buttons: where the style underlines access keys
};

} // namespace

void makeRoomAbove(QLabel *label, const QString &text)
{
    label->setContentsMargins(0, overhang(label, label->font(), text).above, 0, 0);
}

void shrinkToFit(QWidget *control, const QString &text)
{
    // The sizes, in half points down from the control's own, to the first at or below the floor,
    // which stays whether it fits or not.
    const QFont start = control->font();
    const auto size = [&start](int step) { return start.pointSizeF() - Step * step; };
    const qreal smallest = SmallestPoints * Layout::DesignDpi / control->logicalDpiY();
    int floor = 0;
    while (size(floor) > smallest)
        ++floor;

    // Qt sets a font in whole pixels, so that the sizes of one pixel size measure alike: only the
    // largest of each is measured, and one measure answers for all of them.
    const auto pixels = [&size, dpi = control->logicalDpiY()](int step) {
        return qRound(size(step) * dpi / 72.0);
    };
    const auto largestAlike = [&pixels](int step, int above) {
        while (step - 1 > above && pixels(step - 1) == pixels(step))
            --step;
        return step;
    };
    const auto nextSmaller = [&pixels, floor](int step) {
        const int size = pixels(step);
        while (step < floor && pixels(step) == size)
            ++step;
        return step;
    };
    // Every font measured stays loaded in Qt's cache for the captions after.
    static QList<QFont> loaded;
    const auto fontAt = [&start, &size](int step) {
        QFont font = start;
        font.setPointSizeF(size(step));
        return font;
    };
    const auto measuredAt = [&](int step) {
        const QFont font = fontAt(step);
        if (!loaded.contains(font))
            loaded.append(font);
        return Measured(control, font, text);
    };

    // Most captions show whole at the size they have: then nothing else is measured.
    Measured at(control, start, text);
    if (floor > 0 && !at.fitsIn()) {
        // Every size measured loads the font anew, with the fallback fonts of the text's script.
        // Text scales almost in proportion to its pixel size: the first step whose box, grown as
        // much as the pixels shrank, holds the start's caption, found by halving the steps, is
        // measured first, and painted if it fits; where it does not, each smaller pixel size is
        // measured until one fits.
        int tooLarge = nextSmaller(0) - 1; // the smallest step known not to fit
        int low = tooLarge + 1;
        int high = floor;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (at.fitsIn(qreal(pixels(0)) / pixels(middle)))
                high = middle;
            else
                low = middle + 1;
        }
        int step = largestAlike(std::min(low, floor), tooLarge);
        // A caption may lose half a point: a size half a point below, loaded already for another
        // caption (a button beside it, say), is taken where it fits, and no new font is loaded.
        if (step < floor && step + 1 <= tooLarge + 2 && loaded.contains(fontAt(step + 1))) {
            at = measuredAt(step + 1);
            if (at.fitsIn())
                ++step;
            else
                at = measuredAt(step);
        } else {
            at = measuredAt(step);
        }
        while (step < floor && !at.fitsIn()) {
            tooLarge = nextSmaller(step) - 1;
            step = tooLarge + 1;
            at = measuredAt(step);
        }
        // Hinting keeps small text from scaling in proportion, so the pixel size above is
        // measured too, unless it is known not to fit, or it is one half point and the one above
        // it is known not to fit: a caption may lose up to half a point.
        for (;;) {
            const int above = largestAlike(step - 1, tooLarge);
            if (above <= tooLarge || (above == step - 1 && above - 1 <= tooLarge))
                break;
            const Measured there = measuredAt(above);
            if (!there.fitsIn()) {
                tooLarge = step - 1;
                continue;
            }
            step = above;
            at = there;
        }
        control->setFont(at.font());
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setContentsMargins(0, at.roomAbove(), 0, 0);
}
