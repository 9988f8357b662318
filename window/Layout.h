#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSize>

class QFont;
class QPalette;
class QWidget;

// How the game's window looks, in one place: every control's name, kind, place, colours, face,
// border, start caption and visibility, and the window's own size, title and colours. The
// window, the benchmarks' bare window and the tests all read it, so moving a caption is one row.
namespace Layout {

enum class Kind { Button, Label, Picture };
enum class Colours { System, RedOnBlack };
enum class Face { Default, Rule, GameOver, Heading };

struct Control
{
    const char *name; // the display fields' names are the game's (Field)
    Kind kind;
    QRect twips; // left, top, width and height in 1/1440 inch
    Colours colours;
    Face face;
    bool border;
    bool shownAtStart;
    int tabIndex;            // buttons only; the focus starts at 0
    const char *description; // what a screen reader says a display field stands for
    const char *caption;     // the counters' captions are the game's to write
    // Captions and descriptions are English, translated in the context "Layout" as they are put
    // on the window.
};

// Every control, in the order it is created. The rule captions' odd quotes, "enter Number" and
// the $500 that a match never pays are the game's own words, kept as they are; translators render
// them as they stand, and "tolvane" is the number the player plays. An "&" marks a button's
// access key, which must differ from the other buttons' in each language.
// clang-format off
inline constexpr Control Controls[] = {
    {"cmdEnd",           Kind::Button,  {6120, 1320, 1215, 495},  Colours::System,     Face::Default,  false, true,  4,  nullptr,
     QT_TRANSLATE_NOOP("Layout", "&End")},
    {"cmdReset",         Kind::Button,  {6120, 360,  1215, 495},  Colours::System,     Face::Default,  false, true,  3,  nullptr,
     QT_TRANSLATE_NOOP("Layout", "&Reset")},
    {"cmdSpin",          Kind::Button,  {120,  3720, 1215, 495},  Colours::System,     Face::Default,  false, true,  2,  nullptr,
     QT_TRANSLATE_NOOP("Layout", "&Spin")},
    {"cmdAmount",        Kind::Button,  {120,  1320, 1215, 495},  Colours::System,     Face::Default,  false, true,  1,  nullptr,
     QT_TRANSLATE_NOOP("Layout", "Enter &Amount")},
    {"cmdEnterNumber",   Kind::Button,  {120,  360,  1215, 495},  Colours::System,     Face::Default,  false, true,  0,  nullptr,
     QT_TRANSLATE_NOOP("Layout", "Enter &Number")},
    {"lblGameOver",      Kind::Label,   {4320, 3960, 5655, 1095}, Colours::RedOnBlack, Face::GameOver, false, true,  -1, QT_TRANSLATE_NOOP("Layout", "Game status"),
     ""},
    {"Image1",           Kind::Picture, {1680, 5640, 2115, 3930}, Colours::System,     Face::Default,  false, false, -1, nullptr,
     ""},
    {"lbl4",             Kind::Label,   {4440, 8400, 5295, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, nullptr,
     QT_TRANSLATE_NOOP("Layout", "4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.")},
    {"lbl3",             Kind::Label,   {4440, 7560, 2895, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, nullptr,
     QT_TRANSLATE_NOOP("Layout", "3.  Press the \"Spin Button to play.")},
    {"lbl2",             Kind::Label,   {4440, 6720, 5655, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, nullptr,
     QT_TRANSLATE_NOOP("Layout", "2.  Press the \"Enter Amount\" button and enter the amount you wish to bet.")},
    {"lbl1",             Kind::Label,   {4440, 5880, 5655, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, nullptr,
     QT_TRANSLATE_NOOP("Layout", "1.  Press the \"enter Number\" button and enter your 3-digit tolvane.")},
    {"Label1",           Kind::Label,   {1800, 3720, 1215, 495},  Colours::System,     Face::Default,  true,  true,  -1, QT_TRANSLATE_NOOP("Layout", "Drawn number"),
     ""},
    {"lblWins",          Kind::Label,   {120,  5400, 1215, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, QT_TRANSLATE_NOOP("Layout", "Wins"),
     ""},
    {"lblSpins",         Kind::Label,   {120,  6240, 1215, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, QT_TRANSLATE_NOOP("Layout", "Spins"),
     ""},
    {"lblPercentage",    Kind::Label,   {120,  7080, 1215, 495},  Colours::RedOnBlack, Face::Rule,     false, true,  -1, QT_TRANSLATE_NOOP("Layout", "Win percentage"),
     ""},
    {"lblNumberEntered", Kind::Label,   {3000, 360,  1215, 495},  Colours::System,     Face::Default,  true,  true,  -1, QT_TRANSLATE_NOOP("Layout", "Your number"),
     ""},
    {"lblAmountEntered", Kind::Label,   {3000, 1320, 1215, 495},  Colours::System,     Face::Default,  true,  true,  -1, QT_TRANSLATE_NOOP("Layout", "Amount entered"),
     ""},
    {"lblAmountLeft",    Kind::Label,   {3000, 2280, 1215, 495},  Colours::System,     Face::Default,  true,  true,  -1, QT_TRANSLATE_NOOP("Layout", "Money left"),
     ""},
    {"Rules",            Kind::Label,   {6360, 5280, 975,  375},  Colours::RedOnBlack, Face::Heading,  false, true,  -1, nullptr,
     QT_TRANSLATE_NOOP("Layout", "RULES")},
};
// clang-format on

inline constexpr int TwipsPerPixel = 15; // at 96 dots per inch; Qt scales for denser screens
inline constexpr int DesignDpi = 1440 / TwipsPerPixel;
inline constexpr QSize ClientTwips(10605, 9030);
inline constexpr QSize ClientSize(ClientTwips.width() / TwipsPerPixel,
                                  ClientTwips.height() / TwipsPerPixel);
inline constexpr const char *WindowTitle = "Tolvane";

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
// right), colours and face; a label also its caption, alignment, wrapping, background and border,
// and a button its caption, each in the player's language. Hides what starts hidden.
void dressControl(QWidget *widget, const Control &control);

} // namespace Layout
