// A label that keeps its row of the layout.
#include "WindowLabel.h"

WindowLabel::WindowLabel(const Layout::Control &row, QWidget *parent) : QLabel(parent), m_row(row)
{}
