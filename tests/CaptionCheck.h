#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

// Whether a caption shows whole, by measures of their own rather than the window's fitting: what
// is wrong, or nothing when it shows whole.

// Where a label or button paints its caption, in its own coordinates: the pixels that differ from
// the same control painted without it.
template <typename Control> QRect inkOf(Control *control)
{
    const QString caption = control->text();
    const QImage with = control->grab().toImage();
    control->setText(QString());
    const QImage without = control->grab().toImage();
    control->setText(caption);
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    const qreal scale = with.devicePixelRatio();
    return QRectF(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale)
        .toAlignedRect();
}

// What is wrong with how a label shows its caption: by the label's own measure of its text, its
// longest word must fit the width and its wrapped lines the height; and by the pixels it paints,
// all of the caption's ink must show, as much as the same label paints with room above and below
// it, so that no accent rises above the top or tail hangs below the bottom. Empty when it shows
// whole.
inline QString cutOfLabel(QLabel *label)
{
    const int widest = label->minimumSizeHint().width();
    const int tallest = label->heightForWidth(label->width());
    if (widest > label->width() || tallest > label->height())
        return QStringLiteral("needs %1 px for its longest word and %2 px for its lines, but is "
                              "%3x%4")
            .arg(widest)
            .arg(tallest)
            .arg(label->width())
            .arg(label->height());
    const QSize shown = inkOf(label).size();
    constexpr int Room = 20;
    const QMargins margins = label->contentsMargins();
    const QRect place = label->geometry();
    label->setContentsMargins(margins + QMargins(0, Room, 0, Room));
    label->resize(place.width(), place.height() + 2 * Room);
    const QSize whole = inkOf(label).size();
    label->setContentsMargins(margins);
    label->setGeometry(place);
    if (shown != whole)
        return QStringLiteral("shows %1x%2 px of a caption that paints %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(whole.width())
            .arg(whole.height());
    return {};
}

// What is wrong with how a button shows its caption, by the pixels it paints: as much of it as
// the same button paints when it has room to spare, so nothing is clipped, and not from one side
// of the part its style keeps for the caption to the other, which would leave its letters
// touching the frame. Widened by an even number of pixels, the centred caption moves by whole
// pixels and paints alike. Empty when it shows whole.
inline QString cutOfButton(QPushButton *button)
{
    const QRect shown = inkOf(button);
    const QSize size = button->size();
    button->resize(size + QSize(200, 0));
    const QSize whole = inkOf(button).size();
    button->resize(size);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect inside =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (whole.isEmpty() || shown.size() != whole)
        return QStringLiteral("shows %1x%2 px of a caption that paints %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(whole.width())
            .arg(whole.height());
    if (shown.left() <= inside.left() && shown.right() >= inside.right())
        return QStringLiteral("paints its caption from edge to edge of its frame, %1 px wide")
            .arg(shown.width());
    return {};
}
