// What the table of the window's controls says, read without building any of them: names,
// captions in the player's language, faces and colours.
#include "Layout.h"

#include <QApplication>
#include <QFont>
#include <QMetaEnum>
#include <QPalette>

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

} // namespace Layout
