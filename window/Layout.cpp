// The window's look, built from the one table of its controls.
#include "Layout.h"

#include "Identity.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMetaEnum>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace Layout {

Kind kind(const Control &control)
{
    return std::holds_alternative<Button>(control.role)    ? Kind::Button
           : std::holds_alternative<Picture>(control.role) ? Kind::Picture
                                                           : Kind::Label;
}

QString name(const Control &control)
{
    return name(control.role);
}

QString name(const Role &role)
{
    return std::visit(
        [](auto alternative) {
            return QString::fromLatin1(
                QMetaEnum::fromType<decltype(alternative)>().valueToKey(int(alternative)));
        },
        role);
}

QString caption(const Control &control)
{
    return QCoreApplication::translate("Layout", control.caption);
}

QString meaning(const Control &control)
{
    return control.meaning ? QCoreApplication::translate("Layout", control.meaning) : QString();
}

QFont font(Face face, const QFont &windowFont)
{
    if (face == Face::Default)
        return windowFont;
    // The rule face is a narrow display face that few machines have; Yanone Kaffeesatz, as
    // narrow and made for headings, stands in for it.
    QFont font(QStringList{u"OkayD"_s, u"Yanone Kaffeesatz"_s});
    font.setPointSizeF(face == Face::Heading ? 18 : face == Face::GameOver ? 14.25 : 12);
    font.setWeight(face == Face::Heading ? QFont::Bold : QFont::Normal);
    return font;
}

QPalette palette(Colours colours)
{
    // Labels paint their background and text with the Window roles, and the style draws a
    // button's outline from them too. Starting from the application's palette keeps the system's
    // button colours for the buttons.
    QPalette palette = QApplication::palette();
    const bool system = colours == Colours::System;
    palette.setColor(QPalette::Window, system ? palette.color(QPalette::Button) : Qt::black);
    palette.setColor(QPalette::WindowText,
                     system ? palette.color(QPalette::ButtonText) : QColor(Qt::red));
    return palette;
}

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
    const QString caption = Layout::caption(control);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setTextFormat(Qt::PlainText);
        // A label aligns by its text's own direction, and a bare number reads left to right.
        label->setAlignment(mirrored ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop
                                     : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        if (control.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setText(caption);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setText(caption);
    }
    // The rest show with the window.
    if (!control.shownAtStart)
        widget->hide();
}

} // namespace Layout
