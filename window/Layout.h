#pragma once

#include "GameView.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>

#include <variant>

class QFont;
class QPalette;
class QWidget;

// How the game's window looks, in one place: every control's role, kind, place, colours, face,
// border, start caption and visibility, and the window's own size, title and colours. The
// window, the benchmarks' bare window and the tests all read it, so moving a caption is one row.
namespace Layout {
Q_NAMESPACE

// Each control's role is named as the control itself, so a control's name is written once, as
// its role (name()); screen readers and tests from outside find it by that name.
// The buttons are declared in their tab order: the focus starts at the first and Tab runs down.
enum class Button { cmdEnterNumber, cmdAmount, cmdSpin, cmdReset, cmdEnd };
Q_ENUM_NS(Button)
// The labels whose words never change: the numbered rules and their heading.
enum class Text { lbl4, lbl3, lbl2, lbl1, Rules };
Q_ENUM_NS(Text)
enum class Picture { Image1 };
Q_ENUM_NS(Picture)
// A display field's role is the game's own.
using Role = std::variant<Button, Field, Text, Picture>;

enum class Kind { Button, Label, Picture };
enum class Colours { System, RedOnBlack };
enum class Face { Default, Rule, GameOver, Heading };
// How a screen reader names a display field: by what it stands for, then what it shows ("Money
// left: 997"), or by its caption alone where the caption already says what it is ("Wins: 1").
enum class Naming { ByMeaning, ByCaption };

// A control as the table states it; what a row leaves out is the common case.
struct Control
{
    Role role;
    QRect twips; // left, top, width and height in 1/1440 inch
    Colours colours = Colours::System;
    Face face = Face::Default;
    bool border = false;
    bool shownAtStart = true;
    // Display fields only: what a screen reader says the field stands for, and how it names it.
    const char *meaning = nullptr;
    Naming naming = Naming::ByMeaning;
    // English, translated in the context "Layout" (caption(), meaning()). The display fields'
    // captions are the game's to write.
    const char *caption = "";
};

// Every control, in the order it is created. The rule captions' odd quotes, "enter Number" and
// the $500 that a match never pays are the game's own words, kept as they are; translators render
// them as they stand, and "tolvane" is the number the player plays. An "&" marks a button's
// access key, which must differ from the other buttons' in each language.
inline constexpr Control Controls[] = {
    {.role = Button::cmdEnd,
     .twips = {6120, 1320, 1215, 495},
     .caption = QT_TRANSLATE_NOOP("Layout", "&End")},
    {.role = Button::cmdReset,
     .twips = {6120, 360, 1215, 495},
     .caption = QT_TRANSLATE_NOOP("Layout", "&Reset")},
    {.role = Button::cmdSpin,
     .twips = {120, 3720, 1215, 495},
     .caption = QT_TRANSLATE_NOOP("Layout", "&Spin")},
    {.role = Button::cmdAmount,
     .twips = {120, 1320, 1215, 495},
     .caption = QT_TRANSLATE_NOOP("Layout", "Enter &Amount")},
    {.role = Button::cmdEnterNumber,
     .twips = {120, 360, 1215, 495},
     .caption = QT_TRANSLATE_NOOP("Layout", "Enter &Number")},
    {.role = Field::lblGameOver,
     .twips = {4320, 3960, 5655, 1095},
     .colours = Colours::RedOnBlack,
     .face = Face::GameOver,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Game status")},
    {.role = Picture::Image1, .twips = {1680, 5640, 2115, 3930}, .shownAtStart = false},
    {.role = Text::lbl4,
     .twips = {4440, 8400, 5295, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .caption = QT_TRANSLATE_NOOP(
         "Layout", "4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.")},
    {.role = Text::lbl3,
     .twips = {4440, 7560, 2895, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .caption = QT_TRANSLATE_NOOP("Layout", "3.  Press the \"Spin Button to play.")},
    {.role = Text::lbl2,
     .twips = {4440, 6720, 5655, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .caption = QT_TRANSLATE_NOOP(
         "Layout", "2.  Press the \"Enter Amount\" button and enter the amount you wish to bet.")},
    {.role = Text::lbl1,
     .twips = {4440, 5880, 5655, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .caption = QT_TRANSLATE_NOOP(
         "Layout", "1.  Press the \"enter Number\" button and enter your 3-digit tolvane.")},
    {.role = Field::Label1,
     .twips = {1800, 3720, 1215, 495},
     .border = true,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Drawn number")},
    {.role = Field::lblWins,
     .twips = {120, 5400, 1215, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Wins"),
     .naming = Naming::ByCaption},
    {.role = Field::lblSpins,
     .twips = {120, 6240, 1215, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Spins"),
     .naming = Naming::ByCaption},
    {.role = Field::lblPercentage,
     .twips = {120, 7080, 1215, 495},
     .colours = Colours::RedOnBlack,
     .face = Face::Rule,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Win percentage")},
    {.role = Field::lblNumberEntered,
     .twips = {3000, 360, 1215, 495},
     .border = true,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Your number")},
    {.role = Field::lblAmountEntered,
     .twips = {3000, 1320, 1215, 495},
     .border = true,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Amount entered")},
    {.role = Field::lblAmountLeft,
     .twips = {3000, 2280, 1215, 495},
     .border = true,
     .meaning = QT_TRANSLATE_NOOP("Layout", "Money left")},
    {.role = Text::Rules,
     .twips = {6360, 5280, 975, 375},
     .colours = Colours::RedOnBlack,
     .face = Face::Heading,
     .caption = QT_TRANSLATE_NOOP("Layout", "RULES")},
};

// How many controls play a role of type R, for arrays of them indexed by role.
template <typename R> constexpr std::size_t countOf()
{
    std::size_t count = 0;
    for (const Control &control : Controls)
        count += std::holds_alternative<R>(control.role);
    return count;
}

Kind kind(const Control &control);
// The control's name, its role's: "cmdSpin", "lblWins".
QString name(const Control &control);
QString name(const Role &role);
// The start caption and a display field's meaning, in the player's language.
QString caption(const Control &control);
QString meaning(const Control &control);

inline constexpr int TwipsPerPixel = 15; // at 96 dots per inch; Qt scales for denser screens
inline constexpr int DesignDpi = 1440 / TwipsPerPixel;
inline constexpr QSize ClientTwips(10605, 9030);
inline constexpr QSize ClientSize(ClientTwips.width() / TwipsPerPixel,
                                  ClientTwips.height() / TwipsPerPixel);

constexpr QRect pixels(const QRect &twips)
{
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

// The face, size and weight a control's text is set in; Default is the window's own font.
QFont font(Face face, const QFont &windowFont);
QPalette palette(Colours colours);

// Whether the windowing system lets a window keep one size. A Wayland compositor may maximize or
// fill the screen with any window, and Qt 6.4 then ends the program if the window's size is
// fixed; there a window only keeps its size as the least it may have.
bool sizesCanBeFixed();
// Gives the window its title, size (fixed where it can be), font and black background.
void dressWindow(QWidget *window);
// Gives a control of the window its name, place (mirrored where the language reads from the
// right), colours and face; a label also its format, alignment, wrapping, background and border.
// Hides what starts hidden. The caption is the control's own to set, as it fits it.
void dressControl(QWidget *widget, const Control &control);

} // namespace Layout
