// The window's controls dressed as the table of their look has them.
#include "Layout.h"

#include "Identity.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace Layout {

bool sizesCanBeFixed()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void dressWindow(QWidget *window)
{
    window->setWindowTitle(QString::fromLatin1(Identity::Name));
    if (sizesCanBeFixed()) {
        window->setFixedSize(ClientSize);
    } else {
        window->setMinimumSize(ClientSize);
        window->resize(ClientSize);
    }
    // The controls have fixed sizes, made for a small face: at the desktop's usual 10 or 11 points
    // the button captions would be cut.
    QFont small = window->font();
    small.setPointSize(8);
    window->setFont(small);
    window->setPalette(palette(Colours::RedOnBlack));
    window->setAutoFillBackground(true);
}

void dressControl(QWidget *widget, const Control &control)
{
    widget->setObjectName(name(control));
    // Read from the right, the window is mirrored: each control's left edge becomes the window's
    // width less its right edge, and texts keep to the right, numbers included.
    const bool mirrored = widget->layoutDirection() == Qt::RightToLeft;
    QRect place = pixels(control.twips);
    if (mirrored)
        place.moveLeft(ClientSize.width() - (place.x() + place.width()));
    widget->setGeometry(place);
    widget->setPalette(palette(control.colours));
    if (control.face != Face::Default)
        widget->setFont(font(control.face, widget->font()));
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setTextFormat(Qt::PlainText);
        // A label aligns by its text's own direction, and a bare number reads left to right.
        label->setAlignment(mirrored ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop
                                     : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        if (control.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The rest show with the window.
    if (!control.shownAtStart)
        widget->hide();
}

} // namespace Layout
