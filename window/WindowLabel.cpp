// A label that keeps its row of the layout and fits its caption.
#include "WindowLabel.h"

#include "CaptionFit.h"
#include "Layout.h"

WindowLabel::WindowLabel(const Layout::Control &row, QWidget *parent) : QLabel(parent), m_row(row)
{}

void WindowLabel::setCaption(const QString &text)
{
    // Measuring every caption would cost each spin; a text no longer than one that fitted fits,
    // as digits are all of one width.
    if (text.size() > m_fittedLength) {
        if (fitsByDesign(text))
            makeRoomAbove(this, text);
        else
            shrinkToFit(this, text);
        m_fittedLength = text.size();
    }
    setText(text);
}

// Whether a rule caption fits by design, as the tests hold it to: the English words, in one of the
// narrow faces the rules were set for, at the 96 dots to the inch the window's places were made
// for. Another language, large text (a font DPI above the screen's scale) and a wider stand-in
// face need measuring; the rest would cost every start for nothing.
bool WindowLabel::fitsByDesign(const QString &text) const
{
    return text == QLatin1StringView(m_row.caption) && logicalDpiY() == Layout::DesignDpi &&
           font().families().contains(QFontInfo(font()).family());
}
